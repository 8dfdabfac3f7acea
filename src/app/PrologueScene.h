#pragma once

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "state/UserData.h"

#include <string>

namespace engine {
class Sprite;
} // namespace engine

namespace game {

class TextLabel;
class Unit;

// A story typed over a glowing cube, after which a tap leads into the battle. The opening story may be skipped, and
// has monsters that the cube makes into giants; the one after a rebirth has neither.
class PrologueScene : public Layer {
public:
    static Handle<Scene> createScene();
    bool init() override;

    // The story.
    void startMessageTyping();
    void messageInterval();
    void rebirthInterval();
    void sceneEnd();

    // The monsters.
    void addMonsterInterval();
    static void toMoveAction(Unit* unit);
    static void toIdleAction(Unit* unit);
    static void toSizeUp(Unit* unit);
    static Vec2 resultGoalPos(const Unit* unit);
    static float resultMoveSpeed(const Unit* unit, Vec2 point);

private:
    enum class Typing { NotBegun, Running, Complete };

    bool isOpeningStory() const { return userData->sceneMode == kSceneModeTitle; }
    void addGround();
    void addCube();
    void blinkArrow();
    void onTouchBegan();

    UserData* userData = UserData::getInstance();
    Handle<InputListener> touchListener;
    Typing typing = Typing::NotBegun;
    bool mayLeave = false;

    Sprite* nextArrow = nullptr;
    TextLabel* storyLabel = nullptr;
    std::u16string typedStory;
    std::u16string fullStory;
};

} // namespace game
