/*
 * Places reward boxes and, when one is opened, draws a prize, grants it and announces it.
 * `getItemBox` swaps in the open picture and calls `grantPrize`, which changes the player's state
 * at once and returns an icon and a text. That text goes both to the message log and to the notice
 * over the box. Funds and orbs reach the scene as flying pieces through `flyOutOfBox`.
 */
#include "battle/BattleBoard.h"
#include "battle/BattleSounds.h"
#include "battle/GainNotice.h"
#include "state/Sounds.h"
#include "state/TextIds.h"

namespace game {

namespace {

constexpr int kBoxBand = 3020;
constexpr int kLastPlainStage = 10; // Up to here a box holds only funds or orbs.
constexpr int kPiecesPerPrize = 10;
constexpr int kHammerTimeStep = 30;

// The order matters, because `drawOutcome` draws from the first entry up to a last one. The plain
// prizes have to stay in front and the heart at the end.
enum class Outcome { Funds, Orbs, HeroLevels, HammerLevels, AirShip, HammerTime, Heart };

Outcome drawOutcome(const UserData& player) {
    // The chances are equal: one in seven each, or one in six for a blessed player, who gets no
    // heart. The stage test comes second and overrides both, leaving one in two up to stage 10.
    Outcome last = player.blessOn ? Outcome::HammerTime : Outcome::Heart;
    if (player.stage <= kLastPlainStage)
        last = Outcome::Orbs;
    return static_cast<Outcome>(randomInt(0, static_cast<int>(last)));
}

} // namespace

struct BattleBoard::BoxPrize {
    // A view does not own its text, so an icon must outlive the prize, as the string literals in
    // `grantPrize` do.
    std::string_view icon;
    std::string description;
};

void BattleBoard::dropItemBox(Vec2 at) {
    const Vec2 place = at + scatter(100, 50);
    rewardBoxes.emplace_back(addSprite(*this, "rewardBox_n.png", {.at = place, .z = depthAt(kBoxBand, place.y)}));
}

// The closed box is only read for its place; it stays in `rewardBoxes` after this call.
void BattleBoard::getItemBox(const Sprite* box) {
    playSound(sound::kOpenBox);
    const Vec2 place = box->getPosition();
    addSprite(*this, "rewardBox_s.png", {.at = place, .z = depthAt(kBoxBand, place.y)})
        ->runAction(sequence(delay(2.0f), fadeOut(1.0f), removeSelf()));

    const BoxPrize prize = grantPrize(place);
    battleScene->updateMessageString(localText(text::kLogBoxOpened) + prize.description);
    showGainNotice(*this, prize.icon, prize.description, {.at = place, .z = kTapOrder, .scale = {0.1f, 0.1f}},
                   NoticeText::Plain);
    battleScene->updateAchieveObj(kAchieveBoxesOpened, 1);
}

BattleBoard::BoxPrize BattleBoard::grantPrize(Vec2 place) {
    const std::int64_t stage = userData->stage;
    switch (drawOutcome(*userData)) {
    case Outcome::Funds: {
        // At stage 20 a roll of 3 gives a base of 2,300, before the cube factor and the blessing.
        const int amount = lootValue((stage + randomInt(1, 5)) * 100, kCubeWarFunds);
        flyOutOfBox(Loot::Coin, place, amount);
        return {"add_funds.png", localText(text::kGainFunds, convertNumber(amount))};
    }
    case Outcome::Orbs: {
        // At stage 20 the base runs from 60 to 180, in steps of ten.
        const int amount = lootValue(stage + std::int64_t{10} * randomInt(4, 16), kCubeOrbs);
        flyOutOfBox(Loot::Orb, place, amount);
        return {"add_orbs.png", localText(text::kGainOrbs, convertNumber(amount))};
    }
    case Outcome::HeroLevels: {
        const int levels = randomInt(1, 3);
        battleScene->updateLevelAllUnits(levels);
        battleScene->checkUnitLevelAchieve();
        battleScene->updateCubeObj();
        return {"add_level.png", localText(text::kGainHeroLevels, levels)};
    }
    case Outcome::HammerLevels: {
        const int levels = randomInt(1, 3);
        battleScene->updateLevelHammer(levels);
        // The level itself is passed here, read after the raise, and not the number of levels
        // gained.
        battleScene->updateAchieveObj(kAchieveHammerLevel, userData->unitLevel[kTapHammerRow]);
        battleScene->updateCubeObj();
        return {"add_hammer.png", localText(text::kGainHammerLevels, levels)};
    }
    case Outcome::AirShip:
        userData->addAirPlaneCount(1);
        battleScene->alignStateInfoBG();
        battleScene->updateAirPlaneInfo();
        return {"add_airPlane.png", localText(text::kGainAirShips, 1)};
    case Outcome::HammerTime: {
        // One to four steps, so 30, 60, 90 or 120 seconds.
        const int seconds = kHammerTimeStep * randomInt(1, 4);
        battleScene->addHammerTime(seconds);
        battleScene->alignStateInfoBG();
        battleScene->updateHammerInfo();
        return {"add_hammer.png", localText(text::kGainHammerTime, seconds)};
    }
    case Outcome::Heart: break;
    }
    // The display is refreshed only if `gainHeart` reports true, while the achievement and the
    // notice follow either way.
    if (userData->gainHeart())
        battleScene->updateHeartInfo();
    battleScene->alignStateInfoBG();
    battleScene->updateAchieveObj(kAchieveHearts, 1);
    return {"add_heart.png", localText(text::kGainHeart)};
}

// The pieces are equal, and the remainder is lost.
void BattleBoard::flyOutOfBox(Loot loot, Vec2 place, int amount) {
    // An amount of 237 goes out as ten pieces of 23.
    for (int piece = 0; piece < kPiecesPerPrize; ++piece) {
        const Vec2 from = place + scatter(100, 50) + boardPos;
        if (loot == Loot::Coin)
            battleScene->gatherCoin(from, amount / kPiecesPerPrize);
        else
            battleScene->gatherOrb(from, amount / kPiecesPerPrize, randomOrbPicture());
    }
}

} // namespace game
