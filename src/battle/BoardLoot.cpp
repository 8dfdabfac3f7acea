/*
 * Prices what a beaten enemy leaves, throws it over the ground as coins and orbs, and hands it to
 * the scene when it is gathered. A piece carries its worth in its sprite's user data and its
 * picture number in the tag, and `collectLoot` reads both back. Pieces wait in `coins` and `orbs`
 * until then. While the board is settling, `dropLoot` skips the sprites and credits the sum
 * directly.
 */
#include "battle/BattleBoard.h"

namespace game {

namespace {

constexpr int kCoinsPerEnemy = 10;
constexpr int kOrbsPerEnemy = 4;
constexpr std::int64_t kFundsPerCycle = 28000;
constexpr std::int64_t kOrbsPerCycle = 10;
constexpr Vec2 kFarthestThrow{800, 600};
constexpr int kLootBand = 2000;
constexpr float kGatherRadius = 50;
constexpr int kOrbMakingTries = 4;

constexpr std::array kOrbFrames{"orb_01.png", "orb_02.png", "orb_03.png"};
constexpr std::array<float, 6> kBounceHeights{100, 80, 60, 40, 20, 0};
constexpr float kBounceSeconds = 0.3f;

bool isAtFeet(const Sprite& loot, const Unit& gatherer) {
    const Vec2 way = loot.getPosition() - gatherer.getPosition();
    return std::abs(way.x) <= kGatherRadius && std::abs(way.y) <= kGatherRadius;
}

} // namespace

// The cube factor comes first and the blessing doubles the result, both held within an int. A base
// of 1,000 at a factor of 1.5 gives 1,500, or 3,000 when blessed.
int BattleBoard::lootValue(std::int64_t base, CubeKind cube) const {
    const int value = saturate(static_cast<float>(base) * userData->cubeFactor(cube));
    return userData->blessOn ? saturatingAdd(value, value) : value;
}

UserData::FundsAndOrbs BattleBoard::Drop::total() const {
    // Widened before multiplying, since ten coins near the int limit would overflow an int.
    return {.funds = static_cast<double>(coinValue) * kCoinsPerEnemy,
            .orbs = static_cast<double>(orbValue) * kOrbsPerEnemy};
}

BattleBoard::Drop BattleBoard::enemyDrop() const {
    if (!stageInfo)
        return {};
    const std::int64_t rate = stageInfo->bossMulRate;
    // These are the values of one coin and one orb, not of the whole drop. In cycle 2, with 500
    // reward funds and a rate of 3, the base for a coin is 56,000 + 1,500 = 57,500.
    return {.coinValue =
                lootValue(kFundsPerCycle * userData->stageCycle + stageInfo->rewardFunds * rate, kCubeWarFunds),
            .orbValue = lootValue(kOrbsPerCycle * userData->stageCycle + stageInfo->rewardOrbs * rate, kCubeOrbs)};
}

void BattleBoard::dropLoot(Vec2 at) {
    if (!stageInfo)
        return;
    const Drop drop = enemyDrop();
    if (isSettling) {
        userData->collect(drop.total());
        return;
    }

    for (int coin = 0; coin < kCoinsPerEnemy; ++coin)
        addCoinObj(at, randomPoint(-kFarthestThrow, kFarthestThrow), drop.coinValue);
    for (int orb = 0; orb < kOrbsPerEnemy; ++orb)
        addOrbObj(at, randomPoint(-kFarthestThrow, kFarthestThrow), drop.orbValue);
}

void BattleBoard::addCoinObj(Vec2 at, Vec2 thrown, int value) {
    Sprite* coin = throwLoot("coin_01.png", at, thrown, value);
    coin->setTag(0);
    coin->runAction(forever(animate(effectSheets.coinSpin)));
    coins.emplace_back(coin);
}

void BattleBoard::addOrbObj(Vec2 at, Vec2 thrown, int value) {
    const int picture = randomOrbPicture();
    // Pictures count from 1, so that the tag of an orb differs from the 0 of a coin; the array
    // needs one less.
    Sprite* orb = throwLoot(kOrbFrames[picture - 1], at, thrown, value);
    orb->setTag(picture);
    orbs.emplace_back(orb);
}

int BattleBoard::randomOrbPicture() {
    return randomInt(1, std::ssize(kOrbFrames));
}

Sprite* BattleBoard::throwLoot(std::string_view frame, Vec2 at, Vec2 thrown, int value) {
    // The draw order is that of the landing place, so it is right once the piece lies still.
    Sprite* loot = addSprite(*this, frame, {.at = at, .z = depthAt(kLootBand, at.y + thrown.y)});
    loot->setUserData(value);

    std::vector<Action> bounces;
    bounces.reserve(kBounceHeights.size());
    for (const float height : kBounceHeights)
        bounces.push_back(jumpBy(kBounceSeconds, {}, height));
    // The six hops go straight up and down, and a single move of 6 * 0.3 = 1.8 seconds carries the
    // piece sideways beneath them.
    loot->runAction(together(sequenceOf(std::move(bounces)), moveBy(kBounceSeconds * kBounceHeights.size(), thrown)));
    return loot;
}

// What lies at the gatherer's feet or, without one, all there is.
void BattleBoard::collectLoot(Loot loot, const Unit* gatherer) {
    std::erase_if(loot == Loot::Coin ? coins : orbs, [&](Sprite* piece) {
        if (gatherer && !isAtFeet(*piece, *gatherer))
            return false;
        // Place, worth and tag are read before the sprite leaves its parent. Returning true then
        // drops it from the list, so it cannot be gathered twice.
        const Vec2 place = piece->getPosition();
        showGetRewardNum(piece->getUserData(), place, loot);
        if (loot == Loot::Coin)
            battleScene->gatherCoin(place + boardPos, piece->getUserData());
        else
            battleScene->gatherOrb(place + boardPos, piece->getUserData(), piece->getTag());
        piece->removeFromParent();
        return true;
    });
}

void BattleBoard::coinGatherImpact(Unit* caster) {
    // A null gatherer means everything to `collectLoot`, so without this check a caster that has
    // gone would sweep up all the coins.
    if (isPresent(caster))
        collectLoot(Loot::Coin, caster);
}

void BattleBoard::etherGatherImpact(Unit* caster) {
    if (isPresent(caster))
        collectLoot(Loot::Orb, caster);
}

// One try in four gives an orb, worth up to a fifth of the caster's level.
void BattleBoard::makeEtherImpact(Unit* caster) {
    if (!isPresent(caster))
        return;
    for (int attempt = 0; attempt < kOrbMakingTries; ++attempt) {
        if (randomInt(0, 3) != 0)
            continue;
        const Vec2 thrown = scatter(100, 80);
        // At level 50 the orb is worth 1 to 10; below level 15 the upper end stays at 2. The cube
        // factor and the blessing play no part.
        addOrbObj(caster->getPosition(), thrown, randomInt(1, std::max(caster->level / 5, 2)));
    }
}

} // namespace game
