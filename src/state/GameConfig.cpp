/*
 * Lays JSON text over a set of configuration strings, and builds the defaults by laying the asset
 * file over an empty set. The overlay works on a copy that it moves into place at the end, so a
 * throw leaves the caller's configuration as it was. An unusable server address comes back as a
 * message, which defaultConfig turns into an exception.
 */
#include "state/GameConfig.h"

#include "engine/core/Json.h"
#include "state/RequiredAsset.h"
#include "state/ServerAddress.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace game {

namespace {

struct Field {
    const char* name;
    std::string GameConfig::*value;
};

// Both the check for unknown names and the reading go by this table, so a new field of GameConfig
// needs a row here, or its member is refused.
constexpr Field kFields[] = {
    {"saveKeyText", &GameConfig::saveKeyText}, {"serverAddress", &GameConfig::serverAddress},
    {"supportMail", &GameConfig::supportMail}, {"moreGamesLink", &GameConfig::moreGamesLink},
    {"reviewLink", &GameConfig::reviewLink},
};

} // namespace

GameConfig& gameConfig() {
    static GameConfig config;
    return config;
}

std::optional<std::string> overlayConfig(GameConfig& config, std::string_view json, std::string_view source) {
    const auto failure = [&](std::string_view problem) {
        return std::runtime_error(fmt::format("{}: {}", source, problem));
    };

    rapidjson::Document document;
    if (const std::string problem = json::parse(document, json); !problem.empty())
        throw failure(problem);
    if (!document.IsObject())
        throw failure("it is not a JSON object");

    GameConfig result = config;
    for (const auto& member : std::as_const(document).GetObject()) {
        const std::string_view name = member.name.GetString();
        const Field* field = std::ranges::find(kFields, name, &Field::name);
        if (field == std::end(kFields))
            throw failure(fmt::format("there is no setting {:?}", name));
        // The lookup is by name and finds the first match, so of a member given twice the first
        // value counts.
        if (!json::read(document, field->name, result.*field->value))
            throw failure(fmt::format("{:?} is not a string", name));
    }
    std::optional<std::string> passedOver;
    // An empty address is let through, since it asks for the host's own time server.
    if (!result.serverAddress.empty() && !isServerAddress(result.serverAddress)) {
        // `config` still holds the earlier address here. Both addresses go through withoutPassword
        // before they enter the message.
        const std::string used = config.serverAddress.empty()
                                     ? "the game uses its own time server"
                                     : fmt::format("{} is used", withoutPassword(config.serverAddress));
        passedOver = fmt::format(R"({}: "serverAddress" takes {}; not {:?}, so {})", source, kServerAddressForm,
                                 withoutPassword(result.serverAddress), used);
        result.serverAddress = config.serverAddress;
    }
    config = std::move(result);
    return passedOver;
}

GameConfig defaultConfig() {
    GameConfig config;
    // The defaults have no earlier address to fall back on, so one that is passed over is an error
    // here.
    if (const std::optional<std::string> passedOver =
            overlayConfig(config, readRequiredAsset(kConfigFile), kConfigFile))
        throw std::runtime_error(*passedOver);
    return config;
}

} // namespace game
