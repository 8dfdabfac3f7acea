/*
 * Draws the strip at the top of the battle screen, with the current stage between its two
 * neighbours, and refreshes it on request. addStageStrip creates the nodes once and
 * updateStageInfo rewrites them through showStageIcon, so the strip must be built first. The same
 * update drives what depends on the stage: the board's map, the boss wave and the funds
 * multiplier. In dungeon mode a single mark replaces the strip, and updateStageInfo leaves at once
 * because its icons and labels were not created.
 */
#include "battle/BattleBoard.h"
#include "screen/BattleScene.h"
#include "screen/DrawOrder.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuList.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

struct StripPlace {
    int stageOffset;
    float scale;
    Color3B tint;
};

constexpr Color3B kOtherStageTint{120, 120, 120};
constexpr std::array<StripPlace, 3> kStripPlaces{
    {{0, 1, kWhite}, {1, 0.8f, kOtherStageTint}, {-1, 0.8f, kOtherStageTint}}};
constexpr float kIconPitch = 60;
constexpr int kStagePictureCount = 26;

constexpr int kStagesPerMultiplier = 10;
constexpr int kMaxFundsMultiplier = 100;

} // namespace

void BattleScene::addStageStrip() {
    const Vec2 middle = topCentre() + Vec2{0, -40};
    if (userData->dungeonMode()) {
        addSprite(*this, "dragonDungeonMark.png", {.at = middle, .z = order::kStageStrip});
        return;
    }

    for (int i = 0; i < std::ssize(kStripPlaces); ++i) {
        const StripPlace& place = kStripPlaces[i];
        stageIcons[i] = addSprite(*this, "stage_01.png",
                                  {.at = middle + Vec2{kIconPitch * static_cast<float>(place.stageOffset), 0},
                                   .z = order::kStageStrip,
                                   .scale = {place.scale, place.scale},
                                   .color = place.tint});
        stageLabels[i] = addNode(*stageIcons[i], makeDigits(0),
                                 {.at = {24, 52}, .z = 1, .scale = {0.5f, 0.5f}, .color = {250, 194, 83}});
        // Pictures repeat every 26 stages: stage 27 gives (27 - 1) % 26 + 1 = 1. The left
        // neighbour of stage 1 gives picture 0, which showStageIcon replaces with 1 and hides, as
        // its stage number is 0.
        showStageIcon(i, (userData->stage - 1 + place.stageOffset) % kStagePictureCount + 1);
    }
    addSprite(*this, "mapArrowSpr.png", {.at = middle, .z = order::kStageStrip});
    addSprite(*this, "levelBG.png", {.at = topCentre() + Vec2{170, -38}, .z = order::kStageStrip - 1});
    waveLabel = addLabel(*this, fmt::format("{}/{}", userData->wave, kBossWave), kNumberFont,
                         {.size = 20, .at = topCentre() + Vec2{180, -38}, .z = order::kStageStrip});
}

void BattleScene::showStageIcon(int place, int picture) {
    const int stage = saturatingAdd(userData->stage, kStripPlaces[place].stageOffset);
    // Picture 27, the right neighbour of tile set 26, falls back to 1 and so closes the cycle.
    const bool hasPicture = picture >= 1 && picture <= kStagePictureCount;
    stageIcons[place]->setSpriteFrame(fmt::format("stage_{:02}.png", hasPicture ? picture : 1));
    stageIcons[place]->setVisible(stage > 0);
    stageLabels[place]->setString(std::to_string(stage));
}

void BattleScene::updateStageInfo() {
    if (userData->dungeonMode())
        return;
    for (int i = 0; i < std::ssize(kStripPlaces); ++i)
        showStageIcon(i, dataManager->mapTileSet + kStripPlaces[i].stageOffset);
    waveLabel->setString(fmt::format("{} /{}", userData->wave, kBossWave));
    // The exchange records the new tile set while comparing, so the board changes its image only
    // when the set differs from the one last shown.
    if (std::exchange(dataManager->shownTileSet, dataManager->mapTileSet) != dataManager->mapTileSet)
        board->changeMapTileImage(dataManager->mapTileSet);

    isBossStage = userData->wave == kBossWave;
    if (isBossStage)
        resetBossTime();
    if (isBossStage && !isBossSkipped) {
        enlargeBosses();
        showStageMessage(StageMessage::BossArrival);
    }
    showBossControls();

    reportStanding(kAchieveStage);
    updateFundsMultiplier();
    updateCubeObj();
}

void BattleScene::updateFundsMultiplier() {
    userData->bestStage = std::max(userData->bestStage, userData->stage);
    // A best stage of 57 gives 5, anything below 20 gives 1, and 1000 or more gives 100. Dropping
    // to a lower stage does not reduce it.
    userData->fundsMultiplier = std::clamp(userData->bestStage / kStagesPerMultiplier, 1, kMaxFundsMultiplier);
    battleMenu->tapMenuLists[kShopTab]->updateRisingFunds();
}

} // namespace game
