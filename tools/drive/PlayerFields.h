#pragma once

#include "state/UserData.h"

#include <string>
#include <string_view>

// Every number, flag and array of the player's state under its own name, for reading and for writing.
namespace drive {

// The fields that the save file holds.
template <class Visit>
void forEachField(game::SaveRecord& record, Visit visit) {
    visit("warFunds", record.warFunds);
    visit("orbs", record.orbs);
    visit("crystal", record.crystal);
    visit("airPlaneCount", record.airPlaneCount);
    visit("hearts", record.hearts);
    visit("blessTime", record.blessTime);
    visit("hammerTime", record.hammerTime);
    visit("stage", record.stage);
    visit("wave", record.wave);
    visit("bestStage", record.bestStage);
    visit("dps", record.dps);
    visit("maxDPS", record.maxDPS);
    visit("tutorialStep", record.tutorialStep);
    visit("rebirthCount", record.rebirthCount);
    visit("dungeonClearCount", record.dungeonClearCount);
    visit("lastServerTime", record.lastServerTime);
    visit("ticketExpireDate", record.ticketExpireDate);
    visit("vipDays", record.vipDays);
    visit("removeAds", record.removeAds);
    visit("awayFunds", record.awayFunds);
    visit("awayOrbs", record.awayOrbs);
    visit("awaySeconds", record.awaySeconds);
    visit("unitLevel", record.unitLevel);
    visit("magicLevel", record.magicLevel);
    visit("itemLevel", record.itemLevel);
    visit("chargeCount", record.chargeCount);
    visit("achieve", record.achieve);
    visit("dragons", record.dragons);
    visit("cubes", record.cubes);
}

// Those, and what lasts only for this run.
template <class Visit>
void forEachField(game::UserData& user, Visit visit) {
    forEachField(static_cast<game::SaveRecord&>(user), visit);
    visit("serverTimeReceived", user.serverTimeReceived);
    visit("dungeonCountdown", user.dungeonDoor.countdown);
    visit("dungeonDoorOpen", user.dungeonDoor.isOpen);
    visit("vipDaysGranted", user.vipDaysGranted);
    visit("sceneMode", user.sceneMode);
    visit("stageCycle", user.stageCycle);
    visit("fundsMultiplier", user.fundsMultiplier);
    visit("vipActive", user.vipActive);
    visit("blessOn", user.blessOn);
    visit("hammerOn", user.hammerOn);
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

// Every number and flag of a record, with its path: "stage", "itemLevel.0.2", "dragons.0.hp".
template <class Field, class Visit>
void forEachNumber(Field& field, Visit& visit, const std::string& path = {}) {
    if constexpr (std::is_arithmetic_v<Field>) {
        visit(path, field);
    } else if constexpr (requires { field.size(); }) {
        for (std::size_t index = 0; index < field.size(); ++index)
            forEachNumber(field[index], visit, path + '.' + std::to_string(index));
    } else {
        forEachField(field, [&](std::string_view name, auto& member) {
            forEachNumber(member, visit, path.empty() ? std::string(name) : path + '.' + std::string(name));
        });
    }
}

// The path is like "stage", "unitLevel.26" or "dragons.0.hp"; an index may be a range, as in "unitLevel.0-24". Throws
// std::runtime_error when it leads to no number or flag.
void setPlayerField(std::string_view path, double value);

// Takes the first part off a dotted path.
std::string_view takePathStep(std::string_view& path);

} // namespace drive
