/*
 * Builds the plates on the left of the battle screen for VIP days, hearts and bless, hammer time,
 * airships and dragons, and keeps them in step with userData. addStatusPanels creates the nodes
 * and then runs the update methods, which rely on those nodes. alignStateInfoBG decides which
 * plates are wanted and hands them to placePlate, and the tag of each plate it moves remembers
 * whether that plate is shown. The tick methods follow the running times and align the plates
 * again when one ends. The tap callbacks do nothing while the game is paused.
 */
#include "battle/BattleBoard.h"
#include "battle/TimeScale.h"
#include "engine/actions/Actions.h"
#include "screen/BattleScene.h"
#include "screen/DrawOrder.h"
#include "screen/Widgets.h"
#include "screen/panels/DragonInfoLayer.h"
#include "state/LocalTime.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr Color3B kTitleBlue{90, 180, 240};
constexpr float kParkedX = -500;
constexpr float kMargin = 12;

// From the top of the screen.
constexpr float kBlessY = -68;
constexpr float kFirstButtonY = -126;
constexpr float kButtonPitch = 58;

// Draw orders on a plate.
constexpr int kShimmer = 2;
constexpr int kOverShimmer = 3;

// A plate's tag says whether it is on the screen.
enum PlateTag : int { kParked, kShown };

// The bless plate's texts stand over its shimmer; on the buttons the shimmer, added last, passes over them.
TextLabel* addPlateTitle(Node& plate, int textId, int z, float thaiSize = 0) {
    const Vec2 at{plate.getContentSize().width - 10, 54};
    return addLabel(plate, localText(textId),
                    {.size = 14, .thaiSize = thaiSize, .anchor = kUpperRight, .at = at, .z = z, .color = kTitleBlue});
}

TextLabel* addPlateValue(Node& plate, int z) {
    const Vec2 at{plate.getContentSize().width - 10, 28};
    return addLabel(plate, "", {.size = 14, .anchor = kUpperRight, .at = at, .z = z, .color = kDetailGray});
}

// The shimmer on a plate whose time is running.
Sprite* addActiveBar(Node& plate) {
    Sprite* bar =
        addSprite(plate, "blessEffBar01.png",
                  {.anchor = kLowerLeft, .at = {2, 0}, .z = kShimmer, .scale = {2.7f, 1}, .blend = Blend::Additive});
    bar->runAction(forever(animate(Animation::fromFrames("blessEffBar%02d.png", 1, 52, scaled(0.04f)))));
    return bar;
}

// A plate slides in when it is first wanted and vanishes when it no longer is. It changes rows at once.
void placePlate(Node& plate, bool wanted, Vec2 place) {
    const bool wasShown = plate.getTag() == kShown;
    // A plate already in its row is left alone, so calling this again does not cut short a slide
    // that is still running.
    if (wanted && wasShown && plate.getPositionY() == place.y)
        return;
    plate.setTag(wanted ? kShown : kParked);
    // A slide still under way would otherwise carry a plate that has just been parked back onto
    // the screen.
    plate.stopAllActions();
    // Only a plate that was already shown jumps straight to its new row. A newly wanted one starts
    // off-screen at the height of its row, so that the slide below is purely horizontal.
    plate.setPosition({wanted && wasShown ? place.x : kParkedX, place.y});
    if (wanted && !wasShown)
        plate.runAction(moveTo(0.5f, place));
}

// Hours are not padded, minutes and seconds are: 3725 seconds gives 1:02:05.
std::string clockText(int seconds) {
    return fmt::format("{}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

} // namespace

void BattleScene::addStatusPanels() {
    const float top = topCentre().y;
    // Starts fully transparent and stays in place; airplaneCallback flashes it when the board can
    // take no more airships.
    airplaneLimitLabel = addLabel(*this, localText(text::kTooManyAirShips, kMaxAirShips),
                                  {.size = 24,
                                   .box = centredIn({600, 300}),
                                   .at = {screenCentre().x, top * 0.75f},
                                   .z = order::kRefusal,
                                   .color = {255, 102, 0},
                                   .opacity = 0,
                                   .outline = 2});

    vipPanel =
        addSprite(*this, "state_baseBG.png", {.anchor = kUpperLeft, .at = {0, top - kMargin}, .z = order::kVipPanel});
    addSprite(*vipPanel, "icon_vip.png", {.at = {36, 24}, .z = 2});
    vipTitleLabel = addLabel(*vipPanel, localText(text::kVip),
                             {.size = 18, .anchor = kUpperLeft, .at = {64, 48}, .z = 2, .color = kTitleBlue});
    vipDaysLabel =
        addLabel(*vipPanel, "", {.size = 12, .anchor = kUpperLeft, .at = {64, 22}, .z = 2, .color = kDetailGray});

    blessPanel =
        addSprite(*this, "state_blessBG.png", {.anchor = kUpperLeft, .z = order::kStatusPanels, .tag = kParked});
    heartSprite = addSprite(*blessPanel, "heart_4.png", {.at = {40, 26}, .z = kOverShimmer});
    // The index is the heart count, from 0 to kMaxHearts inclusive. Each animation has a single
    // frame, so running one just swaps the picture.
    for (int hearts = 0; hearts <= kMaxHearts; ++hearts)
        heartAnimations[hearts] = Animation::fromFrames("heart_%d.png", hearts, hearts, kSpriteFrameTime);
    blessTitleLabel = addPlateTitle(*blessPanel, text::kHearts, kOverShimmer, 13);
    blessTimeLabel = addPlateValue(*blessPanel, kOverShimmer);
    blessBar = addActiveBar(*blessPanel);

    Menu* leftMenu = addMenu(*this, {kMargin, top}, order::kStatusPanels);
    const Placement parked{.anchor = kUpperLeft, .tag = kParked};
    hammerButton = addButton(*leftMenu, {"state_hammer_n.png", "state_hammer_s.png"},
                             handler(this, &BattleScene::tapHammerCallback), parked);
    hammerTitleLabel = addPlateTitle(*hammerButton, text::kHammerTime, kShimmer);
    hammerTimeLabel = addPlateValue(*hammerButton, kShimmer);
    hammerBar = addActiveBar(*hammerButton);
    // The switch lives in userData and may already be on when the screen is built, so the bar
    // takes its state from there.
    hammerBar->setVisible(userData->hammerOn);

    airplaneButton = addButton(*leftMenu, {"state_airPlane_n.png", "state_airPlane_s.png"},
                               handler(this, &BattleScene::airplaneCallback), parked);
    airplaneTitleLabel = addPlateTitle(*airplaneButton, text::kAirShipButton, kShimmer);
    airplaneCountLabel = addPlateValue(*airplaneButton, kShimmer);

    // When the dragons are already open the tag starts as kShown, so the first alignment puts the
    // button straight into its row instead of sliding it in.
    dragonButton =
        addButton(*leftMenu, {"state_dragon_n.png", "state_dragon_s.png"}, handler(this, &BattleScene::dragonCallback),
                  {.anchor = kUpperLeft, .tag = userData->getOpenDragon() ? kShown : kParked});
    dragonTitleLabel = addPlateTitle(*dragonButton, text::kDragons, kShimmer);

    // These calls come last because they write to the labels and bars made above. With an active
    // VIP, updateVIPInfo goes on into updateHeartInfo, which needs the heart sprite, its
    // animations and the bless bar.
    updateVIPInfo();
    alignStateInfoBG();
    updateHeartInfo();
    updateHammerInfo();
    updateAirPlaneInfo();
}

void BattleScene::alignStateInfoBG() {
    // Remaining bless time keeps a plate that is already shown, even with no hearts left, but does
    // not by itself bring in a parked one.
    const bool isBlessRunning = blessPanel->getTag() == kShown && userData->getBlessTime() > 0;
    placePlate(*blessPanel, userData->hearts > 0 || userData->vipActive || isBlessRunning,
               {kMargin, topCentre().y + kBlessY});

    float y = kFirstButtonY;
    // Rows are handed out from the top, and an unwanted button takes no room. With no hammer time
    // but some airships in stock, the airship button gets -126 and the dragon button -184.
    const auto stack = [&y](Node& button, bool wanted) {
        placePlate(button, wanted, {0, y});
        if (wanted)
            y -= kButtonPitch;
    };
    stack(*hammerButton, userData->getHammerTime() > 0);
    stack(*airplaneButton, userData->getAirPlaneCount() > 0);
    // The tag is both the question and the answer here: the dragon button keeps the state it has,
    // and this method only moves it between rows.
    stack(*dragonButton, dragonButton->getTag() == kShown);
}

void BattleScene::updateVIPInfo() {
    vipPanel->setPositionX(userData->vipDays >= 1 ? 0 : kParkedX);
    vipDaysLabel->setString(localText(text::kVipDaysLeft, userData->vipDays));
    if (userData->vipActive)
        updateHeartInfo();
}

void BattleScene::updateHeartInfo() {
    const bool isVip = userData->vipActive;
    const int hearts = isVip ? kMaxHearts : userData->hearts;
    // The count is an index into heartAnimations, so a value outside the range leaves the plate as
    // it was.
    if (hearts < 0 || hearts > kMaxHearts)
        return;
    // Settled before the bar is set, because the bar depends on the bless time read just below.
    if (isVip)
        userData->blessOn = true;
    else
        userData->startBlessOfFourHearts();

    blessBar->setVisible(isVip || userData->getBlessTime() > 0);
    blessTimeLabel->setString(isVip ? localText(text::kBlessEndless) : fmt::format("{} / {}", hearts, kMaxHearts));
    heartSprite->stopAllActions();
    heartSprite->runAction(animate(heartAnimations[hearts]));
}

void BattleScene::tickBless() {
    const UserData::BlessTick tick = userData->tickBless();
    blessTitleLabel->setString(localText(tick == UserData::BlessTick::None ? text::kHearts : text::kBless));
    if (tick == UserData::BlessTick::HeldByVip)
        blessBar->setVisible(true);
    if (tick == UserData::BlessTick::Running || tick == UserData::BlessTick::Ended)
        blessTimeLabel->setString(clockText(userData->getBlessTime()));
    // The clock text written above is only passing in this case: updateHeartInfo puts the heart
    // count back, and the alignment parks the plate if neither hearts nor VIP hold it.
    if (tick == UserData::BlessTick::Ended) {
        updateHeartInfo();
        alignStateInfoBG();
    }
}

void BattleScene::updateHammerInfo() {
    hammerTimeLabel->setString(clockText(userData->getHammerTime()));
}

// Sets the flag and the shimmer together, so that the bar does not run while the time stands
// still.
void BattleScene::setHammerOn(bool on) {
    userData->hammerOn = on;
    hammerBar->setVisible(on);
}

void BattleScene::initUsingHammer() {
    if (userData->getHammerTime() > 0)
        setHammerOn(true);
}

void BattleScene::addHammerTime(int seconds) {
    // Tested before the time is added: a hammer that had run out starts by itself, while one the
    // player has switched off with time left stays off.
    if (userData->getHammerTime() < 1)
        setHammerOn(true);
    userData->addHammerTime(seconds);
}

void BattleScene::tickHammer() {
    // Time is spent only while the hammer is switched on, so switching it off saves the rest for
    // later.
    if (userData->getHammerTime() < 1 || !userData->hammerOn)
        return;
    userData->addHammerTime(-1);
    updateHammerInfo();
    // The last unit of time parks the plate, lets the buttons below move up, and clears the
    // switch. That last unit still counts for the achievement.
    if (userData->getHammerTime() < 1) {
        alignStateInfoBG();
        setHammerOn(false);
    }
    updateAchieveObj(kAchieveHammerTimeUsed, 1);
}

void BattleScene::tapHammerCallback() {
    // Without time left the switch cannot be turned on, which keeps hammerOn from being set on an
    // empty clock.
    if (dataManager->paused || userData->getHammerTime() < 1)
        return;
    playSound(kClinkSound);
    setHammerOn(!userData->hammerOn);
}

void BattleScene::updateAirPlaneInfo() {
    airplaneCountLabel->setString(localText(text::kAirShipStock, userData->getAirPlaneCount()));
}

void BattleScene::airplaneCallback() {
    if (dataManager->paused)
        return;
    // One airship leaves the stock for each one that joins the board. With an empty stock and room
    // on the board the tap does nothing; the refusal is only for a full board.
    if (userData->getAirPlaneCount() > 0 && board->getAirPlaneCount() < kMaxAirShips) {
        grantAirPlanes(-1);
        board->addJoinUnit(kAirShip, true);
        playSound(kClinkSound);
    } else if (std::ssize(board->airPlanes) >= kMaxAirShips) {
        flashRefusal(*airplaneLimitLabel, 0.5f, 0.2f);
    }
}

void BattleScene::dragonCallback() {
    if (!dragonLayer || dataManager->paused)
        return;
    playSound(kClickSound);
    // The option lock holds back the window but not the click sound.
    if (!isOptionLock)
        dragonLayer->showDragonInfoPop(!dragonLayer->isShowPop);
}

} // namespace game
