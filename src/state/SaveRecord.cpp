#include "state/SaveRecord.h"

#include "engine/core/Saturate.h"
#include "state/SaveCipher.h"
#include "state/SaveRanges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/core.h>

namespace game {

namespace {

constexpr std::size_t kWordSize = 4;
constexpr std::size_t kReservedWords = 100;
constexpr int kTrailer = 2016;

// A currency takes two words: its billions and the rest.
constexpr double kBillion = 1e9;

// The layout of the file, stated once for writing and reading alike.
template <class Record, class Stream>
void transfer(Record& record, Stream& stream) {
    const auto fields = [&](auto&... each) { (stream.field(each), ...); };

    fields(record.warFunds, record.orbs, record.lastServerTime, record.hearts, record.blessTime);
    fields(record.airPlaneCount, record.hammerTime, record.stage, record.wave);
    fields(record.ticketExpireDate, record.vipDays, record.maxDPS);
    for (int row = 0; row < kRowCount; ++row) {
        auto& items = record.itemLevel[row];
        fields(record.unitLevel[row], record.magicLevel[row], items[kHeadSlot], items[kBodySlot], items[kWeaponSlot]);
    }
    for (auto& charge : record.chargeCount)
        fields(charge);
    for (auto& achievement : record.achieve)
        fields(achievement.value, achievement.level);
    fields(record.dps, record.tutorialStep, record.bestStage, record.crystal);
    for (auto& cube : record.cubes)
        fields(cube.level, cube.upgraded);
    fields(record.rebirthCount, record.removeAds);
    for (auto& dragon : record.dragons)
        fields(dragon.level, dragon.hp, dragon.repairTimer);
    fields(record.dungeonClearCount);
}

struct Writer {
    std::string bytes;

    void field(int word) {
        for (std::size_t i = 0; i < kWordSize; ++i)
            bytes += static_cast<char>(static_cast<std::uint32_t>(word) >> (8 * i));
    }
    void field(bool flag) { field(flag ? 1 : 0); }
    void field(double amount) {
        field(saturate(amount / kBillion));
        field(saturate(std::fmod(amount, kBillion)));
    }
};

// Checks each word against what the game can write there. The cipher has no check value, so a wrong key shows up here
// too.
struct Reader {
    std::string_view bytes;
    std::size_t index = 0;
    std::optional<std::size_t> firstOutside; // The first word that play cannot have written, and what it holds.
    int outsideWord = 0;

    int next() {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < kWordSize; ++i)
            bits |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
        bytes.remove_prefix(kWordSize);
        const auto word = static_cast<int>(bits);
        if (!firstOutside && !savedWordRanges().at(index).holds(word)) {
            firstOutside = index;
            outsideWord = word;
        }
        ++index;
        return word;
    }

    void field(int& word) { word = next(); }
    void field(bool& flag) { flag = next() == 1; }
    void field(double& amount) {
        amount = next() * kBillion;
        amount += next();
    }
};

// The record, or nothing; then `fault`, when given, says which word was out of its range, if one was.
std::optional<SaveRecord> readRecord(std::string_view bytes, std::string* fault) {
    if (bytes.size() < kCheckedWords * kWordSize)
        return std::nullopt;

    SaveRecord record;
    Reader reader{bytes};
    transfer(record, reader);
    if (reader.firstOutside) {
        if (fault) {
            const WordRange range = savedWordRanges()[*reader.firstOutside];
            *fault = fmt::format("word {} is {}, outside {} to {}", *reader.firstOutside, reader.outsideWord,
                                 range.least, range.most);
        }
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

std::string encodeRecord(const SaveRecord& record) {
    Writer writer;
    transfer(record, writer);
    writer.bytes.append(kReservedWords * kWordSize, '\0');
    writer.field(kTrailer);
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

} // namespace game
