#include "desktop/Start.h"

#include "app/EntryHook.h"
#include "engine/Engine.h"
#include "platform/CurlHttpClient.h"
#include "platform/DataFolderLock.h"
#include "platform/DesktopDevice.h"
#include "platform/DesktopFiles.h"
#include "platform/DesktopFolders.h"
#include "platform/DesktopJava.h"
#include "platform/DesktopWindow.h"
#include "platform/FrameSize.h"
#include "platform/FreeTypeFonts.h"
#include "platform/PngDecoder.h"
#include "platform/SdlAudio.h"
#include "state/FileOperation.h"
#include "state/GameConfig.h"
#include "timeserver/TimeServer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <optional>

namespace desktop {

namespace {

struct Options {
    std::optional<std::string> dataFolder;
    std::string server;
    std::string size;
};

// The defaults among the assets, overridden by the player's own file, overridden by the options.
game::GameConfig readConfig(const Options& options) {
    game::GameConfig config = game::defaultConfig();
    if (const std::filesystem::path folder = platform::configFolder(); !folder.empty()) {
        const std::string path = folder / game::kConfigFile;
        const engine::FileContent file = engine::files().read(path, game::kLargestConfigFile);
        if (file.status == engine::FileContent::Status::Unreadable)
            throw std::runtime_error("cannot read " + path + ": " + file.error);
        if (file.status == engine::FileContent::Status::Read)
            game::overlayConfig(config, file.bytes, path);
    }
    if (!options.server.empty())
        config.serverAddress = options.server;
    return config;
}

// An empty name is no folder, and is refused with the others that cannot be used rather than taken for the default.
std::filesystem::path chosenDataFolder(const Options& options) {
    if (!options.dataFolder)
        return platform::defaultDataFolder();
    return options.dataFolder->empty() ? std::filesystem::path() : std::filesystem::absolute(*options.dataFolder);
}

void play(const Options& options, const std::optional<engine::Size>& size, engine::Log& log) {
    // Before the window, so that a game that cannot save, or a second one on the folder, opens nothing.
    const std::filesystem::path dataFolder = chosenDataFolder(options);
    const platform::DataFolderLock lock(dataFolder, game::FileOperation::kReplacedFiles, log);

    platform::DesktopFiles files(platform::assetFolder(), dataFolder);
    platform::DesktopWindow window(size);
    platform::SdlAudio audio(files);
    platform::DesktopDevice device;
    platform::DesktopJava java(device);
    platform::FreeTypeFonts fonts;
    platform::PngDecoder images;
    platform::CurlHttpClient http;
    const engine::Engine running({audio, device, window, files, fonts, http, images, java, log});

    game::gameConfig() = readConfig(options);
    std::optional<timeserver::TimeServer> ownServer;
    if (game::gameConfig().serverAddress.empty())
        game::gameConfig().serverAddress = ownServer.emplace().address();

    const std::unique_ptr<engine::Application> application = game::createApplication();
    if (!application->launch())
        throw std::runtime_error("the game could not start");
    window.run(*application);
}

} // namespace

int start(int argc, const char* const* argv, engine::Log& log, const ShowFailure& showFailure) {
    Options options;
    std::optional<engine::Size> size;
    // A mistake on the command line is told where it was typed. The box is for a player who started the game from the
    // desktop, who sees no terminal.
    try {
        CLI::App commandLine("Bramblemoor: tap, hire heroes, win dragons and be reborn.", "bramblemoor");
        commandLine.set_version_flag("--version", "Bramblemoor " BRAMBLEMOOR_VERSION);
        commandLine.add_option("--data-dir", options.dataFolder, "Where the save and the settings are kept")
            ->type_name("DIR");
        commandLine.add_option("--server", options.server, "A time server to use instead of the game's own")
            ->type_name("URL");
        commandLine.add_option("--size", options.size, "The window's size, such as 720x1280")->type_name("WxH");
        try {
            commandLine.parse(argc, argv);
        } catch (const CLI::Success& helpOrVersion) {
            return commandLine.exit(helpOrVersion);
        } catch (const CLI::ParseError& mistake) {
            throw std::runtime_error(fmt::format("{}; --help lists the options", mistake.what()));
        }
        if (!options.size.empty())
            size = platform::parseFrameSize(options.size);
    } catch (const std::exception& mistake) {
        log.error(mistake.what());
        return EXIT_FAILURE;
    }

    try {
        play(options, size, log);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        log.error(failure.what());
        showFailure(failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace desktop
