#pragma once

#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "screen/menu/Tabs.h"
#include "state/DataManager.h"
#include "state/Labels.h"
#include "state/UserData.h"

#include <optional>

namespace game {

class BattleScene;
class TapMenuList;
class TapMenuObj;
class Unit;

// The panel in the lower half of the battle screen: the purse, the message log, and the five lists with their fixed
// rows. Its origin is the middle of its top edge.
class BattleMenu : public Layer {
public:
    static constexpr int kMessageLineCount = 5;

    explicit BattleMenu(BattleScene& scene);

    // Builds the rows. They report to the scene as they are built, so it must know its menu by then.
    void registTapMenuList();

    void showTab(Tab tab);
    bool showsListAt(float screenY) const;
    void menuDownCallback();

    // Every tenth of a second: the rows charge and the boss time runs.
    void cooltimeSecondEvent();

    // Every frame: shows what the player can afford, and fires the rows that are charged.
    void refresh();

    Unit* heroTemplate(int kind) const;
    TapMenuObj* findRow(Tab tab, int menuIndex) const;

    // The part of a magic's price that grows with its casters on the field.
    int getMagicCost(int ownerKind, int aliveCount) const;

    // Ends the highlight on the heroes that a locked one is waiting for.
    void endOpenCheck();

    // The message log (MessageLog.cpp). The newest line is the lowest, and types itself out.
    void updateMessageString(const std::string& message);
    void messageInterval();

    BattleScene* const battleScene;
    Tab currentTab = kHeroTab;
    bool isMenuDown = false;
    bool isTouchAboveList = false; // The touch began where the list is hidden, so it is not meant for a row's button.
    std::array<int, kHeroCount> aliveUnitCount{}; // By heroRow().
    Unit* openCheckUnit = nullptr;                // The locked hero whose conditions are highlighted.

    MenuItemToggle* menuToggle = nullptr;
    Label* orbsLabel = nullptr;
    Label* fundsLabel = nullptr;
    TapMenuObj* hammerObj = nullptr;
    TapMenuObj* rewardAllObj = nullptr;
    TapMenuObj* crystalObj = nullptr;
    TapMenuList* currentList = nullptr;
    std::array<TapMenuList*, kTabCount> tapMenuLists{};

    std::array<std::string, kMessageLineCount> messageLines; // Newest first.
    std::array<TextLabel*, kMessageLineCount> messageLabels{};
    std::u16string typedMessage;
    std::u16string fullMessage;

private:
    enum class MessageState { None, Typing, Typed };

    void addHeadStrip();
    void addMessageLog();
    void showPurse();

    DataManager* dataManager = DataManager::getInstance();
    UserData* userData = UserData::getInstance();
    std::vector<Handle<Unit>> unitTemplates; // One of each hero, never on the board: the rows' prices and stats.
    MessageState messageState = MessageState::None;
    std::optional<double> shownOrbs;
    std::optional<double> shownFunds;
};

} // namespace game
