#include "platform/DesktopDevice.h"

#include "platform/Owned.h"

#include <SDL.h>
#include <ctime>
#include <fmt/core.h>

namespace platform {

std::string DesktopDevice::language() {
    const Owned<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
    return preferred && preferred->language ? preferred->language : "en";
}

std::int64_t DesktopDevice::now() {
    return std::time(nullptr);
}

void DesktopDevice::openUrl(std::string_view url) {
    if (SDL_OpenURL(std::string(url).c_str()) != 0)
        engine::logger().error(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

void DesktopDevice::keepScreenOn(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void ConsoleLog::debug(std::string_view tag, std::string_view line) {
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", fmt::format("{}: {}", tag, line).c_str());
}

void ConsoleLog::error(std::string_view line) {
    std::fputs(fmt::format("bramblemoor: {}\n", line).c_str(), stderr);
}

void ConsoleLog::missing(std::string_view what) {
    error(fmt::format("missing from the assets: {}", what));
}

} // namespace platform
