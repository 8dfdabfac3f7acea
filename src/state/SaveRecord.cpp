#include "state/SaveRecord.h"

#include "engine/core/Saturate.h"
#include "state/Achievements.h"
#include "state/AwayPay.h"
#include "state/LocalTime.h"
#include "state/SaveCipher.h"
#include "state/SaveLayoutForTests.h"
#include "state/Tables.h"
#include "state/TextIds.h"
#include "state/UnitKinds.h"
#include "state/UserData.h"
#include "state/WordRange.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fmt/core.h>
#include <vector>

namespace game {

namespace {

constexpr std::size_t kWordSize = 4;
constexpr int kWordBits = 32;

// The words that every record holds, up to the dungeons cleared. Those laid out after them read as 0 in a record that
// ends before them, as in one saved before they were; the reserved words after all of them, and the trailer, are not
// checked. Deciphering keeps whole blocks of four words only, so a file of fewer than 372 words does not load, and one
// of 372 to 375 reads the first of the words after these, the low word of the war funds waiting.
constexpr std::size_t kLeastRecordWords = 371;
constexpr std::size_t kTrailerWord = 471;
constexpr int kTrailer = 2016;

constexpr int kTop = std::numeric_limits<int>::max();

// Whatever a word can hold: times by the server's clock, and a flag that only a 1 sets.
constexpr WordRange kAnyWord{};
// What play only adds to, or pays from what there is. Levels, stages, currencies and stock grow without bound; the
// game's sums stop at the largest word.
constexpr WordRange kCount{0, kTop};

constexpr WordRange only(int value) {
    return {value, value};
}

// A currency takes two words, its billions and the rest; it is whole and never below zero.
struct CurrencyWords {
    WordRange billions = kCount;
    WordRange rest{0, 999'999'999};
};
constexpr CurrencyWords kCurrency{};
constexpr double kBillion = 1e9;

// An amount kept to the last bit of its double, low word first, so that a fraction survives: from zero to `most`.
struct DoubleWords {
    double most;

    static constexpr WordRange low() { return kAnyWord; }
    // That of each double from 0 to `most`. Above `most`, the seconds that it pays for stop it (`unreachable`).
    constexpr WordRange high() const { return {0, static_cast<int>(std::bit_cast<std::uint64_t>(most) >> kWordBits)}; }
};

// The most that two days away pay, at the best worth of a kill.
constexpr DoubleWords kAwayFunds{mostAwayPay(kBestAwayFundsPerKill, kMostAwaySeconds)};
constexpr DoubleWords kAwayOrbs{mostAwayPay(kBestAwayOrbsPerKill, kMostAwaySeconds)};

// The first hero and the hammer are there from the start. Another hero is locked, ready to hire (0) or hired;
// upgrades and reward boxes raise them all. The rows after the heroes belong to nobody but the hammer.
constexpr WordRange unitLevels(int row) {
    if (row == 0 || row == kTapHammerRow)
        return {1, kTop};
    return row < kHeroCount ? WordRange{kLockedLevel, kTop} : only(kLockedLevel);
}

// A magic is locked, ready once its hero is hired (0), or bought (1).
constexpr WordRange magicLevels(int row) {
    return row < text::kMagicNames.count ? WordRange{kLockedLevel, 1} : only(kLockedLevel);
}

constexpr WordRange itemLevels(int row) {
    return row < kHeroCount ? kCount : only(0);
}

// The time away runs the first charges on without a limit; no row uses the others.
constexpr WordRange charges(int item) {
    return item < kChargesKeptWhileAway ? kCount : only(0);
}

// An achievement's value stops at its goal, and a claimed level passes the last goal once. Nothing advances the sealed
// goals, and the unused slots stay as a new game has them.
constexpr bool isAdvanced(int type) {
    return type < kAchievementCount && type != kAchieveSealedFirst && type != kAchieveSealedSecond;
}

WordRange achievementValues(int type) {
    if (!isAdvanced(type))
        return only(0);
    int goal = 0;
    for (int level = 0; level < kAchievementLevels; ++level)
        goal = std::max(goal, UserData::getAchieveGoalByLevel(type, level));
    return {0, goal};
}

constexpr WordRange achievementLevels(int type) {
    return isAdvanced(type) ? WordRange{0, kAchievementLevels} : only(0);
}

constexpr WordRange cubeLevels(int cube) {
    return cube < kCubeCount ? WordRange{0, kMaxCubeLevel} : only(0);
}

constexpr WordRange cubeFlags(int cube) {
    return cube < kCubeCount ? WordRange{0, 1} : only(0);
}

// Level, hit points and repair time of each dragon that a dungeon can give. A repair only counts down from where a fall
// set it.
constexpr WordRange dragonWords(int slot) {
    return slot < kDragonCount ? kCount : only(0);
}

constexpr WordRange dragonRepairs(int slot) {
    return slot < kDragonCount ? WordRange{0, kDragonRepairTime} : only(0);
}

// The layout of the file, stated once for writing, reading and the ranges alike: each word with what play can write
// there.
template <class Record, class Stream>
void transfer(Record& record, Stream& stream) {
    stream.field(record.warFunds, kCurrency);
    stream.field(record.orbs, kCurrency);
    stream.field(record.lastServerTime, kAnyWord);
    stream.field(record.hearts, {0, kMaxHearts});
    stream.field(record.blessTime, kCount); // The loader reads more than its most as its most.
    stream.field(record.airPlaneCount, kCount);
    stream.field(record.hammerTime, kCount);
    stream.field(record.stage, {1, kTop});
    stream.field(record.wave, {1, kBossWave});
    stream.field(record.ticketExpireDate, kAnyWord);
    stream.field(record.vipDays, kCount); // Those to come.
    stream.field(record.maxDPS, kCount);
    for (int row = 0; row < kRowCount; ++row) {
        stream.field(record.unitLevel[row], unitLevels(row));
        stream.field(record.magicLevel[row], magicLevels(row));
        for (auto& level : record.itemLevel[row])
            stream.field(level, itemLevels(row));
    }
    for (int item = 0; item < std::ssize(record.chargeCount); ++item)
        stream.field(record.chargeCount[item], charges(item));
    for (int type = 0; type < std::ssize(record.achieve); ++type) {
        stream.field(record.achieve[type].value, achievementValues(type));
        stream.field(record.achieve[type].level, achievementLevels(type));
    }
    stream.field(record.dps, kCount);
    stream.field(record.tutorialStep, {0, kTutorialOver});
    stream.field(record.bestStage, kCount); // 0 in a new game.
    stream.field(record.crystal, kCount);
    for (int cube = 0; cube < std::ssize(record.cubes); ++cube) {
        stream.field(record.cubes[cube].level, cubeLevels(cube));
        stream.field(record.cubes[cube].upgraded, cubeFlags(cube));
    }
    stream.field(record.rebirthCount, kCount);
    stream.field(record.removeAds, kAnyWord);
    for (int slot = 0; slot < std::ssize(record.dragons); ++slot) {
        auto& dragon = record.dragons[slot];
        stream.field(dragon.level, dragonWords(slot));
        stream.field(dragon.hp, dragonWords(slot));
        stream.field(dragon.repairTimer, dragonRepairs(slot));
    }
    stream.field(record.dungeonClearCount, kCount);
    // The reward for time away that waits to be taken; older saves hold zeros here.
    stream.field(record.awayFunds, kAwayFunds);
    stream.field(record.awayOrbs, kAwayOrbs);
    stream.field(record.awaySeconds, {0, kMostAwaySeconds});
}

struct Writer {
    std::string bytes;

    void word(int value) {
        for (std::size_t i = 0; i < kWordSize; ++i)
            bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
    }
    void field(const int& value, WordRange /*range*/) { word(value); }
    void field(const bool& flag, WordRange /*range*/) { word(flag ? 1 : 0); }
    void field(const double& amount, CurrencyWords /*ranges*/) {
        word(saturate(amount / kBillion));
        word(saturate(std::fmod(amount, kBillion)));
    }
    void field(const double& amount, DoubleWords /*ranges*/) {
        const auto bits = std::bit_cast<std::uint64_t>(amount);
        word(std::bit_cast<int>(static_cast<std::uint32_t>(bits)));
        word(std::bit_cast<int>(static_cast<std::uint32_t>(bits >> kWordBits)));
    }
};

// Checks each word against what the game can write there. The cipher has no check value, so a wrong key shows up here
// too.
struct Reader {
    std::string_view bytes;
    std::size_t index = 0;
    std::string fault; // The first word that play cannot have written, and what it holds.

    int word(WordRange range) {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < kWordSize && i < bytes.size(); ++i)
            bits |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
        bytes.remove_prefix(std::min(kWordSize, bytes.size()));
        const auto value = static_cast<int>(bits);
        if (fault.empty() && !range.holds(value))
            fault = fmt::format("word {} is {}, outside {} to {}", index, value, range.least, range.most);
        ++index;
        return value;
    }
    void field(int& value, WordRange range) { value = word(range); }
    void field(bool& flag, WordRange range) { flag = word(range) == 1; }
    void field(double& amount, CurrencyWords ranges) {
        amount = word(ranges.billions) * kBillion;
        amount += word(ranges.rest);
    }
    void field(double& amount, DoubleWords ranges) {
        const auto low = std::bit_cast<std::uint32_t>(word(ranges.low()));
        const auto high = std::bit_cast<std::uint32_t>(word(ranges.high()));
        amount = std::bit_cast<double>(std::uint64_t{high} << kWordBits | low);
    }
};

struct RangeList {
    std::vector<WordRange> ranges;

    template <class Value>
    void field(const Value& /*value*/, WordRange range) {
        ranges.push_back(range);
    }
    void field(const double& /*amount*/, CurrencyWords words) {
        ranges.push_back(words.billions);
        ranges.push_back(words.rest);
    }
    void field(const double& /*amount*/, DoubleWords words) {
        ranges.push_back(words.low());
        ranges.push_back(words.high());
    }
};

// What no play reaches although each word lies in its range, or empty. A level-up that would raise a hero past the
// tap hammer is refused, and reward boxes stop there too.
std::string unreachable(const SaveRecord& record) {
    const int hammer = record.unitLevel[kTapHammerRow];
    for (int row = 0; row < kHeroCount; ++row) {
        if (record.unitLevel[row] > hammer)
            return fmt::format("hero {} is at level {}, above the hammer's {}", row + 1, record.unitLevel[row], hammer);
    }
    // An amount waiting grows only with the seconds away that it pays for.
    return awayOverpaid(record);
}

// The record, or nothing; then `fault`, when given, says what play cannot have written, if it knows.
std::optional<SaveRecord> readRecord(std::string_view bytes, std::string* fault) {
    if (bytes.size() < kLeastRecordWords * kWordSize)
        return std::nullopt;

    SaveRecord record;
    Reader reader{bytes};
    transfer(record, reader);
    const std::string found = reader.fault.empty() ? unreachable(record) : reader.fault;
    if (!found.empty()) {
        if (fault)
            *fault = found;
        return std::nullopt;
    }

    record.blessTime = std::min(record.blessTime, kMaxBlessTime);
    record.bestStage = std::max(record.bestStage, record.stage);
    return record;
}

std::optional<std::string> decipher(std::string_view bytes, std::string_view keyText) {
    // What follows the last whole block cannot be deciphered, so it does not count.
    bytes.remove_suffix(bytes.size() % SaveCipher::kBlockSize);
    return SaveCipher(keyText).decodebinary(bytes);
}

} // namespace

std::span<const WordRange> checkedWordRangesForTests() {
    static const std::vector<WordRange> ranges = [] {
        const SaveRecord record;
        RangeList list;
        transfer(record, list);
        return list.ranges;
    }();
    return ranges;
}

std::string encodeRecord(const SaveRecord& record) {
    Writer writer;
    transfer(record, writer);
    writer.bytes.resize(kTrailerWord * kWordSize, '\0');
    writer.word(kTrailer);
    return writer.bytes;
}

std::optional<SaveRecord> decodeRecord(std::string_view bytes) {
    return readRecord(bytes, nullptr);
}

std::optional<SaveRecord> decodeSaveFile(std::string_view bytes, std::string_view keyText) {
    const std::optional<std::string> plain = decipher(bytes, keyText);
    return plain ? decodeRecord(*plain) : std::nullopt;
}

std::string saveFileFault(std::string_view bytes, std::string_view keyText) {
    std::string fault;
    if (const std::optional<std::string> plain = decipher(bytes, keyText))
        readRecord(*plain, &fault);
    return fault;
}

std::string recordFault(const SaveRecord& record) {
    std::string fault;
    readRecord(encodeRecord(record), &fault);
    return fault;
}

} // namespace game
