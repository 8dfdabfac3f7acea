#include "platform/DesktopDevice.h"

#include "platform/Owned.h"

#include <SDL.h>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fmt/core.h>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

std::string consoleLine(std::string_view line) {
    return fmt::format("bramblemoor: {}\n", line);
}

// The desktop's opener may wait as long as the browser that it starts, and one that finds no browser complains at
// length. So a shell runs it in the background with its output going nowhere, and writes the game's own line should
// it fail; the shell that starts it ends at once. The address and the line are its arguments, never its script.
constexpr const char* kOpenInBackground = R"({ xdg-open "$1" </dev/null >/dev/null 2>&1 || printf %s "$2" >&2; } &)";

// Why the opener could not be started, or nothing.
std::optional<std::string> startOpener(const std::string& url, const std::string& failureLine) {
    const char* arguments[] = {"sh", "-c", kOpenInBackground, "sh", url.c_str(), failureLine.c_str(), nullptr};
    pid_t shell = 0;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the arguments are only read, as POSIX promises.
    const int error = ::posix_spawn(&shell, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(arguments), environ);
    if (error != 0)
        return std::strerror(error);
    while (::waitpid(shell, nullptr, 0) < 0 && errno == EINTR) {
    }
    return std::nullopt;
}

} // namespace

std::string DesktopDevice::language() {
    const Owned<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
    return preferred && preferred->language ? preferred->language : "en";
}

std::int64_t DesktopDevice::now() {
    return std::time(nullptr);
}

void DesktopDevice::openUrl(std::string_view url) {
    if (const auto error = startOpener(std::string(url), consoleLine(fmt::format("no browser could open {}", url))))
        engine::logger().error(fmt::format("cannot open {}: {}", url, *error));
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
    std::fputs(consoleLine(line).c_str(), stderr);
}

void ConsoleLog::missing(std::string_view what) {
    error(fmt::format("missing from the assets: {}", what));
}

} // namespace platform
