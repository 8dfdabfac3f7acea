#pragma once

#include "state/AwayPay.h"
#include "state/FileOperation.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {

struct ListeningScreen final : StateListener {
    void showConnectFailed() override { ++failures; }
    void awayRewardArrived() override { ++arrivals; }
    void showSaveFailed() override { ++failedSaves; }

    int failures = 0;
    int arrivals = 0;
    int failedSaves = 0;
};

// The kills that the longest time away pays for, at the best rate: one each half minute for two days.
inline constexpr double kTwoDaysOfKills = 5'760;

class StateTest : public support::GameTest {
protected:
    static std::string savePath() { return FileOperation::getFilePath(); }
    static std::string savedBytes() { return files().read(savePath()).bytes; }
    static void writeFile(const std::string& path, std::string_view bytes) {
        ASSERT_TRUE(files().replace(path, bytes).ok);
    }
    static std::optional<SaveRecord> savedRecord() { return decodeSaveFile(savedBytes(), gameConfig().saveKeyText); }
    static SaveRecord& record() { return user(); }

    // Saves, starts the game again and loads, so that a request for the time is waiting.
    void saveAndRestart() {
        ASSERT_TRUE(user().saveGame());
        restartGame();
        user();
    }
};

} // namespace game
