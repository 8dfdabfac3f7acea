#include "drive/Recovery.h"

#include "drive/Session.h"
#include "drive/Survey.h"
#include "engine/scene/Director.h"
#include "state/TextIds.h"

#include <fmt/core.h>

namespace drive {

namespace {

constexpr double kLongestWayBack = 60;
constexpr double kLongestWave = 60;
constexpr double kSecondsBetweenTaps = 0.2;

// No window reaches this far, so a tap here lands on what lies behind it.
constexpr Vec2 kBesideWindows{5, 400};

// In the order they are tried. The lone button of a message is an OK that confirms nothing.
constexpr std::array kClosingCaptions{text::kCancel, text::kClose, text::kDungeonReturn, text::kOk};
constexpr std::array kClosingImages{"btn_close_n.png", "open_rewardBox_n.png", "tapSpr.png"};

const MenuItem* findWayOut(const std::vector<MenuItem*>& buttons) {
    for (const int caption : kClosingCaptions) {
        for (const MenuItem* button : buttons) {
            // While a box slides, OK can be on screen before Cancel is.
            const bool isOneOfTwo = caption == text::kOk && button->getParent()->getChildren().size() > 1;
            if (hasCaption(*button, localText(caption)) && !isOneOfTwo)
                return button;
        }
    }
    for (const std::string_view image : kClosingImages) {
        if (const auto button = std::ranges::find(buttons, image, &MenuItem::imageName); button != buttons.end())
            return *button;
    }
    return nullptr;
}

// A tap that comes too early does no harm, and the next step repeats it.
void stepTowardBattle(Session& session) {
    const BattleScene* battle = findBattle();
    if (battle && director().isPaused()) {
        if (battle->isOptionLock)
            session.tap(battle->optionLockToggle->centreOnScreen());
        session.tap(battle->pauseToggle->centreOnScreen());
    } else {
        const MenuItem* wayOut = findWayOut(exposedButtons());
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
