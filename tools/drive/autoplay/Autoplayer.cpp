/*
 * Plays the game unattended, choosing at most one gesture per beat and running plain frames in
 * between. play() keeps the beat, act() deals with scenes outside the battle, and actInBattle()
 * goes from tutorial to covering window to the most urgent errand, tapping the field when there is
 * nothing to press. A gesture runs frames of its own, so its cost is read off the session's clock.
 */
#include "drive/autoplay/Autoplayer.h"

#include "drive/Recovery.h"
#include "drive/Survey.h"
#include "drive/autoplay/Errands.h"
#include "engine/scene/Director.h"
#include "screen/menu/BattleMenu.h"
#include "screen/panels/TutorialLayer.h"

namespace drive::autoplay {

namespace {

constexpr int kFramesPerBeat = kFramesPerSecond / 5;
// At 60 frames a second a beat is 12 frames. A gesture of 3 leaves 9 plain ones; one of 13 would
// push the next beat back by a frame.
static_assert(Hand::kLongestGesture <= kFramesPerBeat);

// Both by urgency. A boss's time is too short for shopping.
constexpr std::array kBossErrands{startHammer, launchAirShip, castMagic};
// buyLevels gets its turn only when the twelve before it want nothing.
constexpr std::array kCalmErrands{takeAwayReward, startHammer, claimAchievements, enterDungeon, beReborn,
                                  buyCube,        hireHero,    unlockMagic,       buyBossHelp,  summonHero,
                                  callBoss,       buyWarFunds, buyLevels};

MenuItem* firstWish(std::span<const Errand> errands, const View& view) {
    for (const Errand errand : errands) {
        if (MenuItem* button = errand(view))
            return button;
    }
    return nullptr;
}

} // namespace

void Autoplayer::play(double seconds) {
    for (int framesLeft = framesIn(seconds); framesLeft > 0 && !session.hasQuit();) {
        const double start = session.time();
        if (framesToNextBeat <= 0) {
            // Set even if act() then runs no frame, as during a scene change; the next turn runs a
            // plain one, so the loop cannot stall.
            framesToNextBeat = kFramesPerBeat;
            act();
        } else {
            session.frame();
        }
        const int framesRun = framesIn(session.time() - start);
        framesLeft -= framesRun;
        framesToNextBeat -= framesRun;
    }
}

void Autoplayer::act() {
    if (director().isChangingScene() || session.isInBackground())
        return;
    if (BattleScene* scene = findBattle())
        return actInBattle(*scene);

    // What was seen of a boss does not carry over to the next battle.
    boss = {};
    if (session.sceneName() == "prologue")
        hand.tapField();
    else if (const MenuItem* button = findWayOut())
        hand.press(*button);
}

void Autoplayer::actInBattle(BattleScene& scene) {
    // Must come first, as both the errands' view and the choice of list below use what it has
    // seen.
    boss.look(scene, session.time());
    const View view{scene, *scene.battleMenu, *UserData::getInstance(), boss};

    // Asked before the covering window, since a tutorial step has a touch blocker of its own.
    if (scene.tutorialLayer && scene.tutorialLayer->isShowingStep())
        return hand.tapField();
    if (isCovered(view)) {
        if (const MenuItem* button = answerWindow(view))
            hand.press(*button);
        else
            hand.tapField(); // A window without a button for it closes on a tap beside it.
        return;
    }

    // When nothing is wanted, or the button cannot be reached, the beat goes to a tap on the
    // field.
    const MenuItem* button = boss.isFighting() ? firstWish(kBossErrands, view) : firstWish(kCalmErrands, view);
    if (!button || !hand.reach(*button, view.menu))
        hand.tapField();
}

} // namespace drive::autoplay
