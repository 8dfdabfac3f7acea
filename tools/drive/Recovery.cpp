#include "drive/Recovery.h"

#include "drive/Session.h"
#include "drive/Survey.h"
#include "engine/scene/Director.h"

#include <fmt/core.h>

namespace drive {

namespace {

constexpr double kLongestWayBack = 60;
constexpr double kLongestWave = 60;
constexpr double kSecondsBetweenTaps = 0.2;

// No window reaches this far, so a tap here lands on what lies behind it.
constexpr Vec2 kBesideWindows{5, 400};

// Captions are no guide, since a window keeps the language that it was opened in. The picture and whether the button is
// the first of its menu tell Cancel from OK, and Close from Enter.
struct WayOut {
    std::string_view image;
    bool isFirstOfMenu;

    bool operator==(const WayOut&) const = default;
};

constexpr std::array<WayOut, 7> kWaysOut{{
    {"btn_pop_n.png", true},         // Cancel, or the lone OK of a message.
    {"btn_optionBar2_n.png", true},  // No rebirth.
    {"btn_optionBar1_n.png", false}, // Close the options, or return from the dungeon.
    {"btn_close_n.png", true},       // The dragon panel.
    {"btn_close_n.png", false},      // The dungeon's door.
    {"open_rewardBox_n.png", true},
    {"tapSpr.png", true},
}};

// A tap that comes too early does no harm, and the next step repeats it.
void stepTowardBattle(Session& session) {
    const BattleScene* battle = findBattle();
    if (battle && director().isPaused()) {
        if (battle->isOptionLock)
            session.tap(battle->optionLockToggle->centreOnScreen());
        session.tap(battle->pauseToggle->centreOnScreen());
    } else {
        const MenuItem* wayOut = findWayOut();
        session.tap(wayOut ? wayOut->centreOnScreen() : kBesideWindows);
    }
    session.wait(kSecondsBetweenTaps);
}

double totalHp(const std::vector<Handle<Unit>>& units) {
    double hp = 0;
    for (const Unit* unit : units)
        hp += isLiving(unit) ? unit->hp : 0;
    return hp;
}

} // namespace

const MenuItem* findWayOut() {
    const std::vector<MenuItem*> buttons = exposedButtons();
    const auto found = std::ranges::find_if(buttons, [](const MenuItem* button) {
        const bool isFirst = button->getParent()->childrenInDrawOrder().front().node == button;
        return std::ranges::count(kWaysOut, WayOut{button->imageName(), isFirst}) > 0;
    });
    return found == buttons.end() ? nullptr : *found;
}

bool isBattleInHand() {
    const BattleScene* battle = findBattle();
    return battle && !director().isChangingScene() && !director().isPaused() && !battle->isBattleOver() &&
           !battle->currentPopup && std::ranges::none_of(exposedButtons(), isTouchBlocker);
}

void returnToBattle(Session& session, const std::function<void()>& afterEachStep) {
    if (session.isInBackground())
        session.setBackground(false);
    const double deadline = session.time() + kLongestWayBack;
    while (!isBattleInHand()) {
        if (session.time() > deadline || session.hasQuit())
            throw std::runtime_error(fmt::format("no way leads to a running battle from the {} scene at {:.2f} s",
                                                 session.sceneName(), session.time()));
        stepTowardBattle(session);
        if (afterEachStep)
            afterEachStep();
    }
}

void recover(Session& session) {
    returnToBattle(session);
    const std::vector<Handle<Unit>> wave = findBoard()->enemies;
    const double hpAtFirst = totalHp(wave);
    const auto isNewcomer = [&wave](const Handle<Unit>& enemy) { return std::ranges::count(wave, enemy) == 0; };

    for (const double deadline = session.time() + kLongestWave; session.time() < deadline;) {
        const Size screen = director().getDesignSize();
        session.tap({screen.width / 2, screen.height * 0.75f});
        session.wait(kSecondsBetweenTaps);
        returnToBattle(session);
        if (std::ranges::any_of(findBoard()->enemies, isNewcomer))
            return;
    }
    // Monsters far beyond the party outlast any wait; it is enough that they are being worn down.
    if (const double hp = totalHp(wave); hp <= 0 || hp >= hpAtFirst)
        throw std::runtime_error(hp <= 0 ? "no new wave comes" : "the monsters take no damage");
}

} // namespace drive
