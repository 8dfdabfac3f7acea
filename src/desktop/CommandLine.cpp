#include "desktop/CommandLine.h"

#include "platform/FrameSize.h"
#include "state/ServerAddress.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fmt/format.h>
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
    // Keeps a value, or throws std::runtime_error, saying what the option takes, for one that it cannot take.
    std::function<void(const std::string& name, const std::string& value)> keep;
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
    for (const std::string& each : value.values)
        value.keep(name, each);
}

// A word as a line shows it: escaped as a string in C is, so that no line break or other control character in it can
// end the line or forge another.
std::string escaped(std::string_view word) {
    const std::string quoted = fmt::format("{:?}", word);
    return quoted.substr(1, quoted.size() - 2);
}

// Says what the option takes and what it was given, where an empty value is none.
[[noreturn]] void refuseValue(const std::string& name, std::string_view takes, std::string_view value) {
    const std::string given = value.empty() ? "none was given" : fmt::format(R"(not "{}")", escaped(value));
    throw std::runtime_error(fmt::format("{} takes {}; {}", name, takes, given));
}

[[noreturn]] void refuseWord(std::string_view word) {
    throw std::runtime_error(fmt::format(R"(the game takes only options, not "{}"{})", escaped(word), kHelpHint));
}

// A word that the parser left is a mistake, and so is any word after "--"; the first is told.
void checkExtras(const std::vector<std::string>& extras, std::span<const char* const> afterMarker) {
    if (!extras.empty()) {
        const std::string& extra = extras.front();
        if (extra.size() > 1 && extra.starts_with('-'))
            throw std::runtime_error(fmt::format("there is no option {}{}", escaped(extra), kHelpHint));
        refuseWord(extra);
    }
    if (!afterMarker.empty())
        refuseWord(afterMarker.front());
}

} // namespace

Request readCommandLine(std::span<const char* const> arguments) {
    Request request;
    Options& options = request.options;
    // A folder is kept, and the game finds out whether it can use it.
    ValueOption dataFolder{.keep = [&](const std::string& name, const std::string& value) {
        if (value.empty())
            refuseValue(name, "a folder", value);
        options.dataFolder = value;
    }};
    ValueOption server{.keep = [&](const std::string& name, const std::string& value) {
        if (!game::isServerAddress(value))
            refuseValue(name, game::kServerAddressForm, game::withoutPassword(value));
        options.server = value;
    }};
    ValueOption size{.keep = [&](const std::string& name, const std::string& value) {
        options.size = platform::frameSizeFrom(value);
        if (!options.size)
            refuseValue(name,
                        fmt::format("WIDTHxHEIGHT, each from {} to {}, such as 720x1280", platform::kSmallestFrameSide,
                                    platform::kLargestFrameSide),
                        value);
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
