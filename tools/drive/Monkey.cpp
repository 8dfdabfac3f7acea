/*
 * Plays the game with random gestures drawn from a seeded generator and checks its state as it
 * goes. Each round makes a gesture, runs some frames, then inspects the game and counts the time
 * spent in or away from the battle; after too long away, recovery takes over. Fingers stay in a
 * shared list across rounds, so gestures overlap, and runFrames moves and lifts them. Random
 * numbers are drawn in a fixed order, because a seed has to repeat a run.
 */
#include "drive/Monkey.h"

#include "drive/Recovery.h"
#include "drive/Sights.h"
#include "drive/Soundness.h"
#include "drive/Survey.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "state/TextIds.h"

#include <fmt/format.h>

namespace drive {

namespace {

constexpr int kFingerCount = 3;
// In seconds of battle in hand, as watch counts them.
constexpr double kLongestEmptyField = 15;

// How much a picture draws the monkey, by the start of its name. The buttons that show it share its appeal, so a long
// list does not crowd out the rest. What leads away from the battle has little.
constexpr int kUsualAppeal = 1000;
constexpr std::array<std::pair<std::string_view, int>, 16> kAppeals{{
    {"btn_normal_n.png", 8000},
    {"btn_enterDungeon_n.png", 4000},
    {"btn_language_n.png", 4000},
    {"btn_optionBar1_n.png", 3000},
    {"btn_tap_n.png", 2000},
    {"btn_inven_n.png", 300},
    {"btn_info_n.png", 120},
    {"magic_", 120},
    {"state_dragon_n.png", 150},
    {"btn_menu_down_n.png", 200},
    {"btn_setting_n.png", 120},
    {"btn_pause_n.png", 120},
    {"btn_exit_n.png", 200},
    {"btn_optionLock_off.png", 100},
    {"btn_circle_ac_n.png", 100},
    {"btn_circle_rb_n.png", 100},
}};

// The first matching prefix wins, so a longer name would have to stand before a shorter one that
// it begins with.
int appealOf(std::string_view image) {
    const auto* entry = std::ranges::find_if(kAppeals, [&](const auto& each) { return image.starts_with(each.first); });
    return entry == kAppeals.end() ? kUsualAppeal : entry->second;
}

// It throws away what the save was made to try.
bool isRash(const MenuItem& button) {
    return hasCaption(button, localText(text::kRebirth)) ||
           (isInDungeon() && hasCaption(button, localText(text::kGiveUp)));
}

bool confirmsQuitting(const Session& session, Vec2 point) {
    return session.sceneName() == "title" && std::ranges::any_of(shownNodes<MenuItem>(), [&](const MenuItem* button) {
               return button->containsScreenPoint(point) && hasCaption(*button, localText(text::kOk));
           });
}

Vec2 pointOf(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

void Monkey::play(double seconds) {
    const double end = session.time() + seconds;
    // Rash buttons are held back for the first half: a play of 60 s begun at 100 ends at 160 and
    // turns rash at 130.
    rashFrom = end - seconds / 2;
    TripCheck& check = session.trips();
    const bool wasWatching = check.isWatching();
    const TripCheck::Count before = check.count();
    check.watch(true);
    if (session.isInBackground())
        session.setBackground(false);
    while (session.time() < end && !session.hasQuit()) {
        const double start = session.time();
        act();
        // The last burst is cut to the time left, so that play does not run on past its end.
        runFrames(std::min(between(1, 20), framesIn(end - session.time())));
        watch(session.time() - start);
        if (secondsAway > patience && session.time() < end) {
            // No finger of its own may still be down while the recovery acts.
            liftAll();
            returnToBattle(session, [this] { inspect(); });
        }
        // This includes the way back, which watch was not told of, so recovery lowers the share of
        // time in battle.
        secondsPlayed += session.time() - start;
    }
    liftAll();
    inspect();
    // The check's counts run on across plays, so only the difference belongs to this one.
    trips.checked += check.count().checked - before.checked;
    trips.inReel += check.count().inReel - before.inReel;
    check.watch(wasWatching);
}

std::string Monkey::report() const {
    return fmt::format("{:.0f} s, {} touches, {:.0f}% in a running battle, trips: {} checked, {} of them in a reel, "
                       "saw: {}",
                       secondsPlayed, touches, 100 * secondsInBattle / std::max(secondsPlayed, 1.0), trips.checked,
                       trips.inReel, fmt::join(sights, " "));
}

void Monkey::inspect() {
    checkPurse();
    checkSaveFile();
    noteSights(session, sights);
    if (oneIn(4))
        session.drawList();
}

// Time out of the battle neither adds to secondsEmpty nor clears it: 10 s without a monster, a
// window, then 6 s more make 16 and throw.
void Monkey::watch(double secondsPassed) {
    inspect();
    if (!isBattleInHand()) {
        secondsAway += secondsPassed;
        return;
    }
    secondsAway = 0;
    // Drawn anew while the battle is in hand, so the last draw before leaving decides: mostly 1 or
    // 2 s, now and then the long one.
    patience = oneIn(12) || isInDungeon() ? kLongPatience : between(1, 2);
    secondsInBattle += secondsPassed;
    secondsEmpty = findBoard()->getAliveEnemyCount() > 0 ? 0 : secondsEmpty + secondsPassed;
    if (secondsEmpty > kLongestEmptyField)
        throw std::runtime_error(fmt::format("no new wave comes at {:.2f} s", session.time()));
}

// The standard distributions differ between libraries, and a seed must mean the same run everywhere.
int Monkey::between(int least, int most) {
    // Both ends are included: for 2 to 5 the span is 4, and a raw 10 leaves 2 and gives 4. The
    // range must not be empty, or the remainder would divide by zero.
    return least + static_cast<int>(generator() % static_cast<unsigned>(most - least + 1));
}

// Looks a draw up in the running totals: weights 70, 60 and 20 give 70, 130 and 150, so 70 picks
// the first and 71 the second. Weights below 1 count as 1. The choices must not be empty, and the
// result refers into them.
template <class Range, class Weigh>
const auto& Monkey::pick(const Range& choices, Weigh weightOf) {
    std::vector<int> limits;
    limits.reserve(choices.size());
    int total = 0;
    for (const auto& choice : choices)
        limits.push_back(total += std::max(std::invoke(weightOf, choice), 1));
    return choices[std::ranges::lower_bound(limits, between(1, total)) - limits.begin()];
}

Vec2 Monkey::anywhere() {
    const Size screen = director().getDesignSize();
    // Drawn in its own statement because the order of arguments is unspecified, and x and y could
    // change places between compilers.
    const int x = between(0, saturate(screen.width));
    return pointOf(x, between(0, saturate(screen.height)));
}

// Mostly a button that a finger can reach, and now and then one that a window covers.
Vec2 Monkey::target() {
    const std::vector<MenuItem*> buttons = oneIn(15) ? buttonsOnScreen() : exposedButtons();
    if (buttons.empty() || oneIn(15))
        return anywhere();
    std::map<std::string_view, int> sharers;
    for (const MenuItem* button : buttons)
        ++sharers[button->imageName()];
    // Ten buttons that share an appeal of 300 weigh 30 each. A rash button gets 0 early on, which
    // pick raises to 1, so it is rare but not ruled out.
    const MenuItem* chosen = pick(buttons, [&](const MenuItem* button) {
        const bool isTooEarly = session.time() < rashFrom && isRash(*button);
        return isTooEarly ? 0 : appealOf(button->imageName()) / sharers[button->imageName()];
    });
    return isTouchBlocker(chosen) ? anywhere() : chosen->centreOnScreen();
}

void Monkey::act() {
    struct Gesture {
        void (Monkey::*make)();
        int weight;
    };
    // The weights add up to 198, so about one gesture in three taps a button.
    static constexpr std::array<Gesture, 9> kGestures{{
        {&Monkey::tapButton, 70},
        {&Monkey::tapField, 60},
        {&Monkey::scroll, 20},
        {&Monkey::hold, 16},
        {&Monkey::pressTwo, 12},
        {&Monkey::drum, 10},
        {&Monkey::drag, 8},
        {&Monkey::back, 1},
        {&Monkey::visitBackground, 1},
    }};
    (this->*pick(kGestures, &Gesture::weight).make)();

    // The key does most where a window is open or on its way.
    if (secondsAway > 0 && oneIn(10))
        back();
}

void Monkey::tapButton() {
    const Vec2 point = target();
    putDown(point, between(1, 6));
}

void Monkey::tapField() {
    const Vec2 point = anywhere();
    const Size screen = director().getDesignSize();
    // Squeezes the point into the middle half of the width and into 0.55 to about 0.88 of the
    // height.
    putDown({screen.width / 4 + point.x / 2, screen.height * 0.55f + point.y / 3}, 1);
}

// After a stall a host hands over several whole taps before the next frame.
void Monkey::drum() {
    const Vec2 point = target();
    for (int taps = between(2, 5); taps > 0; --taps) {
        // With no frames the finger is lifted at once, so each tap is complete before a frame
        // runs.
        putDown(point, 0);
        runFrames(between(0, 2));
    }
}

void Monkey::hold() {
    const Vec2 point = target();
    putDown(point, between(20, 180));
}

void Monkey::pressTwo() {
    // The second finger stays down for the same time or up to two frames longer. Its target is
    // chosen after the first touch has begun and may already reflect it.
    const int frames = between(1, 10);
    putDown(target(), frames);
    const Vec2 second = target();
    putDown(second, frames + between(0, 2));
}

// From one button to another, or off to nowhere.
void Monkey::drag() {
    const Vec2 from = target();
    const Vec2 to = target();
    putDown(from, between(2, 40), to - from);
}

void Monkey::scroll() {
    const Vec2 point = anywhere();
    const Vec2 travel = pointOf(0, between(-350, 400));
    putDown({point.x, point.y / 2}, between(4, 30), travel);
}

void Monkey::back() {
    input().keyReleased(Key::Back);
}

void Monkey::visitBackground() {
    // The background is not entered through input(), so the state before it has to be looked at
    // here.
    session.trips().look();
    session.setBackground(true);
    runFrames(between(0, 60));
    session.setBackground(false);
}

// A touch or a key may take a way out of the battle, and its trip is held to the state just before it.
EventDispatcher& Monkey::input() {
    session.trips().look();
    return events();
}

// Takes the lowest free id: with 0 and 2 down it is 1. When three fingers are down the touch is
// dropped and not counted. The travel is split evenly over the frames, and zero frames never reach
// that division.
void Monkey::putDown(Vec2 at, int frames, Vec2 travel) {
    int id = 0;
    while (std::ranges::count(fingers, id, &Finger::id) > 0)
        ++id;
    if (id == kFingerCount)
        return;
    ++touches;
    input().touchBegan(id, at);
    if (frames > 0)
        fingers.push_back({id, at, travel / static_cast<float>(frames), frames});
    else
        lift({id, at});
}

void Monkey::lift(const Finger& finger) {
    // On the title's OK button the touches are cancelled before the end is sent, so that the press
    // does not confirm quitting.
    if (confirmsQuitting(session, finger.at))
        input().cancelTouches();
    input().touchEnded(finger.id, finger.at);
    checkPurse();
}

void Monkey::liftAll() {
    // The list is emptied before the first lift, since lift itself does not remove a finger.
    for (const Finger& finger : std::exchange(fingers, {}))
        lift(finger);
}

void Monkey::runFrames(int count) {
    for (; count > 0; --count) {
        session.frame();
        checkPurse();
        for (Finger& finger : fingers) {
            if (finger.stepPerFrame != Vec2{}) {
                finger.at = finger.at + finger.stepPerFrame;
                input().touchMoved(finger.id, finger.at);
            }
            // A finger moves first and is lifted on its last frame, so a drag ends at its goal.
            // Lifted fingers are erased after the loop, as erasing inside would upset the
            // iteration.
            if (--finger.framesLeft == 0)
                lift(finger);
        }
        std::erase_if(fingers, [](const Finger& finger) { return finger.framesLeft == 0; });
    }
}

} // namespace drive
