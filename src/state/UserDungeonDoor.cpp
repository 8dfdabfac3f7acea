#include "engine/core/KeyValueStore.h"
#include "state/LocalTime.h"
#include "state/UserData.h"

namespace game {

namespace {

// A start soon after an opening still finds it.
constexpr int kDungeonGrace = 20 * kMinute;

// The hour of day, plus one, of the last opening paid for.
constexpr std::string_view kDungeonHourSetting = "dungeonOpenSec";

// The hour of day plus one of the latest opening hour, 02:00 giving 3 and 23:00 giving 24.
int openingHourOf(const std::tm& local) {
    const int nextHour = local.tm_hour + 1;
    const int opening = nextHour - nextHour % kDungeonPeriodHours;
    return opening == 0 ? 24 : opening;
}

} // namespace

void UserData::startDungeonCountdown(std::int64_t now) {
    const std::tm local = localTimeOf(now);
    const int nextHour = local.tm_hour + 1;
    const int sinceOpening = nextHour % kDungeonPeriodHours * kHour + local.tm_min * kMinute + local.tm_sec;
    dungeonDoor.countdown = kDungeonPeriodHours * kHour - sinceOpening;

    // An opening whose fee has not been paid is still due in its first minutes.
    if (!settings().has(kDungeonHourSetting))
        settings().setInt(kDungeonHourSetting, nextHour);
    else if (sinceOpening < kDungeonGrace && settings().getInt(kDungeonHourSetting, nextHour) != nextHour)
        dungeonDoor.countdown = 0;
}

// The opening waits while the player cannot pay, in the dungeon, and while the screen asks it to.
void UserData::tickDungeonDoor(bool mayOpen) {
    if (!serverTimeReceived)
        return;
    if (dungeonDoor.countdown > 0)
        --dungeonDoor.countdown;
    if (dungeonDoor.countdown > 0 || !mayOpen || !canPayDungeon() || dungeonMode())
        return;
    dungeonDoor = {.countdown = kDungeonPeriodHours * kHour,
                   .isOpen = true,
                   .openingHour = openingHourOf(localTimeOf(serverNow()))};
}

// Its fee is paid, so a start in its twenty minutes does not find it again.
void UserData::closeDungeonDoor() {
    if (dungeonDoor.isOpen)
        settings().setInt(kDungeonHourSetting, dungeonDoor.openingHour);
    dungeonDoor.isOpen = false;
}

} // namespace game
