/*
 * Shows the way into the dragon dungeon and the two ways out of it. The entry window waits for a
 * press, while a clear or a defeat drops a banner that moves on by itself, to the reward box or
 * back to the normal battle. Entering and leaving go through `ownerScene`, which the opener sets
 * after the window is made; while it is null, those calls do nothing.
 */
#include "battle/BattleBoard.h"
#include "engine/actions/Actions.h"
#include "engine/assets/SpriteFrameCache.h"
#include "popup/PopupLayer.h"
#include "popup/WindowParts.h"
#include "state/TextIds.h"
#include "state/UserData.h"

namespace game {

namespace {

constexpr TextBox leftAlignedIn(Size area) {
    return {area, Align::Left, VerticalAlign::Centre};
}

} // namespace

Handle<PopupLayer> PopupLayer::showEnterDungeonPop() {
    Handle<PopupLayer> window = makeWindow();
    window->initEnterDungeonPop();
    return window;
}

void PopupLayer::initEnterDungeonPop() {
    spriteFrames().addSheet(kDragonSheet);
    addBlocker(kModalBlocker);
    dropBoxIn(kLargeBox);
    Sprite& box = *popBox;
    const Size size = box.getContentSize();
    const float middle = size.width / 2;

    addSprite(box, "dragonPopBG.png", {.anchor = kUpperCentre, .at = {middle - 3, size.height - 80}, .z = 1});
    addLabel(box, localText(text::kDungeonExplanation),
             {.size = 18, .box = leftAlignedIn({size.width - 40, 420}), .at = {middle, 280}, .z = 2, .outline = 2});
    addSprite(box, "btn_enterDungeon_n.png", {.anchor = kUpperCentre, .at = {middle - 3, size.height + 10}, .z = 2});

    Menu& menu = *addMenu(box, size.centre(), 6);
    MenuItem& enter =
        *addWindowButton(menu, kFullBar, handler(this, &PopupLayer::enterDungeonCallback), {.at = {0, -194}});
    addWindowButton(menu, kCloseButton, handler(this, &PopupLayer::removeSelfPopCallback), {.at = {220, 225}});

    constexpr Color3B kPriceBlue{82, 169, 251};
    const float height = enter.getContentSize().height;
    // The cost is read once, while the window is built. Whether the crystals suffice is decided by
    // the owner at the press, not by this label.
    addLabel(enter, BattleBoard::convertNumber(UserData::getInstance()->getDungeonCost()),
             {.size = 22, .anchor = kMiddleLeft, .at = {60, height / 2}, .z = 6, .color = kPriceBlue});
    addLabel(enter, localText(text::kDungeonEnter),
             {.size = 18,
              .box = leftAlignedIn({340, 100}),
              .anchor = kMiddleLeft,
              .at = {150, height / 2},
              .z = 6,
              .color = kPriceBlue});
    addSprite(enter, "add_crystal.png", {.anchor = kUpperLeft, .at = {10, height - 20}, .z = 6});
}

// A refused entry has changed nothing, so a one-second notice is all that is left to do. After a
// successful one the owner is already leaving the battle, and the window needs no further step.
void PopupLayer::enterDungeonCallback() {
    if (ownerScene && !ownerScene->enterDungeonScene())
        ownerScene->showSimplePop(localText(text::kNotEnoughCrystals), 1.0f);
}

Handle<PopupLayer> PopupLayer::showDungeonClearPop(const DungeonPrize& prize) {
    Handle<PopupLayer> window = makeWindow();
    window->initDungeonClearPop(prize);
    return window;
}

// The prize is copied before the banner starts, because showRewardCardBox() reads it only when the
// banner is done: 0.5 s of dropping and 2 s of waiting later.
void PopupLayer::initDungeonClearPop(const DungeonPrize& won) {
    prize = won;
    addBanner("notice_clear.png", 2.0f, [this] { showRewardCardBox(); });
}

Handle<PopupLayer> PopupLayer::showDungeonLosePop() {
    Handle<PopupLayer> window = makeWindow();
    window->initDungeonLosePop();
    return window;
}

// No button is offered here. The return starts by itself after 5.5 s, the drop included.
void PopupLayer::initDungeonLosePop() {
    addBanner("notice_wipeOut.png", 5.0f, [this] { returnWorldCallback(); });
}

// Drops the banner to a place above the centre, holds it for `wait` seconds and then runs `then`.
// The whole chain runs on the banner, and removePopLayer() stops its actions, so a window closed
// early never gets to `then`. The banner is remembered because the reward box fades it out and a
// closing window slides it away.
void PopupLayer::addBanner(std::string_view image, float wait, std::function<void()> then) {
    spriteFrames().addSheet(kDragonSheet);
    addBlocker(kModalBlocker);
    Sprite* banner = addSprite(*this, image, {.at = kAboveScreen, .z = 3, .opacity = 220});
    banner->runAction(sequence(dropTo({0, 256}), delay(wait), call(std::move(then))));
    bannerSpr = banner;
}

void PopupLayer::returnWorldCallback() {
    if (ownerScene)
        ownerScene->sceneEndProcess();
}

} // namespace game
