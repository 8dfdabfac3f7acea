#pragma once

#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "screen/Progress.h"
#include "state/DataManager.h"
#include "state/Labels.h"
#include "state/UserData.h"

namespace game {

class BattleScene;

// The overlay that walks a new player through the first moves: it dims the screen, types a message, and highlights what
// the message is about. Its origin is the centre of the screen.
class TutorialLayer : public Layer {
public:
    explicit TutorialLayer(BattleScene& scene);

    // Shows a TutorialStep and records it as the player's progress.
    void setEventIndex(int step);
    bool isShowingStep() const;

    void updateMessageString(const std::string& message);
    void messageInterval();

    // A tap anywhere. It does nothing until the message is typed out.
    void touchCallBack();

    bool isStepDone = false; // The player has tapped the step's message away.
    TextLabel* messageLabel = nullptr;

private:
    enum class MessageState { None, Typing, TypedOut };

    Sprite* addHighlight(std::string_view image, int opacity);
    static void spriteToScaleAction(Sprite& highlight);
    void putAway();
    void closeOptions();

    DataManager* dataManager = DataManager::getInstance();
    UserData* userData = UserData::getInstance();
    BattleScene* battleScene;
    MessageState messageState = MessageState::None;
    std::u16string typedMessage;
    std::u16string fullMessage;

    MenuItem* touchBlocker = nullptr;
    Sprite* messageBox = nullptr;
    Sprite* tapDmgSprite = nullptr;
    Sprite* highlightBox = nullptr;
    Sprite* highlightBox2 = nullptr;
};

} // namespace game
