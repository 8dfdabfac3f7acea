#include "drive/Trips.h"

#include "drive/RecordWords.h"
#include "drive/Session.h"
#include "drive/Soundness.h"
#include "drive/Survey.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuObj.h"

#include <fmt/format.h>

namespace drive {

namespace {

// A frame on the way may move the dungeon's clock, and tick the door's countdown once.
constexpr float kClockAllowance = 0.1f;
constexpr int kDoorTicksOnTheWay = 1;

enum class Way { Title, IntoDungeon, OutOfDungeon, Rebirth, OtherScreen };

constexpr std::array<std::string_view, 5> kWayNames{"to the title and back", "into the dungeon",
                                                    "back from the dungeon", "through a rebirth",
                                                    "to another battle screen"};

// The first scene after the battle tells the title and the prologue of a rebirth; the dungeon goes from battle screen
// to battle screen, and its flag tells in from out.
Way wayTaken(std::string_view wayOut, bool wasInDungeon) {
    if (wayOut == "prologue")
        return Way::Rebirth;
    if (wayOut == "title")
        return Way::Title;
    if (isInDungeon() != wasInDungeon)
        return isInDungeon() ? Way::IntoDungeon : Way::OutOfDungeon;
    return Way::OtherScreen;
}

// Going to the title saves nothing that the record does not already count.
bool savesOnTheWay(Way way) {
    return way == Way::IntoDungeon || way == Way::OutOfDungeon || way == Way::Rebirth;
}

// Entering starts a trip, leaving it or a rebirth ends one, and any other way out ends only one that is decided.
DungeonTrip tripAfter(Way way, const DungeonTrip& trip) {
    switch (way) {
    case Way::IntoDungeon: return {.on = true};
    case Way::OutOfDungeon:
    case Way::Rebirth: return {};
    default: return trip.outcome == DungeonTrip::Outcome::Undecided ? trip : DungeonTrip{};
    }
}

int dragonsSentOut(const BattleScene& battle) {
    return saturate(std::ranges::count_if(battle.board->airPlanes,
                                          [](const AirPlane* flyer) { return isDragonFlyerKind(flyer->kind); }));
}

// What any new battle screen adds: a finished tutorial marked over, its stage reached, and its dragons, sent out again,
// counted as flyers sent.
SaveRecord shownBy(const BattleScene& battle, SaveRecord given, const SaveRecord& after) {
    if (after.tutorialStep == kTutorialOver && given.tutorialStep >= kTutorialEquip)
        given.tutorialStep = kTutorialOver;
    given.bestStage = std::max(given.bestStage, after.stage);
    UserData::addAchieveValueTo(given.achieve[kAchieveFlyersSent], kAchieveFlyersSent, dragonsSentOut(battle));
    return given;
}

// Each field that the next battle screen would save otherwise than the trip gives it.
std::vector<std::string> unearned(const SaveRecord& before, const SaveRecord& given, const SaveRecord& after) {
    std::vector<std::string> faults;
    for (const std::string& path : differingFields(given, after)) {
        const std::optional<double> allowed = valueAt(given, path);
        if (!allowed) {
            faults.push_back(path);
            continue;
        }
        const double was = valueAt(before, path).value_or(0);
        faults.push_back(fmt::format("player.{} went from {} to {}{}", path, was, valueAt(after, path).value_or(0),
                                     *allowed == was ? "" : fmt::format(", not to {}", *allowed)));
    }
    return faults;
}

// What the save file holds of each field that it should hold otherwise, or nothing when it holds all as it should.
std::optional<std::string> misSaved(const SaveRecord& given, const std::optional<SaveRecord>& saved) {
    if (!saved)
        return "does not load";
    std::vector<std::string> fields;
    for (const std::string& path : differingFields(given, *saved)) {
        const std::optional<double> allowed = valueAt(given, path);
        fields.push_back(
            allowed ? fmt::format("player.{} {} (not {})", path, valueAt(*saved, path).value_or(0), *allowed) : path);
    }
    if (fields.empty())
        return std::nullopt;
    return fmt::format("holds {}", fmt::join(fields, ", "));
}

// A won dungeon is saved at its win with what only a win gives: a clear, and its dragon's level. Its treasure is war
// funds and orbs, which play goes on adding to unsaved.
std::optional<std::string> winMisSaved(const SaveRecord& record, const std::optional<SaveRecord>& saved, int slot) {
    if (!saved)
        return misSaved(record, saved);
    SaveRecord won = *saved;
    won.dungeonClearCount = record.dungeonClearCount;
    won.dragons.at(slot).level = record.dragons.at(slot).level;
    return misSaved(won, saved);
}

constexpr std::array<std::string_view, 3> kOutcomeNames{"undecided", "won", "lost"};

// How the dungeon's trip differs from the one that the way out gives.
std::vector<std::string> tripChanges(const DungeonTrip& given, const DungeonTrip& found) {
    if (given.on != found.on)
        return {given.on ? fmt::format("the dungeon is over with {:.1f} s left", given.secondsLeft)
                         : std::string("the dungeon goes on")};
    if (!given.on)
        return {};
    std::vector<std::string> faults;
    if (given.outcome != found.outcome)
        faults.push_back(fmt::format("the dungeon is {}, not {}",
                                     kOutcomeNames.at(static_cast<std::size_t>(found.outcome)),
                                     kOutcomeNames.at(static_cast<std::size_t>(given.outcome))));
    const auto compare = [&faults](std::string_view name, double allowed, double value) {
        if (value != allowed)
            faults.push_back(fmt::format("the dungeon's {} is {}, not {}", name, value, allowed));
    };
    compare("boss", given.bossKind, found.bossKind);
    compare("prize of orbs", given.prize.orbs, found.prize.orbs);
    compare("prize of war funds", given.prize.funds, found.prize.funds);
    compare("dragon slot", given.prize.slot, found.prize.slot);
    compare("dragon's level", given.prize.dragonLevel, found.prize.dragonLevel);
    if (std::abs(found.secondsLeft - given.secondsLeft) > kClockAllowance)
        faults.push_back(
            fmt::format("the dungeon's clock reads {:.1f} s, not {:.1f} s", found.secondsLeft, given.secondsLeft));
    return faults;
}

// Entering pays for the opening and shuts the door; any other way leaves it open or shut.
std::vector<std::string> doorChanges(Way way, bool wasOpen, int countdown, const UserData& player) {
    constexpr std::array<std::string_view, 2> kStates{"shut", "open"};
    std::vector<std::string> faults;
    const bool isOpen = wasOpen && way != Way::IntoDungeon;
    if (player.isDungeonDoorOpen() != isOpen)
        faults.push_back(fmt::format("the dungeon's door is {}, not {}", kStates.at(player.isDungeonDoorOpen()),
                                     kStates.at(isOpen)));
    const int found = player.getDungeonCountdown();
    if (found > countdown || found < countdown - kDoorTicksOnTheWay)
        faults.push_back(fmt::format("the dungeon's door opens in {} s, not {} s", found, countdown));
    return faults;
}

} // namespace

void TripCheck::watch(bool on) {
    watching = on;
    if (!on)
        forget();
}

void TripCheck::look() {
    if (!watching || session.hasQuit())
        return;
    BattleScene* battle = registeredBattle();
    if (!battle) {
        if (last && last->wayOut.empty() && session.sceneName() != "battle")
            last->wayOut = session.sceneName();
        return;
    }
    if (last && last->screen.get() != battle) {
        ++trips.checked;
        if (last->settled.felled > 0)
            ++trips.inReel;
        check(*battle);
    }
    const UserData& player = *UserData::getInstance();
    const SaveRecord record = player.recordToSave();
    const DungeonTrip& trip = player.dungeonTrip();
    last = Sight{.screen = battle,
                 .record = record,
                 .settled = settleFelled(*battle->board, record, trip),
                 .dungeonCost = player.getDungeonCost(),
                 .rebirthCrystals = saturate(battle->battleMenu->crystalObj->price),
                 .isDoorOpen = player.isDungeonDoorOpen(),
                 .doorCountdown = player.getDungeonCountdown(),
                 .canSave = !session.disk().isFull,
                 .saved = trip.outcome == DungeonTrip::Outcome::Won ? readSaveFile() : std::nullopt};
}

void TripCheck::check(const BattleScene& battle) const {
    const Sight& before = *last;
    const Way way = wayTaken(before.wayOut, before.settled.trip.on);
    const UserData& player = *UserData::getInstance();

    // What the way out gives, which a save on the way writes.
    SaveRecord given = before.settled.record;
    if (way == Way::IntoDungeon)
        given.crystal = saturatingAdd(given.crystal, -before.dungeonCost);
    if (way == Way::Rebirth) {
        given.crystal = saturatingAdd(given.crystal, before.rebirthCrystals);
        UserData::resetForRebirth(given);
    }

    std::vector<std::string> faults;
    const auto add = [&faults](const std::vector<std::string>& more) {
        faults.insert(faults.end(), more.begin(), more.end());
    };
    if (before.canSave && before.settled.trip.outcome == DungeonTrip::Outcome::Won) {
        if (const auto fault = winMisSaved(before.record, before.saved, before.settled.trip.prize.slot))
            faults.push_back("the dungeon's win is not in the save file, which " + *fault);
    }
    if (before.canSave && savesOnTheWay(way)) {
        // The start reads a record as it was saved but for what it puts right, such as a stage passed the best.
        const SaveRecord loaded = decodeRecord(encodeRecord(given)).value_or(given);
        if (const auto fault = misSaved(loaded, readSaveFile()))
            faults.push_back("the save file " + *fault);
    }
    const SaveRecord after = player.recordToSave();
    add(unearned(before.record, shownBy(battle, given, after), after));
    add(tripChanges(tripAfter(way, before.settled.trip), player.dungeonTrip()));
    add(doorChanges(way, before.isDoorOpen, before.doorCountdown, player));

    if (!faults.empty())
        throw std::runtime_error(fmt::format("on the way {} at {:.2f} s, {}",
                                             kWayNames.at(static_cast<std::size_t>(way)), session.time(),
                                             fmt::join(faults, ", ")));
}

} // namespace drive
