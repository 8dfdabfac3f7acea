#include "desktop/CommandLine.h"

#include "platform/FrameSize.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fmt/core.h>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace desktop {

namespace {

constexpr std::string_view kHelpHint = "; --help lists the options";

// An option that takes a value. The parser reads it as a word, or as an empty one where none follows, at most one each
// time it is given, so that a mistake in it can be told in the game's words rather than the parser's.
struct ValueOption {
    CLI::Option* option = nullptr;
    std::vector<std::string> values;
    std::string takes;                                  // What it takes, as told when the value is missing or wrong.
    std::function<bool(const std::string& value)> keep; // False for a value that it cannot take.
};

void addValueOption(CLI::App& commandLine, ValueOption& value, const std::string& name, const std::string& valueName,
                    const std::string& help) {
    value.option = commandLine.add_option(name, value.values, help)
                       ->type_name(valueName)
                       ->expected(0, 1)
                       ->allow_extra_args(false)
                       ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

void check(const ValueOption& value) {
    const std::string name = value.option->get_name();
    if (value.option->count() > 1)
        throw std::runtime_error(fmt::format("{} is given more than once", name));
    for (const std::string& each : value.values) {
        if (each.empty())
            throw std::runtime_error(fmt::format("{} takes {}; none was given", name, value.takes));
        if (!value.keep(each))
            throw std::runtime_error(fmt::format(R"({} takes {}; not "{}")", name, value.takes, each));
    }
}

[[noreturn]] void refuseWord(std::string_view word) {
    throw std::runtime_error(fmt::format(R"(the game takes only options, not "{}"{})", word, kHelpHint));
}

// A word that the parser left is a mistake, and so is any word after "--"; the first is told.
void checkExtras(const std::vector<std::string>& extras, std::span<const char* const> afterMarker) {
    if (!extras.empty()) {
        const std::string& extra = extras.front();
        if (extra.size() > 1 && extra.starts_with('-'))
            throw std::runtime_error(fmt::format("there is no option {}{}", extra, kHelpHint));
        refuseWord(extra);
    }
    if (!afterMarker.empty())
        refuseWord(afterMarker.front());
}

} // namespace

Request readCommandLine(std::span<const char* const> arguments) {
    Request request;
    Options& options = request.options;
    // Any word is kept, and the game finds out whether it can use it.
    const auto keepIn = [](std::optional<std::string>& kept) {
        return [&kept](const std::string& value) {
            kept = value;
            return true;
        };
    };
    ValueOption dataFolder{.takes = "a folder", .keep = keepIn(options.dataFolder)};
    ValueOption server{.takes = "a time server's URL, such as http://127.0.0.1:83", .keep = keepIn(options.server)};
    ValueOption size{.takes = platform::frameSizeForm(), .keep = [&](const std::string& value) {
                         options.size = platform::frameSizeFrom(value);
                         return options.size.has_value();
                     }};

    CLI::App commandLine("Bramblemoor: tap, hire heroes, win dragons and be reborn.", "bramblemoor");
    commandLine.allow_extras();
    commandLine.set_version_flag("--version", "Bramblemoor " BRAMBLEMOOR_VERSION);
    addValueOption(commandLine, dataFolder, "--data-dir", "DIR", "Where the save and the settings are kept");
    addValueOption(commandLine, server, "--server", "URL", "A time server to use instead of the game's own");
    addValueOption(commandLine, size, "--size", "WxH", "The window's size, such as 720x1280");

    // A word after "--" is never an option, even one that begins with a dash, so the parser is given only those before
    // it. It takes them from the last to the first.
    const auto marker = std::ranges::find_if(arguments, [](std::string_view word) { return word == "--"; });
    const std::span<const char* const> afterMarker(marker == arguments.end() ? marker : marker + 1, arguments.end());
    std::vector<std::string> words(std::make_reverse_iterator(marker), arguments.rend());
    try {
        commandLine.parse(words);
    } catch (const CLI::CallForHelp&) {
        return {.printed = commandLine.help()};
    } catch (const CLI::CallForVersion&) {
        return {.printed = commandLine.version() + "\n"};
    } catch (const CLI::ParseError& mistake) {
        throw std::runtime_error(fmt::format("{}{}", mistake.what(), kHelpHint));
    }
    checkExtras(commandLine.remaining(), afterMarker);
    for (const ValueOption* value : {&dataFolder, &server, &size})
        check(*value);
    return request;
}

} // namespace desktop
