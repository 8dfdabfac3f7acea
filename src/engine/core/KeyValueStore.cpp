#include "engine/core/KeyValueStore.h"

#include "engine/core/Json.h"
#include "engine/core/Saturate.h"
#include "engine/host/Files.h"
#include "engine/host/Log.h"

#include <cmath>
#include <fmt/format.h>
#include <rapidjson/prettywriter.h>
#include <utility>
#include <vector>

namespace engine {

namespace {

// The store is a few switches and numbers, so a file larger than this is not one.
constexpr std::size_t kLargestStore = 1 << 20;

// A value shown in a line of the log is cut short after this many bytes.
constexpr std::size_t kLongestShownValue = 40;

std::string storePath() {
    return fmt::format("{}/{}", files().dataFolder(), KeyValueStore::kFileName);
}

bool isInt(double number) {
    return static_cast<double>(saturate(number)) == number;
}

std::size_t skipSpace(std::string_view text, std::size_t at) {
    return text.find_first_not_of(" \t\r\n", at);
}

// From the opening quote to past the closing one.
std::size_t skipString(std::string_view text, std::size_t at) {
    for (++at; text[at] != '"'; ++at)
        at += text[at] == '\\' ? 1 : 0;
    return at + 1;
}

// Past the value that starts at `at`.
std::size_t skipValue(std::string_view text, std::size_t at) {
    if (text[at] == '"')
        return skipString(text, at);
    if (text[at] != '[' && text[at] != '{')
        return text.find_first_of(",}] \t\r\n", at); // A number, true, false or null.
    for (int depth = 0;;) {
        const char c = text[at];
        if (c == '"') {
            at = skipString(text, at);
            continue;
        }
        ++at;
        if (c == '[' || c == '{')
            ++depth;
        else if ((c == ']' || c == '}') && --depth == 0)
            return at;
    }
}

// The text of each member's value, in their order, in a text that holds one well-formed JSON object. A loop rather
// than a walk of the parsed document, which would recurse as deep as the file nests.
std::vector<std::string_view> memberValues(std::string_view object) {
    std::vector<std::string_view> found;
    for (std::size_t at = skipSpace(object, skipSpace(object, 0) + 1); object[at] != '}';) {
        const std::size_t start = skipSpace(object, skipSpace(object, skipString(object, at)) + 1); // Past the colon.
        at = skipValue(object, start);
        found.push_back(object.substr(start, at - start));
        at = skipSpace(object, at);
        at = skipSpace(object, object[at] == ',' ? at + 1 : at);
    }
    return found;
}

// A value as the file gave it, on one line and cut short, for a line of the log. Outside its texts, where a line break
// would be escaped, well-formed JSON breaks lines only as white space.
std::string shown(std::string_view json) {
    std::string text(json);
    if (std::size_t cut = kLongestShownValue; json.size() > cut) {
        while (cut > 0 && (static_cast<unsigned char>(json[cut]) & 0xC0U) == 0x80U)
            --cut; // Not half a character.
        text = fmt::format("{}...", json.substr(0, cut));
    }
    for (char& c : text)
        c = c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
    return text;
}

} // namespace

KeyValueStore::KeyValueStore() {
    FileContent file = files().read(storePath(), kLargestStore);
    if (file.status == FileContent::Status::Missing)
        return;
    if (file.status == FileContent::Status::Unreadable) {
        logger().error(fmt::format("cannot read {}: {}; using the default settings", storePath(), file.error));
        return;
    }

    const std::string& bytes = readBytes.emplace(std::move(file.bytes));
    rapidjson::Document document;
    std::string problem = json::parse(document, bytes);
    if (problem.empty() && !document.IsObject())
        problem = "it is not an object";
    if (!problem.empty()) {
        setAside(problem, "the default settings");
        return;
    }
    const std::vector<std::string_view> texts = memberValues(bytes);
    for (std::size_t i = 0; const auto& member : std::as_const(document).GetObject()) {
        const rapidjson::Value& value = member.value;
        Entry entry{.value = Other{value.GetType()}, .asRead = std::string(texts.at(i++))};
        if (value.IsBool())
            entry.value = value.GetBool();
        else if (value.IsNumber())
            entry.value = value.GetDouble();
        values.insert_or_assign(member.name.GetString(), std::move(entry));
    }
}

void KeyValueStore::setAside(std::string_view problem, std::string_view used) {
    // The player may have edited the file by hand, so their lines are kept for them to mend, as a damaged save is: the
    // file as it was read, which the store puts back first if it has written since, and only once.
    if (readBytes) {
        const bool asRead = !written || files().replace(storePath(), *readBytes).ok;
        keptAs = asRead ? files().moveAside(storePath()) : std::nullopt;
        fileProtected = !keptAs;
        readBytes.reset();
    }
    const std::string outcome = keptAs ? fmt::format("it is kept as {}, and {} are used", *keptAs, used)
                                       : fmt::format("it cannot be moved aside, so {} are used and not saved", used);
    logger().error(fmt::format("cannot read {}: {}; {}", storePath(), problem, outcome));
}

const KeyValueStore::Value* KeyValueStore::find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second.value;
}

void KeyValueStore::refuse(std::string_view key, std::string_view takes) {
    const auto entry = values.find(key);
    if (entry->second.asRead.empty())
        return;
    const std::string problem = fmt::format("{:?} takes {}, not {}", key, takes, shown(entry->second.asRead));
    values.erase(entry);
    setAside(problem, "the values that read");
    write();
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) {
    const Value* value = find(key);
    if (const bool* flag = value ? std::get_if<bool>(value) : nullptr)
        return *flag;
    if (value)
        refuse(key, "true or false");
    return fallback;
}

int KeyValueStore::getInt(std::string_view key, int fallback) {
    const Value* value = find(key);
    const double* number = value ? std::get_if<double>(value) : nullptr;
    if (number && isInt(*number))
        return saturate(*number);
    // A whole number beyond an int is one out of range, as a volume above 1 is, which is for the caller to mind.
    if (value && !(number && *number == std::trunc(*number)))
        refuse(key, "a whole number");
    return fallback;
}

float KeyValueStore::getFloat(std::string_view key, float fallback) {
    const Value* value = find(key);
    const double* number = value ? std::get_if<double>(value) : nullptr;
    if (number && std::abs(*number) <= std::numeric_limits<float>::max())
        return static_cast<float>(*number);
    if (value && !number)
        refuse(key, "a number");
    return fallback;
}

void KeyValueStore::set(std::string_view key, Value value) {
    values.insert_or_assign(std::string(key), Entry{.value = value});
    write();
}

void KeyValueStore::write() {
    if (fileProtected)
        return;
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(text);
    writer.StartObject();
    for (const auto& [key, entry] : values) {
        writer.Key(key.c_str());
        if (const auto* other = std::get_if<Other>(&entry.value)) {
            // Kept as the player wrote it until it is read, so that what it should have been can be told then.
            writer.RawValue(entry.asRead.data(), entry.asRead.size(), other->type);
            continue;
        }
        const auto* number = std::get_if<double>(&entry.value);
        if (!number)
            writer.Bool(std::get<bool>(entry.value));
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
    written = written || outcome.ok;
}

} // namespace engine
