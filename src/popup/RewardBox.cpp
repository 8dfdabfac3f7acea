/*
 * Shows what a won dungeon gave: first the orbs and funds, then the dragon card once the player
 * opens the reward. It starts when the clear banner has run its time, and each stage unlocks the
 * next: opening the reward enables the return button and starts the card's flip, whose end calls
 * revealCard(). All of it reads `prize`, which was stored before the banner, and none of it grants
 * anything.
 */
#include "battle/BattleBoard.h"
#include "engine/actions/Actions.h"
#include "popup/PopupLayer.h"
#include "popup/WindowParts.h"
#include "state/TextIds.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr Color3B kTreasureGold{255, 211, 74};
constexpr Vec2 kCardPlace{267, 376};
// Above the box's other pieces, the highest of which is at 10. The glow and the message go one
// higher still.
constexpr int kCardZ = 200;

// Slots count from 0 and pictures from 1, so slot 0 shows dragonCard1.png.
std::string cardImage(int slot) {
    return fmt::format("dragonCard{}.png", slot + 1);
}

// The words for the dragon that the card gave: a new one, or another level of one.
std::string dragonMessage(const DungeonPrize& prize) {
    // Level 1 means that the dragon is new. The text for a new dragon takes the name twice, the
    // other takes the name and the level reached.
    const std::string name = localText(text::kDragonNames[prize.slot]);
    return prize.dragonLevel == 1 ? localText(text::kDragonWon, name, name)
                                  : localText(text::kDragonLevelled, name, prize.dragonLevel);
}

} // namespace

void PopupLayer::showRewardCardBox() {
    // The banner fades while the box drops in front of it, then removes itself. The handle is
    // weak, so a banner that has already gone is simply skipped.
    if (Sprite* banner = bannerSpr.get())
        banner->runAction(sequence(fadeOut(0.5f), call([banner] { removeSpr(banner); })));

    dropBoxIn(kLargeBox);
    Sprite& box = *popBox;
    const Size size = box.getContentSize();
    addSprite(box, "dragonPopBG.png", {.anchor = kUpperCentre, .at = {size.width / 2 - 3, size.height - 20}, .z = 1});
    // Needs `popBox`, so it has to come after dropBoxIn().
    showTreasure();

    Menu& menu = *addMenu(box, size.centre(), 6);
    addWindowButton(menu, {"open_rewardBox_n.png", "open_rewardBox_s.png", "open_rewardBox_s.png"},
                    handler(this, &PopupLayer::getRewardCallback), {.at = {0, 50}});
    // The way back stays dark and disabled until the reward is opened, so the player cannot leave
    // without seeing the card.
    returnBtn = addWindowButton(menu, kFullBar, handler(this, &PopupLayer::returnWorldCallback),
                                {.at = {-2, -194}, .color = kGreyedOut});
    returnBtn->setEnabled(false);
    returnCaption =
        addLabel(*returnBtn, localText(text::kDungeonReturn),
                 {.size = 32, .at = returnBtn->getContentSize().centre(), .z = 6, .color = {100, 100, 100}});

    Sprite* hint = addSprite(box, "tapDmgSpr.png", {.at = {244, 246}, .z = 10, .scale = {0.5f, 0.5f}, .opacity = 180});
    // Swells and shrinks between 0.4 and 0.6 of its size, without end, until getRewardCallback()
    // removes it.
    hint->runAction(forever(sequence(scaleTo(1.0f, 0.4f), scaleTo(1.0f, 0.6f))));
    tapHint = hint;
}

void PopupLayer::showTreasure() {
    const auto show = [this](std::string_view icon, float iconX, double amount, float amountX) {
        addSprite(*popBox, icon, {.anchor = kLowerLeft, .at = {iconX, 106}, .z = 3});
        addLabel(*popBox, "+" + BattleBoard::convertNumber(amount),
                 {.size = 30, .at = {amountX, 144}, .z = 3, .color = kTreasureGold, .shadow = kNoShadow, .outline = 4});
    };
    show("add_orbs.png", 17, prize.orbs, 148);
    show("add_funds.png", 262, prize.funds, 388);
}

// The opening button is disabled first, so a second tap cannot start another card over the first.
void PopupLayer::getRewardCallback(MenuItem* sender) {
    sender->setEnabled(false);
    if (Sprite* hint = tapHint.get())
        hint->removeFromParent();
    returnBtn->setEnabled(true);
    // The bar stays dark, but its caption is lit by itself, so that the way back reads as open.
    returnCaption->setColor(kWhite);
    returnCaption->setKeepsOwnColor(true);

    // The front and the back narrow and widen in turn, so the card seems to flip twice.
    const std::string card = cardImage(prize.slot);
    // The front fades in and grows for 0.2 s, then takes 0.4 s for each of two turns: it narrows,
    // stays flat for 0.2 s and widens again. revealCard() therefore follows after 1 s, with the
    // front at full width.
    addSprite(*popBox, card, {.at = kCardPlace, .z = kCardZ, .scale = {0.1f, 0.1f}, .opacity = 0})
        ->runAction(sequence(together(fadeIn(0.2f), scaleTo(0.2f, 1)),
                             repeat(sequence(scaleTo(0.1f, 0, 1), delay(0.2f), scaleTo(0.1f, 1)), 2),
                             call([this] { revealCard(); })));
    // Starts at no width, so it is unseen at first. It waits out the front's entrance and first
    // narrowing, then opens and shuts while the front is flat.
    addSprite(*popBox, "dragonCard_bg.png", {.at = kCardPlace, .z = kCardZ, .scale = {0, 1}})
        ->runAction(sequence(delay(0.2f), repeat(sequence(delay(0.1f), scaleTo(0.1f, 1), scaleTo(0.1f, 0, 1)), 2)));
}

// A bright copy of the card grows to six times its size while it fades for 2 s, then removes
// itself. The card beneath stays, and the message that fades in below it stays as well.
void PopupLayer::revealCard() {
    addSprite(*popBox, cardImage(prize.slot),
              {.at = kCardPlace, .z = kCardZ + 1, .opacity = 180, .blend = Blend::Additive})
        ->runAction(sequence(together(scaleTo(2.0f, 6), fadeOut(2.0f)), removeSelf()));
    addLabel(*popBox, dragonMessage(prize),
             {.size = 20,
              .box = centredIn({480, 120}),
              .at = {267, 220},
              .z = kCardZ + 1,
              .color = kTreasureGold,
              .opacity = 0,
              .shadow = kNoShadow,
              .outline = 4})
        ->runAction(fadeIn(1.0f));
}

} // namespace game
