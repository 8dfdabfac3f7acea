/*
 * Creates the reward box and dungeon buttons beyond the right edge and slides them in and out.
 * Both use the same two places, so the code that shows one has to mind the other.
 */
#include "engine/actions/Actions.h"
#include "screen/BattleScene.h"

namespace game {

namespace {

// From the right edge of the screen, and from half its height.
constexpr Vec2 kShownPlace{-55, 140};
constexpr Vec2 kHiddenPlace{100, 140};

void addGlow(Node& button) {
    Sprite* glow = addSprite(button, "rewardEff.png",
                             {.at = button.getContentSize().centre() + Vec2{0, -8},
                              .z = 2,
                              .scale = {0.8f, 0.8f},
                              .opacity = 180,
                              .blend = Blend::Additive});
    // The turn is its own endless action, 3.6 seconds a round, independent of the pulse below. The
    // pulse ends at the opacity and scale the glow starts with, so it repeats without a jump.
    glow->runAction(forever(rotateBy(0.1f, -10)));
    glow->runAction(forever(
        together(sequence(fadeTo(0.5f, 80), fadeTo(0.5f, 180)), sequence(scaleTo(0.6f, 0.9f), scaleTo(0.6f, 0.8f)))));
}

// With a screen centre of {160, 240}, the shown place {-55, 140} becomes {105, -100}.
Vec2 inTopMenu(Vec2 place, Vec2 screenCentre) {
    return place + Vec2{screenCentre.x, -screenCentre.y};
}

} // namespace

// The away reward and the dungeon take turns in one place on the right.
void BattleScene::addSideButtons() {
    const Placement hidden{.at = inTopMenu(kHiddenPlace, screenCentre())};
    rewardBoxButton = addButton(*topMenu, {"btn_rewardBox_n.png", "btn_rewardBox_s.png", "btn_rewardBox_s.png"},
                                handler(this, &BattleScene::pastRewardCallback), hidden);
    addGlow(*rewardBoxButton);

    dungeonButton = addButton(*topMenu, {"btn_enterDungeon_n.png", "btn_enterDungeon_s.png", "btn_enterDungeon_d.png"},
                              handler(this, &BattleScene::enterDungeonCallback), hidden);
    // Stays disabled until showDungeonDoor finds the door open.
    dungeonButton->setEnabled(false);
    const Vec2 aboveButton{dungeonButton->getContentSize().width / 2 - 2, 100};
    dungeonTimeLabel = addLabel(*dungeonButton, "00:00",
                                {.size = 16, .at = aboveButton, .z = 2, .color = kYellow, .shadow = kHardShadow});
    addGlow(*dungeonButton);
}

// Drops a slide that is still waiting or moving, so the latest call wins. The glow keeps going, as
// its actions run on the child sprite.
void BattleScene::slideSideButton(MenuItem& button, bool in, float wait) {
    button.stopAllActions();
    button.runAction(sequence(delay(wait), moveTo(0.5f, inTopMenu(in ? kShownPlace : kHiddenPlace, screenCentre()))));
}

} // namespace game
