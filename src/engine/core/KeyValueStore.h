#pragma once

#include <map>
#include <optional>
#include <rapidjson/rapidjson.h>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The stored settings: "settings.json" in the data folder, a flat JSON object that is rewritten whole on every change.
// A key that is absent reads as the fallback. A file that is not such an object is moved aside, as
// `settings.json.damaged-1`, and the defaults are used.
//
// Only a getter knows the type of its key, so a value of another type that the player wrote is found when it is read:
// then the file as it was read is moved aside in the same way, the player is told the key and what it takes, and the
// key reads as the fallback while the others keep their values. Until it is read, such a value is written back as the
// file had it, so that no write loses it unsaid.
class KeyValueStore {
public:
    static constexpr std::string_view kFileName = "settings.json";

    KeyValueStore();

    bool has(std::string_view key) const { return values.contains(key); }
    bool getBool(std::string_view key, bool fallback);
    int getInt(std::string_view key, int fallback);
    float getFloat(std::string_view key, float fallback);

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, static_cast<double>(value)); }
    void setFloat(std::string_view key, float value) { set(key, static_cast<double>(value)); }

private:
    // A value that no getter takes, such as a text.
    struct Other {
        rapidjson::Type type;
    };
    using Value = std::variant<bool, double, Other>;
    struct Entry {
        Value value;
        std::string asRead; // The JSON that the file gave for it; empty for a value that the game set.
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    const Value* find(std::string_view key) const;
    // For a value of another type than its getter's. A slip of the game's own reads as the fallback; the player's is
    // told, and gives way to the fallback for good.
    void refuse(std::string_view key, std::string_view takes);
    void set(std::string_view key, Value value);
    void write();
    void setAside(std::string_view problem, std::string_view used);

    Entries values;
    std::optional<std::string> readBytes; // The file as it was read, until it is kept aside.
    bool written = false;                 // Since the file was read.
    std::optional<std::string> keptAs;
    bool fileProtected = false; // A broken file could not be moved aside, so it must not be written over.
};

KeyValueStore& settings();

} // namespace engine
