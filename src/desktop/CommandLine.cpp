#include "desktop/CommandLine.h"

#include "platform/FrameSize.h"

#include <algorithm>
#include <fmt/core.h>
#include <functional>
#include <set>
#include <stdexcept>
#include <vector>

namespace desktop {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kHelpHint = "; --help lists the options";

struct ValueOption {
    std::string_view name;
    std::string_view valueName;
    std::string_view help;
    // What it takes, as told when the value is missing or wrong.
    std::string takes;
    // Keeps the value, or answers false for one that it cannot take.
    std::function<bool(const std::string& value)> keep;
};

bool isServerUrl(std::string_view text) {
    return std::ranges::any_of(std::array{"http://"sv, "https://"sv}, [&](std::string_view scheme) {
        return text.starts_with(scheme) && text.size() > scheme.size();
    });
}

std::vector<ValueOption> valueOptions(Options& options) {
    return {
        {"--data-dir", "DIR", "Where the save and the settings are kept", "a folder",
         [&](const std::string& value) { return (options.dataFolder = value).has_value(); }},
        {"--server", "URL", "A time server to use instead of the game's own",
         "a time server's URL, such as http://127.0.0.1:83",
         [&](const std::string& value) { return isServerUrl(value) && (options.server = value).has_value(); }},
        {"--size", "WxH", "The window's size, such as 720x1280", platform::frameSizeForm(),
         [&](const std::string& value) { return (options.size = platform::frameSizeFrom(value)).has_value(); }},
    };
}

bool isFlag(std::string_view name) {
    return name == "-h" || name == "--help" || name == "--version";
}

std::string helpText(std::span<const ValueOption> values) {
    static constexpr int kNameColumn = 18;
    const auto line = [](std::string_view names, std::string_view help) {
        return fmt::format("  {:<{}}{}\n", names, kNameColumn, help);
    };
    std::string text = "Bramblemoor: tap, hire heroes, win dragons and be reborn.\nUsage: bramblemoor [OPTIONS]\n\n"
                       "Options:\n";
    text += line("-h, --help", "Print this help and exit");
    text += line("--version", "Print the version and exit");
    for (const ValueOption& option : values)
        text += line(fmt::format("{} {}", option.name, option.valueName), option.help);
    return text;
}

// An argument that names an option, and the value written after its '=', if any.
struct Named {
    std::string_view name;
    std::optional<std::string> value;
};

Named split(std::string_view argument) {
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string_view::npos)
        return {argument, std::nullopt};
    return {argument.substr(0, equals), std::string(argument.substr(equals + 1))};
}

bool looksLikeAnOption(std::string_view argument) {
    return argument.size() > 1 && argument.starts_with('-');
}

} // namespace

Request readCommandLine(std::span<const char* const> arguments) {
    Request request;
    const std::vector<ValueOption> values = valueOptions(request.options);
    // Help is given whatever else was typed, as it is what a player who got the rest wrong needs.
    for (const std::string_view argument : arguments) {
        if (argument == "-h" || argument == "--help")
            return {.printed = helpText(values)};
        if (argument == "--version")
            return {.printed = "Bramblemoor " BRAMBLEMOOR_VERSION "\n"};
    }

    std::set<std::string_view> given;
    for (std::size_t next = 0; next < arguments.size();) {
        const std::string_view argument = arguments[next++];
        if (!looksLikeAnOption(argument))
            throw std::runtime_error(fmt::format(R"(the game takes only options, not "{}"{})", argument, kHelpHint));
        const auto [name, attached] = split(argument);
        if (isFlag(name))
            throw std::runtime_error(fmt::format("{} takes no value", name));
        const auto option = std::ranges::find(values, name, &ValueOption::name);
        if (option == values.end())
            throw std::runtime_error(fmt::format("there is no option {}{}", argument, kHelpHint));
        if (!given.insert(option->name).second)
            throw std::runtime_error(fmt::format("{} is given more than once", name));
        std::optional<std::string> value = attached;
        if (!value && next < arguments.size() && !looksLikeAnOption(arguments[next]))
            value = arguments[next++];
        if (!value)
            throw std::runtime_error(fmt::format("{} takes {}; none was given", name, option->takes));
        if (!option->keep(*value))
            throw std::runtime_error(fmt::format(R"({} takes {}; not "{}")", name, option->takes, *value));
    }
    return request;
}

} // namespace desktop
