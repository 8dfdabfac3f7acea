/*
 * Runs the slow pulse of the battle, in which fires burn, buffs wear off, enemies hurt heroes
 * close to them and flyers wear down and shoot. `oneSecondEvent` thins out the timer's calls by
 * the time scale and then goes through the steps in a fixed order. Fires come first, so an enemy
 * they kill no longer acts in `tickEnemy`. Lifetimes of buffs, decoys and fires are counted in
 * these ticks, not in seconds.
 */
#include "battle/BattleBoard.h"

namespace game {

namespace {

constexpr int kMostTicksCounted = 11;
constexpr float kContactReach = 100;
constexpr float kDungeonBossContactReach = 150;
constexpr float kKnifeRadius = 64;
constexpr float kPoisonShare = 0.05f;
constexpr int kLeastPoisonDamage = 5;

// The timer runs in real time, so a slower battle lets some of its calls pass.
int callsToSkip() {
    if (timeScale() > 1.5f)
        return 3;
    return timeScale() > 0.5f ? 1 : 0;
}

} // namespace

void BattleBoard::oneSecondEvent(float /*dt*/) {
    // With one call to skip, 0 < 1 returns and on the next call 1 < 1 fails, so the tick runs on
    // every second call; with three, on every fourth. Outside a fight the count stands still.
    if (!isFighting() || tickDivider++ < callsToSkip())
        return;
    tickDivider = 0;
    // The count stops at 11 and cannot grow without end.
    ticksSinceSave = std::min(ticksSinceSave + 1, kMostTicksCounted);

    burnFireZones();
    for (Unit* enemy : enemies)
        tickEnemy(enemy);
    for (Unit* unit : fieldUnits)
        tickFieldUnit(unit);
    tickFlyers();
    if (userData->hammerOn) {
        for (Unit* enemy : enemies)
            tapDamageProcess(enemy);
    }
}

void BattleBoard::tickEnemy(Unit* enemy) {
    if (!isLiving(enemy))
        return;
    countDownBuffs(enemy);
    // Poison may have killed the enemy in the line above, so its life is tested again.
    if (!enemy->alive)
        return;
    if (enemy->canAct)
        touchHeroes(enemy);
    // Knives hit separately, so an enemy near two of them is hurt twice a tick.
    for (const KnifeObject* knife : knives) {
        if (distance(knife->getPosition(), enemy->getPosition()) < kKnifeRadius)
            damageProcessUnit(enemy, knife->damage, Skill::None, true);
    }
}

// Enemies never attack; they hurt whoever stands close.
void BattleBoard::touchHeroes(const Unit* enemy) {
    const bool isDungeonBoss = isDungeonBossKind(enemy->kind);
    const float contactReach = isDungeonBoss ? kDungeonBossContactReach : kContactReach;
    // All living units within contact reach are hurt, not just the nearest.
    for (Unit* unit : fieldUnits) {
        if (!unit->alive)
            continue;
        const Vec2 place = unit->getPosition();
        if (reach(place, getNearPosition(unit, enemy)) >= contactReach) {
            // A change of action can cut a red flash short.
            if (unit->bodySprite->getColor() != kWhite)
                unit->bodySprite->runAction(tintTo(0.1f, kWhite));
            continue;
        }
        if (isDungeonBoss) {
            drawEffect(Effect::ClawStrike, place + Vec2{0, 50}, depthAt(kHeroBand + 1, place.y),
                       {.scale = randomFloat(0.8f, 1.2f)});
        }
        damageProcessUnit(unit, enemy->attack, Skill::None, false);
        battleScene->updateAchieveObj(kAchieveDamageTaken, saturate(enemy->attack));
        unit->bodySprite->runAction(sequence(tintTo(0.1f, kRed), tintTo(0.1f, kWhite)));
    }
}

void BattleBoard::tickFieldUnit(Unit* unit) {
    if (!isPresent(unit))
        return;
    // A living unit wears its buffs down; a dead one counts down to its removal. The return keeps
    // a decoy from being removed a second time below.
    if (unit->alive)
        countDownBuffs(unit);
    else if (unit->dyingTicks > 0 && --unit->dyingTicks == 0)
        return removeWaitAndHide(unit);

    if (unit->isDecoy && --unit->dyingTicks <= 0)
        removeWaitAndHide(unit);
}

void BattleBoard::countDownBuffs(Unit* unit) {
    for (BuffObj& buff : unit->buffs) {
        // An ended buff can still be in the list with this mark, and must not be counted down
        // again.
        if (buff.removed)
            continue;
        if (buff.kind == Buff::Poison) {
            // The share is of the health left: 1,000 gives 50, while 60 would give 3 and is raised
            // to 5. Without that floor the damage would fade to nothing. It is dealt before the
            // countdown, so the last tick hurts too.
            const int damage = std::max(saturate(static_cast<float>(unit->hp) * kPoisonShare), kLeastPoisonDamage);
            damageProcessUnit(unit, damage, Skill::None, true);
        }
        if (--buff.ticksLeft <= 0)
            removeBuffUnit(unit, buff);
    }
}

void BattleBoard::tickFlyers() {
    for (AirPlane* flyer : airPlanes) {
        if (!flyer->alive)
            continue;
        DragonSlot* dragon = isDragonFlyerKind(flyer->kind) ? &userData->dragons[dragonSlot(flyer->kind)] : nullptr;
        if (dragon) {
            // A dragon loses the stage's attack each tick, and the subtraction is done in 64 bits
            // so that it cannot overflow. The slot keeps the result, never below 0, for the next
            // time the dragon joins.
            flyer->hp = saturate(std::int64_t{flyer->hp} - (stageInfo ? stageInfo->att : 0));
            dragon->hp = std::max(flyer->hp, 0);
        } else {
            // Other flyers lose one point a tick, so their health is also the number of ticks they
            // stay.
            --flyer->hp;
        }
        updateUnitHpBar(flyer);

        if (flyer->hp <= 0) {
            flyer->alive = false;
            // Removal erases from the list being walked, so the loop has to end here.
            if (dragon)
                dragon->repairTimer = kDragonRepairTime;
            // The flyers behind this one sit the tick out.
            return removeAirPlaneUnit(flyer);
        }
        if (!enemies.empty())
            shootFrom(flyer);
    }
}

void BattleBoard::shootFrom(const AirPlane* flyer) {
    if (flyer->kind == kMeteorDragonFlyer)
        return drawMagicBall(flyer, getAliveEnemyRandom(), flyer->damage);

    // One tick in nine brings one shot, and one in nine two.
    const int shots = randomInt(0, 8) - 6;
    // Both shots of a double go to the same target. Most draws give zero or less, and the loop
    // below then does not run.
    const Unit* target = getAliveEnemyRandom();
    if (!target)
        return;
    for (int shot = 0; shot < shots; ++shot) {
        if (flyer->kind == kAirShip)
            drawCannonBomb(flyer, target, flyer->damage);
        else if (flyer->kind == kRedDragonFlyer)
            drawFireBall(flyer, target, flyer->damage);
        else
            drawEarthBall(flyer, target, flyer->damage);
    }
}

} // namespace game
