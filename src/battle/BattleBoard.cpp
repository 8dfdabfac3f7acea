/*
 * Sets up the battle board, answers taps and moves the camera. The camera is the board's own
 * position: movingEnemyMidPoint picks a focus and switches scrolling on, and moveScreenUpdate then
 * shifts the board a step each frame until it snaps into place and switches scrolling off. Taps
 * arrive in screen coordinates and are turned into board coordinates by subtracting that position.
 */
#include "battle/BattleBoard.h"

#include "engine/assets/SpriteFrameCache.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr float kSlowTickInterval = 0.25f;
constexpr float kSoundWindow = 0.2f;

constexpr int kStageTileSets = 26;
constexpr int kDungeonTileSet = 27;
constexpr int kTileColumns = 10;
constexpr int kTileRows = 20;
constexpr Vec2 kTileSpacing{128, 64};
constexpr Vec2 kFirstTile{0, 500};

constexpr float kCameraSnapDistance = 20;
constexpr float kCameraSlowDistance = 50;
constexpr float kCameraSlowStep = 6; // In points a frame, on each axis.
constexpr float kCameraFastStep = 32;

std::string tileFrame(int tileSet) {
    return fmt::format("tile_{:02}.png", tileSet);
}

// A value that is less than a step above its target stays where it is.
float approach(float value, float target, float step) {
    // From 110 toward 100 by 6 gives 104, and the next step would give 98, which the last line
    // puts back to 104.
    if (value > target)
        value -= step;
    return value < target ? value + step : value;
}

} // namespace

int BattleBoard::tileSetOfStage(int stage) {
    // Counting from 0 for the remainder keeps the result within 1 to 26: stage 26 gives 26, and
    // stage 27 starts again at 1.
    return (stage - 1) % kStageTileSets + 1;
}

bool BattleBoard::init() {
    spriteFrames().addSheet(kSimpleUnitSheet);
    if (userData->dungeonMode()) {
        tileSet = kDungeonTileSet;
        const Size screen{dataManager->designWidth, dataManager->designHeight};
        dungeonParticle = addParticles("particle/titleParticle.plist", screen.centre(), 3);
    } else {
        tileSet = dataManager->mapTileSet = dataManager->shownTileSet = tileSetOfStage(userData->stage);
    }
    layMap();

    scheduleUpdate();
    // Despite its name, oneSecondEvent runs four times a second.
    schedule(kSlowTickInterval, [this](float dt) { oneSecondEvent(dt); });
    scheduleEveryFrame([this](float dt) { moveScreenUpdate(dt); });
    schedule(kSoundWindow, [this](float dt) { soundEvent(dt); });
    return true;
}

void BattleBoard::layMap() {
    addSprite(*this, "map_gradtion.png", {.anchor = kLowerLeft, .at = {-64, 500}, .z = 2, .scale = {20, 20}});
    const std::string frame = tileFrame(tileSet);
    for (int column = 0; column < kTileColumns; ++column) {
        for (int row = 0; row < kTileRows; ++row) {
            const Vec2 offset{static_cast<float>(column) * kTileSpacing.x, static_cast<float>(row) * kTileSpacing.y};
            mapTiles.emplace_back(addSprite(*this, frame, {.at = kFirstTile + offset, .z = kGroundOrder}));
        }
    }
}

// The tiles turn over one after another, in a wave that crosses the map.
void BattleBoard::changeMapTileImage(int newTileSet) {
    tileSet = newTileSet;
    const auto picture = Animation::fromFrame(tileFrame(tileSet), 0.064f);
    // The delay grows by a millisecond a tile, so the last of the 200 starts 0.2 s in. Each tile
    // is squashed flat, changes its picture while it can hardly be seen, and rises again.
    float turn = 0;
    for (Sprite* tile : mapTiles) {
        tile->stopAllActions();
        tile->runAction(sequence(delay(0.001f * ++turn), scaleTo(0.1f, 1, 0.01f), animate(picture), scaleTo(0.1f, 1)));
    }
}

bool BattleBoard::touchBeganCheck(Vec2 screenPoint) {
    drawEffect(Effect::TapMark, screenPoint - boardPos, kTapOrder, {.scale = randomFloat(1.5f, 2.0f)});
    // Every enemy is struck wherever the tap lands; the place matters only for the mark.
    for (Unit* enemy : enemies)
        tapDamageProcess(enemy);

    collectLoot(Loot::Coin, nullptr);
    collectLoot(Loot::Orb, nullptr);
    // The roster is emptied before the walk, so a box added meanwhile would wait for the next tap
    // instead of changing the list being walked.
    for (Sprite* box : std::exchange(rewardBoxes, {})) {
        getItemBox(box);
        box->removeFromParent();
    }
    return true;
}

void BattleBoard::movingEnemyMidPoint() {
    const std::vector<Unit*> living = livingEnemies();
    if (living.empty())
        return;
    // With more than two alive, only the first two in the roster count: (100, 800) and (300, 900)
    // give (200, 850).
    cameraFocus =
        living.size() == 1 ? living[0]->getPosition() : (living[0]->getPosition() + living[1]->getPosition()) / 2;
    cameraScrolling = true;
}

void BattleBoard::moveScreenUpdate(float /*dt*/) {
    if (!cameraScrolling)
        return;
    // The fight moves up the screen to stay clear of a raised menu.
    const float heightShare = battleScene->isMenuLowered() ? 0.5f : 0.75f;
    // This is the board position that brings the focus to the chosen point of the screen. On a 720
    // by 1280 design, a focus of (600, 900) gives (-240, -260) with the menu lowered and (-240,
    // 60) with it raised.
    const Vec2 target = Vec2{dataManager->designWidth * 0.5f, dataManager->designHeight * heightShare} - cameraFocus;
    const float way = distance(boardPos, target);
    if (way <= kCameraSnapDistance) {
        boardPos = target;
        cameraScrolling = false;
    } else {
        // The distances keep approach from stalling. Fast steps can leave each axis up to 32 off,
        // about 45 in all, which is within the slow distance of 50; slow steps leave at most 6 an
        // axis, about 8.5, which is within the snap distance of 20. Changing a step means checking
        // these again.
        const float step = way <= kCameraSlowDistance ? kCameraSlowStep : kCameraFastStep;
        boardPos = {approach(boardPos.x, target.x, step), approach(boardPos.y, target.y, step)};
    }
    setPosition(boardPos);
}

} // namespace game
