#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace desktop {

// The player's folders in a scratch home, and a display that is there or not.
class Environment {
public:
    explicit Environment(const std::filesystem::path& home) {
        set("XDG_DATA_HOME", (home / "data").c_str());
        set("XDG_CONFIG_HOME", (home / "config").c_str());
        set("SDL_AUDIODRIVER", "dummy");
        unset("DISPLAY");
        unset("WAYLAND_DISPLAY");
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    void withDisplay(bool shown) { set("SDL_VIDEODRIVER", shown ? "offscreen" : "x11"); }

private:
    void keep(const char* name) {
        const char* value = std::getenv(name);
        saved.try_emplace(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    void set(const char* name, const char* value) {
        keep(name);
        setenv(name, value, 1);
    }
    void unset(const char* name) {
        keep(name);
        unsetenv(name);
    }

    std::map<std::string, std::optional<std::string>> saved;
};

} // namespace desktop
