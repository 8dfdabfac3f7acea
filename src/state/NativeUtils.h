#pragma once

#include "state/Game.h"

#include <cstdint>
#include <string_view>

namespace game {

// Identifiers of the online-games service.
namespace online {

// An achievement that is counted in steps up to its last.
struct Steps {
    std::string_view id;
    int max;
};

inline constexpr std::string_view kBossBeaten = "XovDVs9Sx6FoQDPFAQ";
inline constexpr std::string_view kBossTimedOut = "XovDVs9Sx6FoQDPFAg";
inline constexpr std::string_view kReborn = "XovDVs9Sx6FoQDPFCA";

inline constexpr Steps kFirstStages{"XovDVs9Sx6FoQDPFAw", 10};
inline constexpr Steps kAllStages{"XovDVs9Sx6FoQDPFBA", 999};
inline constexpr Steps kFirstAchievements{"XovDVs9Sx6FoQDPFBQ", 999};
inline constexpr Steps kAllAchievements{"XovDVs9Sx6FoQDPFBg", 250};
inline constexpr Steps kCubeLevel{"XovDVs9Sx6FoQDPFCQ", 10};
inline constexpr Steps kCubeLevelSum{"XovDVs9Sx6FoQDPFCg", 10};

inline constexpr std::string_view kDpsLeaderboard = "XovDVs9Sx6FoQDPFBw";

} // namespace online

// The online-games service and the mail composer of the Java host. A call that cannot be made is skipped.
class NativeUtils {
public:
    NativeUtils() = delete;

    static bool isSignedIn();
    static void signIn();
    static void submitScore(std::string_view id, std::int64_t score);
    static void unlockAchievement(std::string_view id);
    static void stepAchievement(std::string_view id, int value, int max);
    static void stepAchievement(const online::Steps& steps, int value) { stepAchievement(steps.id, value, steps.max); }
    static void showAchievements();
    static void showLeaderboard(std::string_view id);
    static void sendEmail(std::string_view address);
};

} // namespace game
