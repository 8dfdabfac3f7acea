/*
 * Builds the column of round buttons in the top menu and handles the option lock and the two
 * online buttons. The lock is kept in the settings, and while it is on, or the game is paused, the
 * online buttons do nothing.
 */
#include "engine/core/KeyValueStore.h"
#include "screen/BattleScene.h"
#include "screen/Widgets.h"
#include "screen/panels/OptionLayer.h"
#include "state/NativeUtils.h"
#include "state/Sounds.h"

namespace game {

namespace {

constexpr std::string_view kOptionLockSetting = "optionLock";

// Opens a screen of the online-games service, or first its sign-in.
void openOnline(void (*show)()) {
    if (NativeUtils::isSignedIn())
        show();
    else
        NativeUtils::signIn();
    playSound(kClickSound);
}

} // namespace

// Needs topMenu and optionLayer to exist already, because the buttons are added to the one and two
// handlers are bound to the other.
void BattleScene::addRoundButtons() {
    // The buttons share one x and differ only in height, going down from -60 to -282.
    const auto at = [this](float y) { return Placement{.anchor = kLowerCentre, .at = {screenCentre().x - 35, y}}; };
    optionLockToggle = addToggle(*topMenu, {"btn_optionLock_off.png"}, {"btn_optionLock_on.png"},
                                 handler(this, &BattleScene::optionLockCallback), at(-60));
    settingButton = addButton(*topMenu, {"btn_setting_n.png", "btn_setting_s.png"},
                              handler(optionLayer, &OptionLayer::showOptionPopCallback), at(-114));
    pauseToggle = addToggle(*topMenu, {"btn_pause_n.png", "btn_pause_s.png"}, {"btn_play_n.png", "btn_play_s.png"},
                            handler(optionLayer, &OptionLayer::pauseCallback), at(-170));
    achievementsButton = addButton(*topMenu, {"btn_circle_ac_n.png", "btn_circle_ac_s.png"},
                                   handler(this, &BattleScene::googlePlayAchieve), at(-226));
    leaderboardButton = addButton(*topMenu, {"btn_circle_rb_n.png", "btn_circle_rb_s.png"},
                                  handler(this, &BattleScene::googlePlayLeaderboard), at(-282));

    // An unset lock counts as off. Index 1 is the locked picture, as in optionLockCallback.
    isOptionLock = settings().getBool(kOptionLockSetting, false);
    optionLockToggle->setSelectedIndex(isOptionLock ? 1 : 0);
}

// The picture is set from the flag, so the two can't drift apart, and the new value is stored at
// each press.
void BattleScene::optionLockCallback() {
    isOptionLock = !isOptionLock;
    optionLockToggle->setSelectedIndex(isOptionLock ? 1 : 0);
    settings().setBool(kOptionLockSetting, isOptionLock);
}

void BattleScene::googlePlayAchieve() {
    if (!dataManager->paused && !isOptionLock)
        openOnline(NativeUtils::showAchievements);
}

void BattleScene::googlePlayLeaderboard() {
    if (!dataManager->paused && !isOptionLock)
        openOnline([] { NativeUtils::showLeaderboard(online::kDpsLeaderboard); });
}

} // namespace game
