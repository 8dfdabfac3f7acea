/*
 * Keeps patches of fire burning on the ground and carries out two caster skills, a wall of fire
 * and a lightning strike. Fires live in `fireZones`: `makeFireObject` adds one or feeds one
 * already there, `burnFireZones` ages and applies them once per call, and `removeDamageObj` ends
 * them. The wall runs in two stages: `drawFireWall` starts the pictures, and a delayed call to
 * `drawFireWallDamage` hurts foes and leaves a new fire behind.
 */
#include "battle/BattleBoard.h"
#include "battle/BattleSounds.h"

namespace game {

namespace {

constexpr float kSameFireDistance = 15;
constexpr Vec2 kFlameOffset{-16, -30};
constexpr int kFireWallBursts = 4;
constexpr int kFireWallBand = 3030;
constexpr double kLightningFactor = 3;

bool isSameFire(const DamageObject& zone, Vec2 place) {
    const Vec2 way = zone.centre - place;
    return std::abs(way.x) <= kSameFireDistance && std::abs(way.y) <= kSameFireDistance;
}

} // namespace

// A fire laid on another only feeds it, so that they do not pile up.
void BattleBoard::makeFireObject(Vec2 place, int life, Side side, int grade, int level) {
    if (!isFighting())
        return;
    const auto same = std::find_if(fireZones.rbegin(), fireZones.rend(),
                                   [place](const DamageObject* zone) { return isSameFire(*zone, place); });
    if (same != fireZones.rend()) {
        DamageObject& zone = **same;
        // The new life replaces what was left and is not added to it. The grade can rise but not
        // fall, and the level stays that of the first fire.
        zone.ticksLeft = life;
        if (grade > zone.grade) {
            zone.grade = grade;
            zone.flameSprite->setScale(2);
        }
        return;
    }

    const auto zone = create<DamageObject>(life, side, grade, level, place);
    const Handle<Animation>& flame = effectSheets.flame;
    const float size = randomFloat(0, 1) * 0.6f + (grade <= 1 ? 1.2f : 2.2f);
    zone->flameSprite = addNode(*this, make<Sprite>(flame->frames.front()),
                                {.anchor = kLowerCentre,
                                 .at = place + kFlameOffset,
                                 .z = depthAt(kHeroBand + 1, place.y),
                                 .scale = {size, size},
                                 .blend = Blend::Additive});
    zone->flameSprite->runAction(forever(animate(flame, scaled(flame->delay))));
    addNode(*this, zone->burnSprite, {.at = place, .z = kGroundOrder + 1});
    fireZones.push_back(zone);
}

void BattleBoard::leaveFire(const Unit* caster, Vec2 place, int shortestLife, int longestLife) {
    constexpr int kMagicFireGrade = 2;
    makeFireObject(place, randomInt(shortestLife, longestLife), caster->side, kMagicFireGrade, caster->level);
}

// An enemy is burnt once for each point of its ring that is in the fire.
void BattleBoard::burnFireZones() {
    // Spent zones are gathered here and removed afterwards, because `removeDamageObj` erases from
    // the list this loop walks.
    std::vector<DamageObject*> burntOut;
    for (DamageObject* zone : fireZones) {
        // The count drops before the burning, so a fire with a life of 20 burns on 19 calls and
        // goes out on the twentieth.
        if (--zone->ticksLeft <= 0) {
            burntOut.push_back(zone);
            continue;
        }
        for (Unit* enemy : enemies) {
            if (!isLiving(enemy) || enemy->side == zone->side)
                continue;
            // For an enemy right on the centre, the points 40 to its left and right pass, while
            // (28, 20) lies at a reach of 48.8 against a tile of 45. A level 10 fire thus deals it
            // two hits of 20.
            for (const Vec2 offset : kRingOfEight) {
                if (reach(zone->centre, enemy->getPosition() + offset) < kTile)
                    damageProcessUnit(enemy, 2 * zone->level, Skill::None, true);
            }
        }
    }
    for (DamageObject* zone : burntOut)
        removeDamageObj(zone);
}

// The burn mark goes at once and the flame fades for a second, but the zone leaves the list now
// and burns nobody meanwhile.
void BattleBoard::removeDamageObj(DamageObject* zone) {
    zone->burnSprite->removeFromParent();
    zone->flameSprite->runAction(sequence(fadeOut(1.0f), removeSelf()));
    std::erase_if(fireZones, [zone](const DamageObject* listed) { return listed == zone; });
}

void BattleBoard::drawFireWall(Unit* caster, Skill skill) {
    const Handle<Animation>& blast = effectSheets[Effect::Explosion];
    float turn = 0;
    for (const Vec2 point : lineOfFire(caster, kFireWallBursts)) {
        // Bursts start 0.05 seconds apart before scaling, and the strike falls as its blast
        // begins. The caster is held weakly because it may be gone by then.
        const auto strike = [this, sorcerer = Weak<Unit>(caster), point, skill] {
            drawFireWallDamage(sorcerer.get(), point, skill);
        };
        addNode(*this, make<Sprite>(blast->frames.front()),
                {.at = point, .z = depthAt(kFireWallBand, point.y), .blend = Blend::Additive})
            ->runAction(sequence(delay(scaled(0.05f * ++turn)), call(strike), animate(blast, scaled(blast->delay)),
                                 removeSelf()));
    }
}

void BattleBoard::drawFireWallDamage(Unit* caster, Vec2 point, Skill skill) {
    if (!isFighting() || !isPresent(caster))
        return;
    for (Unit* enemy : foesOf(caster)) {
        if (reach(enemy->getPosition(), point) < kTile / 2)
            damageProcessUnit(caster, enemy, std::trunc(caster->attack), skill, true);
    }
    leaveFire(caster, point, 20, 30);
    playEffectSound(oneOf(sound::kSmallBombs));
}

// There is no range test here, and an attack of 100 is passed on as 300.
void BattleBoard::drawLightning(Unit* caster, Skill skill) {
    if (!isFighting() || !isLiving(caster))
        return;
    for (Unit* enemy : livingEnemies()) {
        drawEffect(Effect::LightningBolt, enemy->getPosition(), kFlyerBand, {.stretch = {1, 10}});
        drawEffect(Effect::ElectricShock, enemy->getPosition(), kFlyerBand);
        damageProcessUnit(caster, enemy, kLightningFactor * caster->attack, skill, true);
    }
    playEffectSound(sound::kSpark);
}

} // namespace game
