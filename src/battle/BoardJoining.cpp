/*
 * Brings new units onto the board: flyers and heroes that join the player, and units that a caster
 * calls up. Flyers go into `airPlanes`, while heroes and conjured units pass through
 * `placeOnField` into `fieldUnits`. Summons and decoys share `conjure` and then set their own
 * marks on the unit it returns.
 */
#include "battle/BattleBoard.h"
#include "battle/BattleSounds.h"

namespace game {

namespace {

constexpr float kJoinDistance = 300;
constexpr float kJoinSmokeScale = 0.5f;
constexpr float kAirShipEntrySmokeScale = 2.0f;
constexpr int kCastleMachineTicks = 50;
constexpr int kDecoyTicks = 20;
constexpr int kDecoyOpacity = 120;

// Turns of seven radians spread the 52 places round the whole circle.
Vec2 joinPlace(Vec2 centre) {
    const auto angle = static_cast<float>(7 * randomInt(0, 51));
    return centre - Vec2{std::cos(angle), std::sin(angle)} * kJoinDistance;
}

} // namespace

void BattleBoard::addJoinUnit(int kind, bool withEffect) {
    const Unit* enemy = getAliveEnemyRandom();
    // Arrivals appear 300 points from a random living enemy, or from the field centre when there
    // is none.
    const Vec2 place = joinPlace(enemy ? enemy->getPosition() : kFieldCentre);

    if (kind == kAirShip || isDragonFlyerKind(kind)) {
        const auto flyer =
            create<AirPlane>(kind, userData->getAirCannonDagame(kind), userData->getAirPlaneHP(kind), place);
        flyer->setNewPosMoving();
        // A dragon comes back with the health left in its slot, which `tickFlyers` writes down as
        // it wears. This precedes the bar update so that the bar shows it.
        if (kind != kAirShip)
            flyer->hp = userData->dragons[dragonSlot(kind)].hp;
        updateUnitHpBar(flyer.get());
        addChild(flyer, depthAt(kFlyerBand, place.y));
        airPlanes.push_back(flyer);
        battleScene->updateAchieveObj(kAchieveFlyersSent, 1);
    } else {
        const auto unit =
            create<Unit>(kind, Side::Player, nextFieldTag++, place, userData->unitLevel.at(heroRow(kind)), false);
        unit->playStartAni(place);
        unit->setBestMacro();
        placeOnField(unit);
        battleScene->updateAchieveObj(kAchieveHeroesSent, 1);
    }
    if (withEffect)
        drawEffect(Effect::Smoke, place + Vec2{0, 40}, kFlyerBand,
                   {.scale = kind == kAirShipEntry ? kAirShipEntrySmokeScale : kJoinSmokeScale});
}

// The unit needs its position beforehand, as the draw order is taken from it.
void BattleBoard::placeOnField(const Handle<Unit>& unit) {
    unit->exists = true;
    addChild(unit, depthAt(kHeroBand, unit->getPositionY()));
    fieldUnits.push_back(unit);
}

// This erases from `airPlanes`, so a loop over that list must stop after the call.
void BattleBoard::removeAirPlaneUnit(AirPlane* flyer) {
    if (!flyer)
        return;
    drawEffect(Effect::Wreck, flyer->getPosition(), kFlyerBand, {.scale = 2});
    flyer->removeFromParent();
    std::erase_if(airPlanes, [flyer](const AirPlane* listed) { return listed == flyer; });
}

// A unit of the caster's side and level that only ever attacks.
Unit* BattleBoard::conjure(Unit* caster, int kind, Vec2 place) {
    const auto unit = create<Unit>(kind, caster->side, nextEnemyTag++, place, caster->level, false);
    unit->setResetMacro();
    unit->owner = caster;
    placeOnField(unit);
    drawSmokeOver(unit);
    return unit;
}

// The cast has left the spot beside the caster in its `goal`.
void BattleBoard::summon(Unit* caster, int kind) {
    Unit* unit = conjure(caster, kind, caster->goal);
    unit->isSummon = true;
    unit->playStartAni(unit->getPosition() + (unit->side == Side::Player ? Vec2{100, 100} : Vec2{-100, -100}));
}

// It is enough for the caster to be present; the two builders below want it living.
void BattleBoard::recallMop(Unit* caster) {
    if (isPresent(caster))
        summon(caster, kBowSkeleton);
}

void BattleBoard::makeBattleMachine(Unit* caster) {
    if (!isLiving(caster))
        return;
    playEffectSound(sound::kBuildMachine);
    summon(caster, kBattleMachine);
}

// No unit is made here: the caster itself takes the buff, for 50 ticks.
void BattleBoard::makeCastleMachine(Unit* caster) {
    if (!isLiving(caster))
        return;
    playEffectSound(sound::kBuildMachine);
    drawSmokeOver(caster);
    drawBuffUnit(caster, Buff::CastleMachine, kCastleMachineTicks);
    caster->bodySprite->runAction(thenIdle(caster));
    updateUnitHpBar(caster);
}

// Eight for each enemy, on the line to it and about a stride short of it.
void BattleBoard::decoyAttack(Unit* caster) {
    if (!isPresent(caster))
        return;
    const Vec2 here = caster->getPosition();
    for (const Unit* enemy : foesOf(caster)) {
        for (const Vec2 offset : kRingOfEight) {
            // The ring offset changes how far along the line a decoy stands. With the enemy 300 to
            // the right, the offset (-40, 0) gives a way of 260 and a share of 170 / 260, so 196
            // points; (40, 0) gives 340 and about 221 points. A way under 90 makes the share
            // negative and puts the decoy on the far side of the caster.
            const float way = reach(here, enemy->getPosition() + offset);
            Unit* decoy = conjure(caster, caster->kind, here + (enemy->getPosition() - here) * ((way - kStride) / way));
            decoy->isDecoy = true;
            // `tickFieldUnit` counts this down even while the decoy lives, and removes it on the
            // twentieth tick.
            decoy->dyingTicks = kDecoyTicks;
            decoy->playIdle();
            decoy->bodySprite->setOpacity(kDecoyOpacity);
        }
    }
}

} // namespace game
