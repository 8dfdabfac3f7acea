#pragma once

#include "engine/scene/Director.h"
#include "state/DataManager.h"
#include "state/GameConfig.h"
#include "state/GameState.h"
#include "state/Labels.h"
#include "state/UserData.h"
#include "support/EngineTest.h"

namespace support {

// An engine prepared as the launch prepares it, for a new player. The server's address is kServer.
class GameTest : public EngineTest {
protected:
    static constexpr std::string_view kServer = "http://server.test:83/";

    GameTest() { prepareGame(); }
    ~GameTest() override {
        // Nodes may look at the game's state until they are gone.
        engine::director().dropScenes();
        game::resetGameState();
    }

    // As if the process had ended and started again: only the data folder is kept.
    void restartGame() { restartGame(machine.host(network)); }
    void restartGame(const engine::Host& host) {
        restartEngine(host);
        network.requests.clear();
        prepareGame();
    }

    static void setDesignSize(engine::Size size) {
        engine::director().setDesignSize(size);
        data().designWidth = data().frameWidth = size.width;
        data().designHeight = data().frameHeight = size.height;
    }

    static game::DataManager& data() { return *game::DataManager::getInstance(); }

    // The first call loads the save file.
    static game::UserData& user() { return *game::UserData::getInstance(); }

    // Answers the oldest request that is still waiting.
    void answer(const engine::HttpResponse& response) {
        ASSERT_FALSE(network.requests.empty()) << "nothing was asked of the server";
        const auto callback = std::move(network.requests.front().callback);
        network.requests.erase(network.requests.begin());
        callback(response);
    }

    // A paid trip into the dragon dungeon, at its first boss or its last.
    static void startDungeonTrip(bool atLastBoss = false) {
        user().addCrystal(user().getDungeonCost());
        ASSERT_TRUE(user().enterDungeon());
        if (atLastBoss)
            user().dungeonBossFelled();
    }

    // The time is local, as in "2026-01-01 12:00:00".
    void answerTime(const std::string& time) { answer({200, R"({"error":0,"msg":")" + time + R"("})"}); }

private:
    static void prepareGame() {
        game::resetGameState();
        game::gameConfig() = game::defaultConfig();
        game::gameConfig().serverAddress = kServer;
        game::addFontAliases();
        setDesignSize({640, 1136});
    }
};

} // namespace support
