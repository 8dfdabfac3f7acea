#include "desktop/Start.h"

#include "app/EntryHook.h"
#include "desktop/CommandLine.h"
#include "engine/Engine.h"
#include "engine/host/Log.h"
#include "platform/CurlHttpClient.h"
#include "platform/DataFolderLock.h"
#include "platform/DesktopDevice.h"
#include "platform/DesktopFiles.h"
#include "platform/DesktopFolders.h"
#include "platform/DesktopJava.h"
#include "platform/DesktopWindow.h"
#include "platform/FreeTypeFonts.h"
#include "platform/PngDecoder.h"
#include "platform/SdlAudio.h"
#include "state/FileOperation.h"
#include "state/GameConfig.h"
#include "timeserver/TimeServer.h"

#include <fmt/core.h>
#include <optional>

namespace desktop {

namespace {

// The defaults among the assets, overridden by the player's own file, overridden by the options.
game::GameConfig readConfig(const Options& options) {
    game::GameConfig config = game::defaultConfig();
    if (const std::filesystem::path folder = platform::configFolder(); !folder.empty()) {
        const std::string path = folder / game::kConfigFile;
        const engine::FileContent file = engine::files().read(path, game::kLargestConfigFile);
        if (file.status == engine::FileContent::Status::Unreadable)
            throw std::runtime_error("cannot read " + path + ": " + file.error);
        if (file.status == engine::FileContent::Status::Read) {
            // An address on the command line stands in for the file's, so a bad one there is no matter.
            const std::optional<std::string> passedOver = game::overlayConfig(config, file.bytes, path);
            if (passedOver && !options.server)
                engine::logger().error(*passedOver);
        }
    }
    if (options.server)
        config.serverAddress = *options.server;
    return config;
}

void play(const Options& options, engine::Log& log) {
    // Before the window, so that a game that cannot save, or a second one on the folder, opens nothing.
    const std::filesystem::path dataFolder =
        options.dataFolder ? std::filesystem::absolute(*options.dataFolder) : platform::defaultDataFolder();
    const platform::DataFolderLock lock(dataFolder, game::FileOperation::kReplacedFiles, log);

    platform::DesktopFiles files(platform::assetFolder(), dataFolder);
    platform::DesktopWindow window(options.size);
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
    // A mistake on the command line is told where it was typed. The box is for a player who started the game from the
    // desktop, who sees no terminal.
    Request request;
    try {
        request = readCommandLine(std::span(argv, static_cast<std::size_t>(argc)).subspan(1));
    } catch (const std::runtime_error& mistake) {
        log.error(mistake.what());
        return EXIT_FAILURE;
    }
    if (request.printed) {
        fmt::print("{}", *request.printed);
        return EXIT_SUCCESS;
    }

    try {
        play(request.options, log);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        log.error(failure.what());
        showFailure(failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace desktop
