#include "drive/Trips.h"

#include "drive/PlayerFields.h"
#include "drive/Session.h"
#include "drive/Survey.h"
#include "state/LocalTime.h"

#include <fmt/format.h>

namespace drive {

namespace {

constexpr std::size_t kWordSize = 4;

// A frame on the way may move the dungeon's clock.
constexpr float kClockAllowance = 0.1f;

// Differs in every word that a field fills, a currency's billions and rest and both halves of a double alike.
constexpr double kProbe = 1234567890123.456;

template <class Field>
Field probeFor(Field field) {
    if constexpr (std::is_same_v<Field, bool>)
        return !field;
    else if constexpr (std::is_integral_v<Field>)
        return ~field;
    else
        return field + kProbe;
}

bool wordDiffers(std::string_view one, std::string_view other, std::size_t word) {
    return one.substr(word * kWordSize, kWordSize) != other.substr(word * kWordSize, kWordSize);
}

// The path of the field in each word of the save, found by changing one field at a time, so that the layout stays the
// game's own. Empty where no field is written.
const std::vector<std::string>& wordPaths() {
    static const std::vector<std::string> paths = [] {
        SaveRecord record;
        const std::string plain = encodeRecord(record);
        std::vector<std::string> found(plain.size() / kWordSize);
        auto probe = [&](const std::string& path, auto& field) {
            const auto kept = field;
            field = probeFor(field);
            const std::string changed = encodeRecord(record);
            field = kept;
            for (std::size_t word = 0; word < found.size(); ++word) {
                if (wordDiffers(plain, changed, word))
                    found[word] = path;
            }
        };
        forEachNumber(record, probe);
        return found;
    }();
    return paths;
}

double valueAt(SaveRecord record, std::string_view wanted) {
    double value = 0;
    auto read = [&](const std::string& path, const auto& field) {
        if (path == wanted)
            value = static_cast<double>(field);
    };
    forEachNumber(record, read);
    return value;
}

// Each field whose words the save would write otherwise than the trip gives them.
std::vector<std::string> unearned(const SaveRecord& before, const SaveRecord& given, const SaveRecord& after) {
    const std::string expected = encodeRecord(given);
    const std::string found = encodeRecord(after);
    std::vector<std::string> faults;
    std::string previous;
    for (std::size_t word = 0; word < expected.size() / kWordSize; ++word) {
        if (!wordDiffers(expected, found, word))
            continue;
        const std::string& path = wordPaths().at(word);
        if (path.empty()) {
            faults.push_back(fmt::format("word {} of the save", word));
            continue;
        }
        if (std::exchange(previous, path) == path)
            continue;
        const double was = valueAt(before, path);
        const double allowed = valueAt(given, path);
        faults.push_back(fmt::format("player.{} went from {} to {}{}", path, was, valueAt(after, path),
                                     allowed == was ? "" : fmt::format(", not to {}", allowed)));
    }
    return faults;
}

// What UserData::rebirthToResetGame sets anew may come as it likes; the rest is kept.
void takeRebirthResets(SaveRecord& given, const SaveRecord& after) {
    for (std::size_t cube = 0; cube < given.cubes.size(); ++cube)
        given.cubes[cube].upgraded = after.cubes[cube].upgraded;
    given.unitLevel = after.unitLevel;
    given.magicLevel = after.magicLevel;
    given.chargeCount = after.chargeCount;
    given.achieve = after.achieve;
    given.stage = after.stage;
    given.wave = after.wave;
    given.rebirthCount = saturatingAdd(given.rebirthCount, 1);
}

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

int dragonsSentOut(const BattleScene& battle) {
    return saturate(std::ranges::count_if(battle.board->airPlanes,
                                          [](const AirPlane* flyer) { return isDragonFlyerKind(flyer->kind); }));
}

bool isReeling(const BattleScene& battle) {
    return std::ranges::any_of(battle.board->enemies,
                               [](const Unit* enemy) { return isPresent(enemy) && !enemy->alive; });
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
        if (last->isEnemyReeling) {
            ++trips.skipped;
        } else {
            ++trips.checked;
            check(*battle);
        }
    }
    const UserData& player = *UserData::getInstance();
    last = Sight{.screen = battle,
                 .record = player.recordToSave(),
                 .dungeonCost = player.getDungeonCost(),
                 .isInDungeon = isInDungeon(),
                 .dungeonTimeLeft = dungeonTimeLeft(),
                 .isEnemyReeling = isReeling(*battle)};
}

void TripCheck::check(const BattleScene& battle) const {
    const Sight& before = *last;
    const Way way = wayTaken(before.wayOut, before.isInDungeon);
    const SaveRecord after = UserData::getInstance()->recordToSave();

    SaveRecord given = before.record;
    if (after.tutorialStep == kTutorialOver && given.tutorialStep >= kTutorialEquip)
        given.tutorialStep = kTutorialOver;
    given.bestStage = std::max(given.bestStage, after.stage);
    // It sends the dragons out again, and each counts as a flyer sent.
    UserData::addAchieveValueTo(given.achieve[kAchieveFlyersSent], kAchieveFlyersSent, dragonsSentOut(battle));
    if (way == Way::IntoDungeon)
        given.crystal -= before.dungeonCost;
    if (way == Way::Rebirth) {
        given.crystal = std::max(given.crystal, after.crystal);
        takeRebirthResets(given, after);
    }
    std::vector<std::string> faults = unearned(before.record, given, after);

    std::optional<float> clock;
    if (way == Way::IntoDungeon)
        clock = static_cast<float>(kHour);
    else if (way == Way::Title && before.isInDungeon)
        clock = before.dungeonTimeLeft;
    if (clock && !isInDungeon())
        faults.push_back(fmt::format("the dungeon is over with {:.1f} s left", *clock));
    else if (clock && std::abs(dungeonTimeLeft() - *clock) > kClockAllowance)
        faults.push_back(fmt::format("the dungeon's clock reads {:.1f} s, not {:.1f} s", dungeonTimeLeft(), *clock));

    if (!faults.empty())
        throw std::runtime_error(fmt::format("on the way {} at {:.2f} s, {}",
                                             kWayNames.at(static_cast<std::size_t>(way)), session.time(),
                                             fmt::join(faults, ", ")));
}

} // namespace drive
