#include "engine/actions/Actions.h"
#include "engine/assets/Animation.h"
#include "screen/BattleScene.h"
#include "screen/Widgets.h"
#include "screen/menu/BattleMenu.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr float kFlightSecondsPerPoint = 0.002f;

} // namespace

// Loot from the board is the player's once it is picked up; the player's state counts it while it flies, and in the
// purse as it lands.
void BattleScene::gatherCoin(Vec2 from, int amount) {
    const UserData::FundsAndOrbs coin{.funds = static_cast<double>(amount)};
    userData->pickUpLoot(coin);
    launchCoin(from, [this, coin] {
        userData->landLoot(coin);
        showCollected(kAchieveFundsCollected);
    });
}

void BattleScene::gatherOrb(Vec2 from, int amount, int picture) {
    const UserData::FundsAndOrbs orb{.orbs = static_cast<double>(amount)};
    userData->pickUpLoot(orb);
    launchOrb(from, picture, [this, orb] {
        userData->landLoot(orb);
        showCollected(kAchieveOrbsCollected);
    });
}

void BattleScene::launchCoin(Vec2 from, std::function<void()> landed) {
    if (!coinSpin)
        coinSpin = Animation::fromFrames("coin_%02d.png", 1, 7, kSpriteFrameTime);
    Sprite* coin = addNode(*lootLayer, make<Sprite>(coinSpin->frames.front()), {.at = from});
    coin->runAction(forever(animate(coinSpin)));
    flyToPurse(*coin, *battleMenu->fundsLabel, std::move(landed));
}

void BattleScene::launchOrb(Vec2 from, int picture, std::function<void()> landed) {
    Sprite* orb = addSprite(*lootLayer, fmt::format("orb_{:02}.png", picture), {.at = from});
    flyToPurse(*orb, *battleMenu->orbsLabel, std::move(landed));
}

// Loot that was counted before it flew lands with nothing to add.
void BattleScene::flyToPurse(Sprite& loot, Label& counter, std::function<void()> landed) {
    const Vec2 target{screenCentre().x + counter.getPositionX(),
                      battleMenu->isMenuDown ? dataManager->bottomOffset + 56 : screenCentre().y + 24};
    const float seconds = distance(loot.getPosition(), target) * kFlightSecondsPerPoint;
    // A pulse that is still running starts again from where it is, so every landing shows and the counter settles.
    const auto pulse = [&counter] {
        counter.stopAllActions();
        counter.runAction(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.05f, 1.0f)));
    };
    if (!landed)
        landed = [] {};
    loot.runAction(
        sequence(easeOut(moveTo(seconds, target), 0.8f), call(std::move(landed)), call(pulse), removeSelf()));
}

} // namespace game
