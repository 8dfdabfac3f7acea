/*
 * Shows a row for each dragon slot and heals and repairs the owned dragons ten times a second. The
 * switch and the board are kept apart: flipping a switch saves isJoined at once, but applySwitch()
 * brings the board in line when the panel closes, and records the result in isOnBoard. recover()
 * goes by isOnBoard, so a flip that is not yet applied does not affect healing. Only an owned
 * dragon's row gets a gauge, and the timer skips rows without one.
 */
#include "screen/panels/DragonInfoLayer.h"

#include "battle/BattleBoard.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/KeyValueStore.h"
#include "popup/WindowParts.h"
#include "screen/BattleScene.h"
#include "screen/Widgets.h"
#include "screen/panels/Relabel.h"
#include "state/LocalTime.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float kRowPitch = 148;
constexpr float kFullGaugeScale = 2.24f;
constexpr Color3B kLockedTint{80, 80, 80};
constexpr Color3B kCaptionColor{182, 182, 182};

// Slot 0 is stored as joinedDragon1. These are keys of saved settings, so another format would
// lose the choices already made.
std::string joinSetting(int slot) {
    return fmt::format("joinedDragon{}", slot + 1);
}

std::string repairTimeText(int tenths) {
    const float seconds = static_cast<float>(tenths) / 10;
    // 5400 seconds read "1.5 hour" and 90 read "1.5 min", but exactly 60 still read "60.0 sec".
    if (seconds > kHour)
        return fmt::format("{:.1f} hour", seconds / kHour);
    return seconds > kMinute ? fmt::format("{:.1f} min", seconds / kMinute) : fmt::format("{:.1f} sec", seconds);
}

} // namespace

DragonInfoLayer::DragonInfoLayer(BattleScene& scene) : SlidingPanel(scene) {
    spriteFrames().addSheet(kDragonSheet);
    titleLabel = addLabel(*dragonBox, "", {.size = 30, .anchor = kLowerLeft, .at = {15, 468}, .z = 6});
    addButton(*boxMenu, kCloseButton, handler(this, &DragonInfoLayer::hiddenInfoPop), {.at = {220, 225}});
    for (int slot = 0; slot < kDragonCount; ++slot)
        addRow(slot);
    // Runs after the rows are built, since it fills labels that they create empty.
    changeLocalString();
    // The interval must stay a tenth of a second, the unit in which repairTimer counts.
    schedule(0.1f, [this](float) { cooltimeSecondEvent(); });
}

void DragonInfoLayer::addRow(int slot) {
    const bool isOwned = userData->dragons[slot].level >= 1;
    const float drop = kRowPitch * static_cast<float>(slot);
    const Size boxSize = dragonBox->getContentSize();
    Row& row = rows[slot];
    row.dragonMaxHp = userData->getAirPlaneHP(kFirstDragonFlyer + slot);
    // A dragon without a saved choice joins. isJoined follows the switch and isOnBoard what was
    // last applied, and both start from the same setting.
    isJoined[slot] = isOnBoard[slot] = settings().getBool(joinSetting(slot), true);

    // The tag carries the slot, because the switches share one callback.
    row.joinToggle = addAutoSwitch(*boxMenu, isJoined[slot], handler(this, &DragonInfoLayer::changeJoinedCallback),
                                   {.at = {160, 110 - drop}, .visible = isOwned, .tag = slot});

    Sprite& picture = *addSprite(
        *dragonBox, fmt::format("dragonState{}.png", slot + 1),
        {.at = {boxSize.width / 2 - 2, boxSize.height - 132 - drop}, .z = 2, .color = litOr(isOwned, kLockedTint)});
    if (isOwned)
        addDetails(picture, slot);
    else
        addSprite(picture, "classLock.png", {.at = picture.getContentSize().centre(), .z = 2});
}

void DragonInfoLayer::addDetails(Sprite& picture, int slot) {
    const auto addStat = [&picture](std::string_view value, float x, Color3B color) {
        return addLabel(picture, value, {.size = 14, .anchor = kLowerLeft, .at = {x, 6}, .z = 7, .color = color});
    };
    Row& row = rows[slot];
    addGaugeBar(picture, slot);
    addStat(BattleBoard::convertNumber(userData->dragons[slot].level), 43, kDetailGray);
    addStat(BattleBoard::convertNumber(userData->getAirCannonDagame(kFirstDragonFlyer + slot)), 142, kStatAmber);
    row.dragonHpLabel = addStat("", 246, kStatAmber);
    row.repairTimeLabel = addStat("", 410, kStatAmber);
    row.dragonNameLabel =
        addLabel(picture, "", {.size = 20, .anchor = kLowerLeft, .at = {32, 110}, .z = 2, .shadow = kHardShadow});
    row.joinCaptionLabel =
        addLabel(picture, "", {.size = 16, .anchor = kMiddleRight, .at = {454, 85}, .z = 4, .color = kCaptionColor});
    row.repairLabel =
        addLabel(picture, "", {.size = 14, .anchor = kMiddleLeft, .at = {34, 47}, .z = 4, .color = kYellow});
    // Gives the hp and repair labels their first values, so it waits until they exist.
    showCondition(slot);
}

void DragonInfoLayer::addGaugeBar(Sprite& picture, int slot) {
    rows[slot].hpGauge = addGaugeFill(picture, {20, 27}, kFullGaugeScale);
}

// The title too, so that after a change of language the panel reads as one built in it.
void DragonInfoLayer::changeLocalString() {
    relabel(titleLabel, text::kDragons);
    for (int slot = 0; slot < kDragonCount; ++slot) {
        relabel(rows[slot].dragonNameLabel, text::kDragonNames[slot]);
        relabel(rows[slot].joinCaptionLabel, text::kAutoJoin);
        relabel(rows[slot].repairLabel, text::kDragonRecovering);
    }
}

void DragonInfoLayer::changeJoinedCallback(MenuItem* sender) {
    const int slot = sender->getTag();
    // Index 0 is the switch's on position. The board is left alone until closePanel().
    isJoined[slot] = rows[slot].joinToggle->getSelectedIndex() == 0;
    settings().setBool(joinSetting(slot), isJoined[slot]);
}

void DragonInfoLayer::hiddenInfoPop() {
    playSound(kClickSound);
    closePanel();
}

void DragonInfoLayer::closePanel() {
    showDragonInfoPop(false);
    for (int slot = 0; slot < kDragonCount; ++slot)
        applySwitch(slot);
}

void DragonInfoLayer::applySwitch(int slot) {
    BattleBoard& board = *battleScene->board;
    const DragonSlot& dragon = userData->dragons[slot];
    const int kind = kFirstDragonFlyer + slot;
    AirPlane* flyer = board.getDragonFromIndex(kind);

    const bool isFallen = dragon.repairTimer > 0;
    // A fallen dragon counts as on board although it may have no flyer, so that recover() sends it
    // back once it is repaired. One with no flyer, no repair and no hp stays off even when
    // switched on, and so goes on healing.
    isOnBoard[slot] = isJoined[slot] && dragon.level >= 1 && (flyer || isFallen || dragon.hp > 0);
    if (flyer && !isOnBoard[slot])
        board.removeAirPlaneUnit(flyer);
    else if (!flyer && isOnBoard[slot] && !isFallen)
        board.addJoinUnit(kind, true);
}

void DragonInfoLayer::cooltimeSecondEvent() {
    for (int slot = 0; slot < kDragonCount; ++slot) {
        if (!rows[slot].hpGauge)
            continue;
        // Comes before showCondition(), so that the labels show the values of this tick.
        recover(slot);
        showCondition(slot);
    }
}

void DragonInfoLayer::recover(int slot) {
    DragonSlot& dragon = userData->dragons[slot];
    const int maxHp = rows[slot].dragonMaxHp;
    if (dragon.repairTimer <= 0) {
        // Off the board a dragon gains 1 hp per tick, ten a second, up to its maximum. On the
        // board it gains none here.
        if (!isOnBoard[slot] && dragon.hp < maxHp)
            ++dragon.hp;
    } else if (--dragon.repairTimer == 0) {
        // Reached on the tick that takes repairTimer from 1 to 0, so once per repair. A timer of
        // 600 gets here after a minute.
        dragon.hp = maxHp;
        if (isOnBoard[slot])
            battleScene->board->addJoinUnit(kFirstDragonFlyer + slot, true);
    }
}

void DragonInfoLayer::showCondition(int slot) {
    const DragonSlot& dragon = userData->dragons[slot];
    Row& row = rows[slot];
    // std::exchange stores the new state and returns the old one, so an unchanged dragon ends here
    // and its labels are not set again. dragonMaxHp needs no comparison, because it is read once,
    // in addRow().
    if (std::exchange(row.shown, dragon) == dragon)
        return;
    row.dragonHpLabel->setString(
        fmt::format("{}/{}", BattleBoard::convertNumber(dragon.hp), BattleBoard::convertNumber(row.dragonMaxHp)));
    // 30 of 120 hp give a share of 0.25 and a scale of 0.56.
    const float share = static_cast<float>(dragon.hp) / static_cast<float>(row.dragonMaxHp);
    row.hpGauge->setScaleX(std::clamp(share, 0.0f, 1.0f) * kFullGaugeScale);
    row.repairLabel->setVisible(dragon.repairTimer > 0);
    row.repairTimeLabel->setString(repairTimeText(dragon.repairTimer));
}

} // namespace game
