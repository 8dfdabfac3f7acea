/*
 * Takes a unit from its fatal blow to a corpse or off the board, and back if it is revived.
 * toDieProcess marks it dead at once and knocks it back; when that move ends, toDieAction settles
 * what remains. Machines and enemies leave the board, while other units lie as corpses that
 * resurrectionUnit may raise. settleFelledEnemies goes straight to the second step for felled
 * enemies, without waiting for the knock-back.
 */
#include "battle/BattleBoard.h"

namespace game {

namespace {

constexpr std::string_view kUsualDeathSound = "sound/se_soldierDie.wav";
constexpr std::string_view kMachineBreakSound = "sound/se_smoke.wav";

struct DeathSound {
    std::string_view file;
    // Rows with fewer than four kinds are filled up with 0, which the lookup compares like any
    // other value.
    std::array<int, 4> kinds;
};

constexpr DeathSound kDeathSounds[] = {
    {"sound/se_archerDie.wav", {kArcher, kScout, kMeister}},
    {"sound/se_thiefDie.wav", {kThief, kNecromancer, kSummoner}},
    {"sound/se_sorcererDie.wav", {kHealer, kSorcerer, kWizard}},
    {"sound/se_gunnerDie.wav", {kSniper, kAlchemist, kCannoneer}},
    {"sound/se_knightDie.wav", {kKnight, kPaladin, kHolyKnight}},
    {"sound/se_ninjaDie.wav", {kNinja, kAssassin}},
    {"sound/se_healerDie.wav", {kCleric, kPriest}},
    {"sound/se_bossDie1.wav", {kTempleKnight, kShadowKnight, kHurricano, kGigantes}},
    {"sound/se_bossDie2.wav", {kRoyalGuard, kVolcano, kChimera}},
    {"sound/se_bossDie3.wav", {kWarLion, kWarWolf, kGladiator}},
    {"sound/se_bossDie4.wav", {kRedDragon, kEarthDragon}},
    {"sound/se_bossDie5.wav", {kDruid, kScolpion, kBehemoth}},
    {"sound/se_mobDie1_1.wav", {kGoblin, kSpider}},
    {"sound/se_mobDie1_2.wav", {kGremlin}},
    {"sound/se_mobDie1_3.wav", {kTurtle, kTentacles}},
    {"sound/se_mobDie2_1.wav", {kArmorSkeleton, kSnowMan, kSalamander}},
    {"sound/se_mobDie2_2.wav", {kBowSkeleton, kSkeleton, kCockatrice}},
    {"sound/se_mobDie2_3.wav", {kCyclops}},
    {"sound/se_mobDie3_1.wav", {kBat}},
    {"sound/se_mobDie3_2.wav", {kBeezMan}},
    {"sound/se_mobDie4_1.wav", {kZombie, kBodach, kManticore}},
    {"sound/se_mobDie4_2.wav", {kDevilMan, kVampire}},
    {"sound/se_mobDie4_3.wav", {kGargoyle, kKentauros}},
    {"sound/se_mobDie5_1.wav", {kLilith}},
    {"sound/se_mobDie5_2.wav", {kHarpy}},
    {"sound/se_mobDie5_3.wav", {kMedusa}},
    {"sound/se_smallBomb01.wav", {kBattleMachine}},
    {"sound/se_smallBomb03.wav", {kBombMan}},
};

constexpr Vec2 kKnockBack{25, 12};
constexpr int kFallingBand = 1000;
constexpr int kCorpseBand = 2800;
constexpr Color3B kCorpseColor{100, 100, 100};

bool canBeRevived(const Unit* unit) {
    // Needs a body whose dyingTicks have not run out. Enemy kinds, bow skeletons and battle
    // machines can't be raised.
    return isPresent(unit) && !unit->alive && unit->dyingTicks > 0 && !isEnemyKind(unit->kind) &&
           unit->kind != kBowSkeleton && unit->kind != kBattleMachine;
}

} // namespace

void BattleBoard::unitDieSound(int kind) {
    // The first row holding the kind decides; a kind in no row gets the usual sound.
    for (const DeathSound& sound : kDeathSounds) {
        if (std::ranges::count(sound.kinds, kind) > 0)
            return playEffectSound(sound.file);
    }
    playEffectSound(kUsualDeathSound);
}

void BattleBoard::toDieProcess(Unit* unit) {
    if (!isPresent(unit))
        return;
    // Keeps a repeated call from playing the sound or winning the dungeon twice.
    if (!unit->dying) {
        unitDieSound(unit->kind);
        if (isDungeonsLastBoss(*unit))
            userData->winDungeon();
    }
    unit->dying = true;
    // Must precede the buff removal, which would otherwise treat the unit as living and could set
    // it idling.
    unit->alive = false;
    removeAllBuffUnit(unit);
    // Must follow the buff removal: taking off ice calls toIdleAction even for a dead unit, and
    // this line and the Dead state below override that.
    unit->stopAllActions();
    unit->shadowSprite->setOpacity(0);
    unit->skillTargets.clear();
    unit->actionState = ActionState::Dead;

    // The one duration that shrinks as the time scale grows.
    unit->runAction(sequence(moveBy(0.1f / timeScale(), -ahead(unit->facing, kKnockBack)),
                             call([this, unit] { toDieAction(unit); })));
    unit->setLocalZOrder(depthAt(kFallingBand, unit->getPositionY()));
}

void BattleBoard::toDieAction(Unit* unit) {
    if (!isPresent(unit))
        return;
    unit->stopActing();
    unit->actionState = ActionState::Dead;
    const Vec2 place = unit->getPosition();

    if (unit->kind == kBattleMachine) {
        drawEffect(Effect::Wreck, place, kHeroBand + 1 - unit->getLocalZOrder());
        playEffectSound(kMachineBreakSound);
        removeWaitAndHide(unit);
        return;
    }
    if (isEnemyKind(unit->kind)) {
        // Loot is dropped while the enemy is still in place, before its removal.
        fallWithLoot(unit);
        removeBossUnit(unit, false);
        return;
    }

    if (unit->castleLinked) {
        drawSmokeOver(unit);
        playEffectSound(kMachineBreakSound);
        removeBuffUnit(unit, Buff::CastleMachine);
    }
    // The corpse's colour, its depth and the count of lost allies all depend on there being a fall
    // to play.
    if (Action fall = unit->pose(unit->animations->die())) {
        unit->bodySprite->runAction(std::move(fall));
        unit->bodySprite->setColor(kCorpseColor);
        unit->setLocalZOrder(depthAt(kCorpseBand, place.y));
        battleScene->updateAchieveObj(kAchieveAlliesLost, 1);
    }
}

void BattleBoard::fallWithLoot(Unit* enemy) {
    const Vec2 place = enemy->getPosition();
    drawBurst("particle/bossKill.plist", place + Vec2{0, 30}, depthAt(kSkyBand, place.y), 0.3f);
    dropLoot(place);
}

void BattleBoard::settleFelledEnemies() {
    isSettling = true;
    // Walks over a copy, because toDieAction removes enemies while the loop is running.
    for (Unit* enemy : std::vector(enemies)) {
        if (isFelled(enemy))
            toDieAction(enemy);
    }
    isSettling = false;
}

void BattleBoard::resurrectionUnit(Unit* unit) {
    if (!canBeRevived(unit))
        return;
    drawBurst("particle/healingEffect.plist", unit->getPosition(), depthAt(kSkyBand, unit->getPositionY()), 0.4f);

    // It may still be reeling from the blow, with its fall yet to come.
    unit->stopAllActions();
    // Has to be set before removeAllBuffUnit, which restores the colour of living units only;
    // otherwise the corpse's grey would stay.
    unit->alive = true;
    // Lets the next death play its sound again.
    unit->dying = false;
    unit->hp = unit->maxHp;
    removeAllBuffUnit(unit);
    unit->canAct = true;
    unit->bodySprite->setPosition(kBodyOffset);
    // toDieProcess made the shadow invisible, so it has to be brought back by hand.
    unit->shadowSprite->setOpacity(kShadowOpacity);
    toIdleAction(unit);
}

void BattleBoard::removeWaitAndHide(Unit* unit) {
    if (!isPresent(unit))
        return;
    unit->alive = false;
    removeAllBuffUnit(unit);
    unit->bodySprite->setOpacity(0);
    unit->exists = false;
    // The unit is hidden and queued rather than destroyed here, as this can be called from an
    // action the unit itself is running.
    removalQueue.emplace_back(unit);
}

} // namespace game
