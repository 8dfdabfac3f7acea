/*
 * Checks the skills of units, first one by one from a table and then in combination, over time and
 * when cut short. cast() puts a unit into the state of one that has chosen a skill and starts it;
 * the test then runs the clock and compares hits, buffs, HP, loot and summons with what the table
 * row expects. The same rows feed the interruption tests, which start the damaging skills together
 * and then stop the board or free the casters or the target. Frames are advanced by run(), while
 * buffs wear off by tick().
 */
#include "BoardTest.h"

namespace game {
namespace {

// The values index the array of enemy, ally and caster in DoesItsWorkAndHandsTheCasterBack, so the
// order of both must agree.
enum class Aim { Enemy, Ally, Self };

// A caster with an attack of 1000 stands two strides from an enemy, next to an ally at 100 of 1000 HP and a corpse. A
// coin and an orb lie at its feet. A skill that repeats has three rounds.
struct SkillCase {
    const char* name;
    int kind;
    Skill skill;
    Aim aim = Aim::Enemy;
    // Damage of a single strike, which is also the key under which hits are counted. Zero marks a
    // skill that does not strike and keeps it out of castEverything.
    int damage = 0;
    int strikes = 0;
    // Equal to strikes unless a row sets it, which makes the count exact; Bombardment gives a
    // range, 9 to 24. It has to stay below strikes, since default values are filled in by order of
    // declaration.
    int mostStrikes = strikes;
    std::map<Buff, int> buffs = {}; // On whoever it is aimed at.
    // The default is the HP the ally starts with, so a row that leaves it alone states that the
    // skill does not heal.
    int allyHp = 100;
    // Kind of the units called; 0 stands for none and also turns on the check of the total damage.
    int summon = 0;
    int summonCount = 0;
    int fires = 0;
    int knives = 0;
    int funds = 0;
    int orbs = 0;
    bool revives = false;
};

// Rows that need late fields name them, the others go by position; one row cannot mix the two.
// Named fields have to follow the order of declaration, so moving a member of SkillCase means
// going through these rows.
const SkillCase kSkillCases[] = {
    {"StunBolt", kScout, Skill::StunBolt, Aim::Enemy, 1000, 1},
    {"RapidVolley", kScout, Skill::RapidVolley, Aim::Enemy, 2000, 3},
    {"PoisonBlade", kNinja, Skill::PoisonBlade, Aim::Enemy, 1000, 1},
    {"Lightning", kSorcerer, Skill::Lightning, Aim::Enemy, 3000, 1},
    {"LanceCharge", kKnight, Skill::LanceCharge, Aim::Enemy, 3500, 1},
    {"ThrowKnife", kNinja, Skill::ThrowKnife, Aim::Enemy, 1000, 1},
    {"DashStrikes", kTempleKnight, Skill::DashStrikes, Aim::Enemy, 2500, 3},
    {"Bombardment", kCannoneer, Skill::Bombardment, Aim::Enemy, 1000, 9, 24},
    {"SpikeField", kNightmare, Skill::SpikeField, Aim::Enemy, 1000, 8},
    {"FrostCard", kSummoner, Skill::FrostCard, Aim::Enemy, 1000, 13, 13, {{Buff::Ice, 20}}},
    {"DragonCard", kSummoner, Skill::DragonCard, Aim::Enemy, 1000, 4},
    {"Leap", kHolyKnight, Skill::Leap, Aim::Enemy, 4500, 1},
    {"LightPillars", kHolyKnight, Skill::LightPillars, Aim::Enemy, 2000, 7},
    {"Whirlwind", kShadowKnight, Skill::Whirlwind, Aim::Enemy, 1500, 13},
    {"Earthquake", kWizard, Skill::Earthquake, Aim::Enemy, 1500, 4, 4, {{Buff::Stun, 5}}},
    {.name = "FireWall", .kind = kSorcerer, .skill = Skill::FireWall, .damage = 1000, .strikes = 1, .fires = 4},
    {.name = "FirePillars",
     .kind = kWizard,
     .skill = Skill::FirePillars,
     .damage = 2250,
     .strikes = 8,
     .mostStrikes = 12,
     .fires = 4},
    {.name = "Meteors", .kind = kWizard, .skill = Skill::Meteors, .damage = 5750, .strikes = 4, .fires = 4},
    {.name = "KnifeSpiral", .kind = kAssassin, .skill = Skill::KnifeSpiral, .knives = 3},

    {.name = "Heal", .kind = kHealer, .skill = Skill::Heal, .aim = Aim::Ally, .allyHp = 600},
    {.name = "GroupHeal", .kind = kCleric, .skill = Skill::GroupHeal, .aim = Aim::Self, .allyHp = 600},
    {.name = "FullHeal",
     .kind = kPriest,
     .skill = Skill::FullHeal,
     .aim = Aim::Ally,
     .buffs = {{Buff::Protect, 10}},
     .allyHp = 1000},
    {.name = "Revival", .kind = kPriest, .skill = Skill::Revival, .revives = true},
    {"AttackPotion", kAlchemist, Skill::AttackPotion, Aim::Ally, 0, 0, 0, {{Buff::AttackUp, 8}}},
    {"HastePotion", kAlchemist, Skill::HastePotion, Aim::Ally, 0, 0, 0, {{Buff::Haste, 8}}},
    {"Protection", kCleric, Skill::Protection, Aim::Ally, 0, 0, 0, {{Buff::Protect, 40}}},
    {"Berserk", kNightmare, Skill::Berserk, Aim::Ally, 0, 0, 0, {{Buff::Berserk, 20}}},
    {"Rally",
     kPaladin,
     Skill::Rally,
     Aim::Ally,
     0,
     0,
     0,
     {{Buff::AttackUp, 20}, {Buff::Defence, 20}, {Buff::Haste, 20}}},
    {"WarCry", kWarrior, Skill::WarCry, Aim::Self, 0, 0, 0, {{Buff::AttackUp, 20}}},
    {"Guard", kKnight, Skill::Guard, Aim::Ally, 0, 0, 0, {{Buff::Defence, 20}}},
    {"LoadBullet", kSniper, Skill::LoadBullet, Aim::Self, 0, 0, 0, {{Buff::Bullet1, 25}}},
    {"CastleMachine", kMeister, Skill::CastleMachine, Aim::Self, 0, 0, 0, {{Buff::CastleMachine, 50}}},

    {.name = "RaiseSkeleton",
     .kind = kNecromancer,
     .skill = Skill::RaiseSkeleton,
     .summon = kBowSkeleton,
     .summonCount = 1},
    {.name = "BattleMachine",
     .kind = kMeister,
     .skill = Skill::BattleMachine,
     .summon = kBattleMachine,
     .summonCount = 1},
    {.name = "Doubles", .kind = kRoyalGuard, .skill = Skill::Doubles, .summon = kRoyalGuard, .summonCount = 8},
    {.name = "GatherCoins", .kind = kThief, .skill = Skill::GatherCoins, .funds = 5},
    {.name = "GatherOrbs", .kind = kHealer, .skill = Skill::GatherOrbs, .orbs = 7},
};

class SkillTest : public BoardTest {
protected:
    // Leaves the caster as if it had picked the skill itself: busy, with a target. The state must
    // be complete before toSkillAction, which starts the skill from it. A failed search marks the
    // test as failed but leaves only this helper; the caller runs on.
    void cast(Unit* caster, Skill skill, Unit* target) {
        caster->target = target;
        caster->currentSkill = skill;
        caster->aiPhase = AiPhase::Busy;
        ASSERT_TRUE(board->skillSearchTarget(caster));
        caster->repeatsLeft = 3;
        board->toSkillAction(caster, skill);
    }
};

class EverySkillTest : public SkillTest, public testing::WithParamInterface<SkillCase> {};

TEST_P(EverySkillTest, DoesItsWorkAndHandsTheCasterBack) {
    const SkillCase& expected = GetParam();
    // With the slow tick held, buffs keep the ticks they were given, so the frost still reads 20
    // after the four seconds.
    holdSlowTick();
    Unit* enemy = spawnDummies();
    Unit* caster = puppet(expected.kind);
    Unit* ally = puppet(kSoldier, {-200, 10});
    Unit* corpse = puppet(kSoldier, {-200, -10});
    ally->hp = 100;
    kill(corpse);
    // A coin worth 5 and an orb worth 7, the sums the two gathering skills must bring in. In the
    // other rows they have to stay on the ground.
    board->addCoinObj(caster->getPosition(), {}, 5);
    board->addOrbObj(caster->getPosition(), {}, 7);
    // Gives the loot time to come to rest before the skill starts.
    run(2);

    Unit* target = std::array{enemy, ally, caster}[static_cast<int>(expected.aim)];
    cast(caster, expected.skill, target);
    run(4);

    const int strikes = screen.hitsByDamage[expected.damage];
    EXPECT_GE(strikes, expected.strikes);
    EXPECT_LE(strikes, expected.mostStrikes);
    // Without a summon the total must consist of strikes of the listed damage alone, so a stray
    // hit of another size shows up here. Summoned units may add hits of their own.
    if (expected.summon == 0) {
        EXPECT_EQ(board->damageToEnemies, strikes * expected.damage);
    }

    // Comparing whole maps also catches a buff that the row does not list.
    std::map<Buff, int> buffs;
    for (const BuffObj& buff : target->buffs)
        buffs[buff.kind] = buff.ticksLeft;
    EXPECT_EQ(buffs, expected.buffs);
    EXPECT_EQ(ally->hp, expected.allyHp);
    EXPECT_EQ(corpse->alive, expected.revives);
    EXPECT_EQ(std::ssize(board->fireZones), expected.fires);
    EXPECT_EQ(std::ssize(board->knives), expected.knives);
    EXPECT_EQ(screen.funds, expected.funds);
    EXPECT_EQ(screen.orbs, expected.orbs);

    // Caster, ally and corpse come first in the list, the dead one included; what follows was
    // summoned. This has to stop the test, because subspan(3) is undefined on a shorter list.
    ASSERT_EQ(std::ssize(board->fieldUnits), 3 + expected.summonCount);
    for (const Unit* summon : std::span(board->fieldUnits).subspan(3)) {
        EXPECT_EQ(summon->kind, expected.summon);
        EXPECT_EQ(summon->level, caster->level);
        EXPECT_EQ(summon->currentSkill, Skill::Attack);
    }
    // Idle and choosing again: a caster left busy would not pick another skill.
    EXPECT_EQ(caster->actionState, ActionState::Idle);
    EXPECT_EQ(caster->aiPhase, AiPhase::Choose);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, EverySkillTest, testing::ValuesIn(kSkillCases),
                         [](const auto& test) { return test.param.name; });

// Keeps the bytes of the case out of the test's name.
void PrintTo(const SkillCase& skill, std::ostream* out) {
    *out << skill.name;
}

TEST_F(SkillTest, AnAlchemistMakesOrbsAndHealsWithItsPlainBottle) {
    Unit* alchemist = puppet(kAlchemist);
    for (int round = 0; round < 10; ++round) {
        cast(alchemist, Skill::MakeOrbs, alchemist);
        run(1);
    }
    EXPECT_FALSE(board->orbs.empty());
    // An orb carries its worth as user data.
    for (const Sprite* orb : board->orbs)
        EXPECT_THAT(orb->getUserData(), testing::AllOf(testing::Ge(1), testing::Le(10)));

    Unit* ally = puppet(kSoldier, {-100, 0});
    ally->hp = 100;
    alchemist->target = ally;
    board->toAttackAction(alchemist, Skill::Attack);
    run(1);
    // The plain bottle gives 100 HP, where the healer's skill in the table gives 500.
    EXPECT_EQ(ally->hp, 200);
}

TEST_F(SkillTest, AKnifeCutsOnItsWayOutAndLastsTheSameAtAnyTimeScale) {
    spawnDummies();
    data().battleSpeed = 2;
    board->drawKnifeAround(puppet(kAssassin, {-10, 0}));
    // The knife is still there at 10.6 s and gone at 10.8 s although the time scale is 2, so its
    // life is not stretched. Its hits count 1500, one and a half times the attack.
    run(10.6f);
    ASSERT_EQ(board->knives.size(), 1U);
    EXPECT_GT(distance(board->knives.front()->getPosition(), kFieldCentre), 200) << "the spiral widens";
    EXPECT_GT(screen.hitsByDamage[1500], 0);
    run(0.2f);
    EXPECT_TRUE(board->knives.empty());
}

TEST_F(SkillTest, BuffsStackByTheirOwnRules) {
    Unit* hero = puppet(kSniper);
    for (int level = 1; level <= kTopBulletLevel; ++level) {
        board->updatBulletCharge(hero);
        EXPECT_EQ(BattleBoard::getCurrentBulletLevel(hero), level);
    }
    // One charge above the top keeps the level and leaves its buff at 100 ticks.
    board->updatBulletCharge(hero);
    EXPECT_EQ(ticksOf(hero, Buff::Bullet5), 100);

    board->drawBuffUnit(hero, Buff::Haste, 2);
    // The longer time wins. Had the cast of 1 replaced the 2, speed would be back at 3 after the
    // first tick; had they been added, it would still be 4 after the second.
    board->drawBuffUnit(hero, Buff::Haste, 1);
    tick();
    EXPECT_EQ(hero->speed, 4) << "a new cast never shortens a buff";
    tick();
    EXPECT_EQ(hero->speed, 3);

    board->drawBuffUnit(hero, Buff::Defence, 5);
    // Berserk removes a defence that is already there, but does not keep a later one out.
    board->drawBuffUnit(hero, Buff::Berserk, 5);
    EXPECT_EQ(ticksOf(hero, Buff::Defence), 0);
    board->drawBuffUnit(hero, Buff::Defence, 5);
    EXPECT_EQ(ticksOf(hero, Buff::Defence), 5) << "defence cast after berserk stays alongside it";
    board->drawBuffUnit(hero, Buff::Protect, 5);
    // Protection wards off the ice, so the hero can still act.
    board->icingUnit(hero);
    EXPECT_TRUE(hero->canAct);

    Unit* ally = puppet(kSoldier, {-100, 0});
    board->icingUnit(ally);
    ASSERT_FALSE(ally->canAct);
    // Stands for a unit frozen in mid-skill: the thaw has to send it back to choosing, or it would
    // stay busy.
    ally->aiPhase = AiPhase::Busy;
    board->healingProcessUnit(hero, ally, 1);
    EXPECT_TRUE(ally->canAct) << "a heal breaks the ice";
    EXPECT_EQ(ally->aiPhase, AiPhase::Choose);
}

TEST_F(SkillTest, SummonsAndTheCastleMachineStandBesideTheCasterByItsFacing) {
    // A value no offset produces, to show that a caster with no facing keeps the goal it had.
    constexpr Vec2 kEarlierGoal{1, 2};
    // The machine or skeleton goes 30 points to the side faced, and 9 up for a unit facing down or
    // 9 down for one facing up.
    const std::pair<Facing, Vec2> sides[] = {{Facing::Unset, {}},
                                             {Facing::LeftDown, {-30, 9}},
                                             {Facing::LeftUp, {-30, -9}},
                                             {Facing::RightUp, {30, -9}},
                                             {Facing::RightDown, {30, 9}}};
    for (const auto& [facing, offset] : sides) {
        SCOPED_TRACE(static_cast<int>(facing));
        for (const auto& [kind, skill] : {std::pair{kNecromancer, Skill::RaiseSkeleton},
                                          {kMeister, Skill::BattleMachine},
                                          {kMeister, Skill::CastleMachine}}) {
            Unit* caster = puppet(kind);
            caster->facing = facing;
            caster->goal = kEarlierGoal;
            board->toSkillAction(caster, skill);
            run(0.3f);
            const Vec2 beside = caster->getPosition() + offset;
            // The castle machine adds no unit; it sends the caster itself to the spot, so the goal
            // is checked instead of a new unit's position.
            if (skill == Skill::CastleMachine)
                EXPECT_EQ(caster->goal, facing == Facing::Unset ? kEarlierGoal : beside);
            else
                EXPECT_EQ(board->fieldUnits.back()->getPosition(), beside) << static_cast<int>(skill);
        }
    }
}

TEST_F(SkillTest, AMeisterAtRestLooksItselfAgainWhenItsMachineIsGone) {
    Unit* meister = puppet(kMeister);
    board->makeCastleMachine(meister);
    runFrames(2);
    // Fifty ticks is the whole life of the castle machine's buff, as in the table. The frame after
    // it lets the picture change.
    tick(50);
    runFrames(1);
    EXPECT_FALSE(meister->castleLinked);
    EXPECT_THAT(meister->bodySprite->getSpriteFrame()->name, testing::HasSubstr("meister_idl"));
}

TEST_F(SkillTest, DecoysTakeNoBuffsAndVanishAfterTwentyTicks) {
    spawnDummies(2);
    Unit* guard = puppet(kRoyalGuard, {0, -200});
    board->decoyAttack(guard);
    board->berserkerImpact(guard);
    tick(19);
    // The guard and sixteen decoys, eight for each of the two enemies. The twentieth tick ends the
    // decoys, and one frame later only the guard is on the list.
    EXPECT_EQ(std::ranges::count_if(board->fieldUnits, isLiving), 17);
    EXPECT_TRUE(board->fieldUnits.back()->buffs.empty());
    tick();
    runFrames(1);
    EXPECT_EQ(board->fieldUnits.size(), 1U);
}

TEST_F(SkillTest, AStaggeredMagicComesInRealTimeAndPassesOverTheFallen) {
    data().battleSpeed = 2;
    spawnDummies();
    const std::array sorcerers{puppet(kSorcerer), puppet(kSorcerer), puppet(kSorcerer)};
    board->togatherMagicProcess(kSorcerer, Skill::Lightning, false, true);
    // Falls after the group was called but before its turn. The third still starts between 0.35
    // and 0.45 s, and two strikes land instead of three.
    kill(sorcerers[1]);
    run(0.35f);
    EXPECT_EQ(sorcerers[0]->actionState, ActionState::Casting);
    EXPECT_EQ(sorcerers[2]->actionState, ActionState::Idle);
    run(0.1f);
    EXPECT_EQ(sorcerers[2]->actionState, ActionState::Casting);
    run(3);
    EXPECT_EQ(screen.hitsByDamage[3000], 2);
    EXPECT_EQ(sorcerers[1]->actionState, ActionState::Dead);
}

TEST_F(SkillTest, SummonersCallOneDragonThatBreathesOnceForEachOfThem) {
    spawnDummies();
    puppet(kSummoner)->attack = 100;
    puppet(kSummoner)->attack = 301;
    board->togatherMagicProcess(kSummoner, Skill::DragonCard, true, false);
    run(2);
    // The strike uses the mean attack: 401 / 2, cut to 200. Eight hits are four for each summoner,
    // and comparing the whole map rules out any other damage.
    EXPECT_EQ(screen.hitsByDamage, (std::map<int, int>{{200, 8}}));
}

TEST_F(SkillTest, ACastWithoutAnAnimationLeavesTheCasterIdle) {
    Unit* machineUnit = puppet(kBattleMachine);
    cast(machineUnit, Skill::Lightning, spawnDummies());
    EXPECT_EQ(machineUnit->actionState, ActionState::Idle);
    // cast() made the unit busy, so this shows that it is released even though no animation ends.
    EXPECT_EQ(machineUnit->aiPhase, AiPhase::Choose);
}

// Runs with each attack skill under way, and a plain shot in the air.
class InterruptedSkillTest : public SkillTest {
protected:
    void castEverything(Unit* enemy) {
        holdSlowTick();
        for (const SkillCase& skill : kSkillCases) {
            if (skill.damage > 0)
                cast(puppet(skill.kind), skill.skill, enemy);
        }
        // Short enough to leave skills unfinished, so that their later steps meet whatever the
        // test changes next.
        run(0.27f);
    }
};

TEST_F(InterruptedSkillTest, NothingStrikesOnceTheBoardHasStopped) {
    castEverything(spawnDummies());
    // Adds casts that are still waiting for their turn when the board stops.
    board->togatherMagicProcess(kSorcerer, Skill::Lightning, false, true);
    board->state = BoardState::Stopped;
    board->allUnitsToIdlAction();
    // Strikes may have landed before the stop; only what comes after it counts.
    board->damageToEnemies = 0;
    run(4);
    EXPECT_EQ(board->damageToEnemies, 0);
}

TEST_F(InterruptedSkillTest, CastersMayBeFreedInMidSkill) {
    castEverything(spawnDummies());
    // Weak references do not keep the casters alive, so at the end they tell whether a pending
    // step of a skill still holds one.
    const std::vector<Weak<Unit>> casters(board->fieldUnits.begin(), board->fieldUnits.end());
    for (Unit* caster : board->fieldUnits)
        board->removeWaitAndHide(caster);
    board->damageToEnemies = 0;
    run(4);
    EXPECT_EQ(board->damageToEnemies, 0);
    EXPECT_TRUE(std::ranges::none_of(casters, &Weak<Unit>::get));
}

TEST_F(InterruptedSkillTest, TheTargetMayBeFreedInMidSkill) {
    const Weak<Unit> enemy = spawnDummies();
    castEverything(enemy.get());
    // Goes on until the last owner of the enemy has let go. The casters are then left without a
    // target and must still come to rest.
    while (enemy)
        board->clearAllBoss();
    run(4);
    for (const Unit* caster : board->fieldUnits)
        EXPECT_EQ(caster->actionState, ActionState::Idle) << caster->kind;
}

} // namespace
} // namespace game
