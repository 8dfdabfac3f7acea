/*
 * Tells a story letter by letter over a tiled ground with a turning cube, then lets a touch lead
 * to the battle. A dark cover fades first, and its end starts the typing. The opening story also
 * sends in monsters that walk to the cube, grow and walk off, while the other story has neither
 * monsters nor a way to skip the text. Two members steer the flow: typing says whether letters are
 * still being added, and mayLeave whether a touch may end the scene.
 */
#include "app/PrologueScene.h"

#include "battle/BoardGeometry.h"
#include "battle/Unit.h"
#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/text/Utf16.h"
#include "popup/WindowParts.h"
#include "screen/BattleScene.h"
#include "screen/Widgets.h"
#include "state/TextIds.h"

namespace game {
namespace {

constexpr int kGroundColumns = 10;
constexpr int kGroundRows = 20;
constexpr Size kGroundTile{128, 64};

constexpr float kCoverFadeSeconds = 4;
constexpr float kSecondsPerLetter = 0.1f;
constexpr float kWaitAfterSkip = 1;
constexpr float kWaitAfterRebirth = 10;

constexpr float kSecondsPerMonster = 2;
constexpr int kMonsterSpread = 40;
constexpr float kArrivalReach = 5;

} // namespace

Handle<Scene> PrologueScene::createScene() {
    return Scene::holding<PrologueScene>("prologue");
}

bool PrologueScene::init() {
    touchListener = events().addListener({.touchBegan = [this](const Touch&) { onTouchBegan(); }});
    spriteFrames().addSheet(kScreenSheet);

    const Size screen = getContentSize();
    addGround();
    addCube();
    storyLabel = addLabel(*this, "",
                          {.size = 20,
                           .box = {{800, 800}, Align::Centre, VerticalAlign::Top},
                           .anchor = kUpperCentre,
                           .at = {screen.width / 2, screen.height - 54},
                           .z = 1000,
                           .shadow = kHardShadow});
    // Fully transparent until blinkArrow starts to fade it in and out.
    nextArrow = addSprite(*this, "notice_next.png", {.at = {screen.width / 2, 100}, .z = 4, .opacity = 0});

    // Order 1001 puts the cover over the story label at 1000.
    Sprite* cover = addSprite(*this, "blackBG.png", {.at = screen.centre(), .z = 1001, .scale = {20, 20}});
    cover->runAction(sequence(fadeOut(kCoverFadeSeconds), call([this] { startMessageTyping(); })));
    // The timer runs from the start, but messageInterval does nothing until the cover has faded
    // and typing is Running.
    schedule(kSecondsPerLetter, [this](float) { messageInterval(); });
    return true;
}

void PrologueScene::addGround() {
    const std::string_view tile = isOpeningStory() ? "tile_08.png" : "tile_22.png";
    for (int column = 0; column < kGroundColumns; ++column) {
        for (int row = 0; row < kGroundRows; ++row) {
            const Vec2 place{static_cast<float>(column) * kGroundTile.width,
                             static_cast<float>(row) * kGroundTile.height};
            addSprite(*this, tile, {.at = place, .z = 1});
        }
    }
    addSprite(*this, "map_gradtion.png", {.anchor = kLowerLeft, .at = {-64, 0}, .z = 2, .scale = {20, 20}});
}

void PrologueScene::addCube() {
    const Vec2 place = getContentSize().centre() + Vec2{0, -100};
    addTurningCube(*this, {.at = place, .z = 990, .scale = {2, 2}});
    addNode(*this, make<ParticleSystemQuad>("particle/bressEff.plist"), {.at = place + Vec2{0, 100}, .z = 1000});
    addNode(*this, make<ParticleSystemQuad>("particle/titleParticle.plist"), {.at = place, .z = 2});
}

void PrologueScene::startMessageTyping() {
    typing = Typing::Running;
    // Kept as UTF-16 so that the text can grow one unit at a time. The label gets it back as
    // UTF-8.
    fullStory = toUtf16(localText(isOpeningStory() ? text::kOpeningStory : text::kRebirthStory));
    if (isOpeningStory())
        schedule(kSecondsPerMonster, [this](float) { addMonsterInterval(); });
    else
        scheduleOnce(kWaitAfterRebirth, [this](float) { rebirthInterval(); });
}

void PrologueScene::messageInterval() {
    if (typing != Typing::Running)
        return;
    // While a unit was added, the label is refreshed and the method waits for the next call. Once
    // nothing is left to add, the story is complete and may be left.
    if (typeNextUnit(typedStory, fullStory)) {
        storyLabel->setString(toUtf8(typedStory));
        return;
    }
    typing = Typing::Complete;
    mayLeave = true;
    blinkArrow();
}

void PrologueScene::rebirthInterval() {
    mayLeave = true;
    blinkArrow();
}

void PrologueScene::sceneEnd() {
    mayLeave = true;
}

void PrologueScene::blinkArrow() {
    // In the rebirth story both the timer and the end of the typing come here. The check keeps a
    // second blink from running on top of the first.
    if (nextArrow->getActionCount() == 0)
        nextArrow->runAction(forever(sequence(fadeTo(1.0f, 40), fadeTo(1.0f, kOpaque))));
}

void PrologueScene::onTouchBegan() {
    if (mayLeave) {
        // Cleared at once, so that another touch cannot start a second change of scene.
        mayLeave = false;
        events().removeAllEventListeners();
        director().replaceScene(BattleScene::createScene(), 0.5f);
    } else if (typing == Typing::Running && isOpeningStory()) {
        // Stops messageInterval, which would otherwise replace the full text with the part typed
        // so far. It then no longer sets mayLeave either, so sceneEnd does that a second later,
        // and a quick double touch does not skip past the text.
        typing = Typing::Complete;
        blinkArrow();
        storyLabel->setString(toUtf8(fullStory));
        scheduleOnce(kWaitAfterSkip, [this](float) { sceneEnd(); });
    }
}

void PrologueScene::addMonsterInterval() {
    const Size screen = getContentSize();
    const int dx = randomInt(0, kMonsterSpread);
    const int dy = randomInt(0, kMonsterSpread);
    const int kind = randomInt(kGoblin, kSpider);
    // The entrance and the goal share this offset, so the monsters walk side by side on parallel
    // lines instead of meeting at one point.
    const Vec2 offset{static_cast<float>(dx), static_cast<float>(dy)};
    const Vec2 entrance = Vec2{screen.width + 100, screen.height * 0.75f - 150} + offset;

    const Handle<Unit> monster = create<Unit>(kind, Side::Enemy, kLowestUnitTag + 1, entrance, 1, false);
    // The body starts at a fifth of its size. toSizeUp later scales the whole unit to 5, and 0.2
    // times 5 brings the body to 1.
    monster->bodySprite->setScale(0.2f);
    monster->shadowSprite->setScale(1);
    monster->shadowSprite->setPosition({0, 10});
    // On a screen of 640 by 1136 this is (320, 368) plus the offset, 100 below the cube's place.
    monster->goal = screen.centre() + Vec2{0, -200} + offset;
    toMoveAction(addChild(monster, dy));
}

Vec2 PrologueScene::resultGoalPos(const Unit* unit) {
    return stepToward(unit->getPosition(), unit->goal);
}

float PrologueScene::resultMoveSpeed(const Unit* unit, Vec2 point) {
    return unit->stepDuration(point);
}

// A monster walks twice: to the cube while `alive` is set, and off the screen once it has grown.
void PrologueScene::toMoveAction(Unit* unit) {
    const Vec2 next = resultGoalPos(unit);
    // Judged before the step is walked: a next point no more than 5 away counts as the last one.
    // The monster still walks there before the call below acts on it.
    const bool hasArrived = reach(unit->getPosition(), next) <= kArrivalReach;
    unit->stopAllActions();
    unit->setDirection(next);
    unit->playWalk();
    unit->runAction(sequence(moveTo(resultMoveSpeed(unit, next), next), call([unit, hasArrived] {
                                 // Each step ends by planning the next from the new position,
                                 // until the goal is reached. Then alive tells the two walks
                                 // apart: if set, the monster grows, and if not, it is removed.
                                 if (!hasArrived)
                                     toMoveAction(unit);
                                 else if (unit->alive)
                                     toSizeUp(unit);
                                 else
                                     unit->removeFromParent();
                             })));
}

void PrologueScene::toIdleAction(Unit* unit) {
    unit->playIdle();
}

void PrologueScene::toSizeUp(Unit* unit) {
    unit->stopAllActions();
    toIdleAction(unit);
    // Grows a little past the final size in one second, settles back to 5 in 0.2 and waits 0.4
    // before walking on.
    unit->runAction(sequence(scaleTo(1.0f, 5.2f), scaleTo(0.2f, 5), delay(0.4f), call([unit] {
                                 const Size screen = director().getDesignSize();
                                 // Marks the second walk, so that the next arrival removes the
                                 // monster instead of growing it again.
                                 unit->alive = false;
                                 // Beyond the left edge: a design size of 640 by 1136 gives (-420,
                                 // 34).
                                 unit->goal = {-screen.width / 2 - 100, screen.height / 4 - 250};
                                 toMoveAction(unit);
                             })));
}

} // namespace game
