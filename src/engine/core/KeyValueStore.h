#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The stored settings: "settings.json" in the data folder, a flat JSON object that is rewritten whole on every change.
// A key that is absent, or holds a value of another type, reads as the fallback. A file that is not such an object is
// moved aside, as `settings.json.damaged-1`, and the defaults are used.
class KeyValueStore {
public:
    static constexpr std::string_view kFileName = "settings.json";

    KeyValueStore();

    bool has(std::string_view key) const { return values.contains(key); }
    bool getBool(std::string_view key, bool fallback) const;
    int getInt(std::string_view key, int fallback) const;
    float getFloat(std::string_view key, float fallback) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, static_cast<double>(value)); }
    void setFloat(std::string_view key, float value) { set(key, static_cast<double>(value)); }

private:
    using Value = std::variant<bool, double>;

    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    void write() const;
    void setAside(std::string_view problem);

    std::map<std::string, Value, std::less<>> values;
    bool fileProtected = false; // A broken file could not be moved aside, so it must not be written over.
};

KeyValueStore& settings();

} // namespace engine
