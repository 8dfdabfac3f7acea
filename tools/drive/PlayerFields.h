#pragma once

#include "state/UserData.h"

#include <string_view>

// Every number, flag and array of the player's state under its own name, for reading and for writing.
namespace drive {

template <class Visit>
void forEachField(game::UserData& user, Visit visit) {
    visit("warFunds", user.warFunds);
    visit("orbs", user.orbs);
    visit("crystal", user.crystal);
    visit("airPlaneCount", user.airPlaneCount);
    visit("hearts", user.hearts);
    visit("blessTime", user.blessTime);
    visit("hammerTime", user.hammerTime);
    visit("stage", user.stage);
    visit("wave", user.wave);
    visit("bestStage", user.bestStage);
    visit("dps", user.dps);
    visit("maxDPS", user.maxDPS);
    visit("tutorialStep", user.tutorialStep);
    visit("rebirthCount", user.rebirthCount);
    visit("dungeonClearCount", user.dungeonClearCount);
    visit("lastServerTime", user.lastServerTime);
    visit("ticketExpireDate", user.ticketExpireDate);
    visit("vipDays", user.vipDays);
    visit("removeAds", user.removeAds);
    visit("serverTimeReceived", user.serverTimeReceived);
    visit("dungeonCountdown", user.dungeonCountdown);
    visit("vipDaysGranted", user.vipDaysGranted);
    visit("awayFunds", user.awayFunds);
    visit("awayOrbs", user.awayOrbs);
    visit("awaySeconds", user.awaySeconds);
    visit("sceneMode", user.sceneMode);
    visit("stageCycle", user.stageCycle);
    visit("fundsMultiplier", user.fundsMultiplier);
    visit("vipActive", user.vipActive);
    visit("blessOn", user.blessOn);
    visit("hammerOn", user.hammerOn);
    visit("unitLevel", user.unitLevel);
    visit("magicLevel", user.magicLevel);
    visit("itemLevel", user.itemLevel);
    visit("chargeCount", user.chargeCount);
    visit("achieve", user.achieve);
    visit("dragons", user.dragons);
    visit("cubes", user.cubes);
}

template <class Visit>
void forEachField(game::AchieveSlot& slot, Visit visit) {
    visit("value", slot.value);
    visit("level", slot.level);
}

template <class Visit>
void forEachField(game::DragonSlot& slot, Visit visit) {
    visit("level", slot.level);
    visit("hp", slot.hp);
    visit("repairTimer", slot.repairTimer);
}

template <class Visit>
void forEachField(game::CubeSlot& slot, Visit visit) {
    visit("level", slot.level);
    visit("upgraded", slot.upgraded);
}

// The path is like "stage", "unitLevel.26" or "dragons.0.hp"; an index may be a range, as in "unitLevel.0-24". Throws
// std::runtime_error when it leads to no number or flag.
void setPlayerField(std::string_view path, double value);

// Takes the first part off a dotted path.
std::string_view takePathStep(std::string_view& path);

} // namespace drive
