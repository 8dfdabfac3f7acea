/*
 * Forwards requests to static Java methods by name, so each name and its parameter types must
 * match the Java side. Except in isSignedIn the result is dropped, and a call that fails goes
 * unnoticed by the caller.
 */
#include "state/NativeUtils.h"

#include "state/JNIBridge.h"

#include <algorithm>

namespace game {

namespace {

// JNI class paths, with slashes in place of dots. Only sendEmail goes to the activity class.
constexpr std::string_view kActivityClass = "org/gameshell/cpp/AppActivity";
constexpr std::string_view kOnlineGamesClass = "org/gameshell/cpp/util/NativeUtils";

} // namespace

// Also false when the call cannot be made.
bool NativeUtils::isSignedIn() {
    return JNIBridge::jniCommonBoolCall("isSignedIn", kOnlineGamesClass);
}

void NativeUtils::signIn() {
    JNIBridge::jniCommonVoidCall("gameServicesSignIn", kOnlineGamesClass);
}

void NativeUtils::submitScore(std::string_view id, std::int64_t score) {
    // The 64-bit score selects the overload whose signature takes a Java long.
    JNIBridge::jniCommonVoidCall("submitScore", kOnlineGamesClass, id, score);
}

void NativeUtils::unlockAchievement(std::string_view id) {
    JNIBridge::jniCommonVoidCall("unlockAchievement", kOnlineGamesClass, id);
}

void NativeUtils::stepAchievement(std::string_view id, int value, int max) {
    // Java receives only the capped number: 12 with a max of 10 is sent as 10.
    JNIBridge::jniCommonVoidCall("stepAchievement", kOnlineGamesClass, id, std::min(value, max));
}

void NativeUtils::showAchievements() {
    JNIBridge::jniCommonVoidCall("showAchievements", kOnlineGamesClass);
}

void NativeUtils::showLeaderboard(std::string_view id) {
    JNIBridge::jniCommonVoidCall("showLeaderboard", kOnlineGamesClass, id);
}

void NativeUtils::sendEmail(std::string_view address) {
    JNIBridge::jniCommonVoidCall("sendEmail", kActivityClass, address);
}

} // namespace game
