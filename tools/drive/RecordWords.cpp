#include "drive/RecordWords.h"

#include "drive/PlayerFields.h"

#include <fmt/format.h>

namespace drive {

using namespace game;

namespace {

constexpr std::size_t kWordSize = 4;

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

} // namespace

std::vector<std::string> differingFields(const SaveRecord& one, const SaveRecord& other) {
    const std::string expected = encodeRecord(one);
    const std::string found = encodeRecord(other);
    std::vector<std::string> fields;
    for (std::size_t word = 0; word < expected.size() / kWordSize; ++word) {
        if (!wordDiffers(expected, found, word))
            continue;
        const std::string& path = wordPaths().at(word);
        if (path.empty())
            fields.push_back(fmt::format("word {} of the save", word));
        else if (fields.empty() || fields.back() != path)
            fields.push_back(path);
    }
    return fields;
}

std::optional<double> valueAt(SaveRecord record, std::string_view path) {
    std::optional<double> value;
    auto read = [&](const std::string& fieldPath, const auto& field) {
        if (fieldPath == path)
            value = static_cast<double>(field);
    };
    forEachNumber(record, read);
    return value;
}

} // namespace drive
