#pragma once

#include "engine/Engine.h"
#include "engine/host/Http.h"
#include "platform/headless/HeadlessMachine.h"
#include "state/UserData.h"

namespace fuzz {

// A new player's state, in an engine that is started once and has no network.
inline game::UserData& freshPlayer() {
    struct NoNetwork : engine::HttpClient {
        void get(std::string /*url*/, Callback /*callback*/) override {}
        void deliverResponses() override {}
    };
    struct Game {
        platform::TemporaryFolder dataFolder;
        platform::HeadlessMachine machine{BRAMBLEMOOR_ASSET_DIR, dataFolder.path()};
        NoNetwork network;
        engine::Engine running{machine.host(network)};
    };
    static Game once;

    game::UserData& user = *game::UserData::getInstance();
    user.resetData();
    return user;
}

} // namespace fuzz
