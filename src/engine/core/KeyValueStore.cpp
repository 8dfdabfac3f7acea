#include "engine/core/KeyValueStore.h"

#include "engine/core/Json.h"
#include "engine/core/Saturate.h"
#include "engine/host/Files.h"
#include "engine/host/Log.h"

#include <cmath>
#include <fmt/core.h>
#include <optional>
#include <rapidjson/prettywriter.h>
#include <utility>

namespace engine {

namespace {

// The store is a few switches and numbers, so a file larger than this is not one.
constexpr std::size_t kLargestStore = 1 << 20;

std::string storePath() {
    return fmt::format("{}/{}", files().dataFolder(), KeyValueStore::kFileName);
}

bool isInt(double number) {
    return static_cast<double>(saturate(number)) == number;
}

} // namespace

KeyValueStore::KeyValueStore() {
    const FileContent file = files().read(storePath(), kLargestStore);
    if (file.status == FileContent::Status::Missing)
        return;
    if (file.status == FileContent::Status::Unreadable) {
        logger().error(fmt::format("cannot read {}: {}; using the default settings", storePath(), file.error));
        return;
    }

    rapidjson::Document document;
    std::string problem = json::parse(document, file.bytes);
    if (problem.empty() && !document.IsObject())
        problem = "it is not an object";
    if (!problem.empty()) {
        setAside(problem);
        return;
    }
    for (const auto& member : std::as_const(document).GetObject()) {
        if (member.value.IsBool())
            values[member.name.GetString()] = member.value.GetBool();
        else if (member.value.IsNumber() && std::isfinite(member.value.GetDouble()))
            values[member.name.GetString()] = member.value.GetDouble();
    }
}

void KeyValueStore::setAside(std::string_view problem) {
    // The player may have edited the file by hand, so their lines are kept for them to mend, as a damaged save is.
    const std::optional<std::string> keptAs = files().moveAside(storePath());
    fileProtected = !keptAs;
    const std::string outcome = keptAs ? fmt::format("it is kept as {}, and the default settings are used", *keptAs)
                                       : "it cannot be moved aside, so the default settings are used and not saved";
    logger().error(fmt::format("cannot read {}: {}; {}", storePath(), problem, outcome));
}

template <class T>
const T* KeyValueStore::find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    const auto* value = find<bool>(key);
    return value ? *value : fallback;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    const auto* value = find<double>(key);
    return value && isInt(*value) ? saturate(*value) : fallback;
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
    const auto* value = find<double>(key);
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

void KeyValueStore::set(std::string_view key, Value value) {
    values.insert_or_assign(std::string(key), value);
    write();
}

void KeyValueStore::write() const {
    if (fileProtected)
        return;
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(text);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.c_str());
        const auto* number = std::get_if<double>(&value);
        if (!number)
            writer.Bool(std::get<bool>(value));
        else if (isInt(*number))
            writer.Int(saturate(*number));
        else if (std::isfinite(*number))
            writer.Double(*number);
        else
            writer.Null();
    }
    writer.EndObject();
    text.Put('\n');

    const FileOutcome outcome = files().replace(storePath(), text.GetString());
    if (!outcome.ok)
        logger().error(fmt::format("cannot write {}: {}", storePath(), outcome.error));
}

} // namespace engine
