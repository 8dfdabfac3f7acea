/*
 * Composes the asset, save and settings folders from the program's own location and the user's
 * environment. The asset search asks the disk which candidate is a folder, while the two user
 * folders are put together as paths alone, so a returned one need not exist yet.
 */
#include "platform/DesktopFolders.h"

#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// The desktop's convention is to ignore a variable that is not an absolute path.
fs::path userFolder(const char* variable, const char* fallbackInHome) {
    if (const fs::path base = fromEnvironment(variable); base.is_absolute())
        return base / "bramblemoor";
    // Without HOME the empty path is passed on: defaultDataFolder turns it into an error, and
    // configFolder returns it.
    const fs::path home = fromEnvironment("HOME");
    return home.empty() ? home : home / fallbackInHome / "bramblemoor";
}

} // namespace

fs::path assetFolder() {
    // A program at /opt/game/bin/play has the prefix /opt/game, which gives
    // /opt/game/share/bramblemoor and then /opt/game/assets.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = prefix / "share" / "bramblemoor";
    const fs::path built = prefix / "assets";
    for (const fs::path& candidate : {installed, built}) {
        if (fs::is_directory(candidate))
            return candidate;
    }
    throw std::runtime_error("cannot find the assets in " + installed.string() + " or " + built.string());
}

fs::path defaultDataFolder() {
    fs::path folder = userFolder("XDG_DATA_HOME", ".local/share");
    if (folder.empty())
        throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
    return folder;
}

fs::path configFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

} // namespace platform
