/*
 * Turns the command line into session options, then runs one script in one session, from a file or
 * standard input. A mistake in the options ends the program before any session exists. A
 * std::exception thrown after that is written to standard error and becomes EXIT_FAILURE.
 */
#include "drive/Script.h"
#include "platform/FrameSize.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <iostream>

int main(int argc, char** argv) {
    try {
        drive::SessionOptions options;
        std::string size = "720x1280";
        std::string scriptFile;
        bool strict = false;

        CLI::App commandLine("Plays Bramblemoor from a script, on a virtual clock and with no display.");
        // Only options added after this line inherit the setting, which puts each variable's
        // starting value in the help text.
        commandLine.option_defaults()->always_capture_default();
        commandLine.add_option("script", scriptFile, "The script; - reads standard input")->required();
        commandLine.add_option("--data-dir", options.dataFolder, "The data folder, instead of a temporary one");
        // The parser tells a mistake in it, as in the driver's other options.
        commandLine.add_option("--size", size, "The frame size")
            ->check(CLI::Validator(
                [](const std::string& text) {
                    // For the parser an empty string means valid, and any other is the error
                    // message.
                    return platform::frameSizeFrom(text)
                               ? ""
                               : fmt::format("{} is not WxH, each side from {} to {}", text,
                                             platform::kSmallestFrameSide, platform::kLargestFrameSide);
                },
                "WxH"));
        commandLine.add_option("--seed", options.seed, "The seed of all randomness");
        commandLine.add_option("--clock", options.clock, "The local time at the start");
        commandLine.add_option("--server", options.server, "A game server to use instead of the embedded one");
        commandLine.add_flag("--strict", strict, "Fail when the game quits before the script's last line");
        CLI11_PARSE(commandLine, argc, argv);
        // The check has passed any size that was given, but it does not run on the default, which
        // must stay valid for this dereference.
        options.frameSize = *platform::frameSizeFrom(size);

        drive::Session session(options);
        drive::Script script(session, strict);
        if (scriptFile == "-")
            script.run(std::cin, "standard input");
        else
            script.runFile(scriptFile);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "bramblemoor-drive: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
