/*
 * Plays ten minutes of crowded battle at three time scales, to catch units that get stuck and
 * nodes that are never freed. Once a second playSecond refills the army, the dragons and the
 * flyers, and at times casts a spell or taps; after each frame longestBusySpell looks for a unit
 * that has not come back to the AI. At the end the field is emptied and the nodes are counted
 * against the number from before the first wave.
 */
#include "BoardTest.h"

namespace game {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kNodesPerEnemy = 4;

struct Magic {
    int kind;
    Skill skill;
    bool allSame;
};

constexpr Magic kMagics[] = {
    {kSorcerer, Skill::Lightning, false}, {kSorcerer, Skill::FireWall, false}, {kSummoner, Skill::FrostCard, true},
    {kSummoner, Skill::DragonCard, true}, {kCleric, Skill::Protection, true},  {kNightmare, Skill::Berserk, true},
    {kPriest, Skill::FullHeal, true},     {kPriest, Skill::Revival, true},     {kWizard, Skill::Earthquake, false},
    {kWizard, Skill::FirePillars, false}, {kWizard, Skill::Meteors, false},
};

class ArmyTest : public BoardTest, public testing::WithParamInterface<float> {
protected:
    // What the screen and a keen player would do.
    void playSecond(int second) {
        std::map<int, int> living;
        for (const Unit* unit : board->fieldUnits)
            living[unit->kind] += unit->alive && !unit->isDecoy;
        board->mopCount = living[kBowSkeleton];
        board->machineCount = living[kBattleMachine];
        for (int kind = kSoldier; kind <= kWizard; ++kind) {
            // The fallen and the decoys are not in the count, so a dead hero is replaced while its
            // corpse still lies there.
            for (int count = living[kind]; count < 10; ++count)
                join(kind, 200);
        }
        user().dragons.fill({.level = 1, .hp = 20000});
        for (const int kind : {kAirShip, kRedDragonFlyer, kEarthDragonFlyer, kMeteorDragonFlyer}) {
            if (!board->getDragonFromIndex(kind))
                board->addJoinUnit(kind, true);
        }
        if (second % 3 == 0) {
            // The index moves on every three seconds: second 30 takes entry 10, the last, and
            // second 33 starts over.
            const Magic& magic = kMagics[second / 3 % std::size(kMagics)];
            board->togatherMagicProcess(magic.kind, magic.skill, magic.allSame, !magic.allSame);
        }
        if (second % 10 == 0)
            board->touchBeganCheck({});
    }

    // Counts, in each unit's user data, the frames since it was last the AI's to command.
    int longestBusySpell() {
        int longest = 0;
        for (Unit* unit : board->fieldUnits) {
            const bool isFree = unit->aiPhase != AiPhase::Busy &&
                                (unit->actionState == ActionState::Idle || unit->actionState == ActionState::Moving);
            // This counts calls, not time, so the method must run exactly once per frame.
            unit->setUserData(isFree || !unit->alive ? 0 : unit->getUserData() + 1);
            longest = std::max(longest, unit->getUserData());
        }
        return longest;
    }
};

TEST_P(ArmyTest, FightsForTenMinutesAndLeavesNothingBehind) {
    data().battleSpeed = GetParam();
    for (auto& [key, row] : data().stageTable) {
        row.hp = 4'000'000;
        row.att = 150;
    }
    screen.menu = nullptr;
    // Taken before the first wave, so the enemies that stand at the end come on top of it,
    // kNodesPerEnemy for each.
    const int nodesAtPeace = Node::liveCount();
    user().stage = 20;
    user().hammerOn = true;
    board->addBossMonster();

    for (int frame = 0; frame < 10 * 60 * kFramesPerSecond; ++frame) {
        if (frame % kFramesPerSecond == 0)
            playSecond(frame / kFramesPerSecond);
        runFrames(1);
        // The longest skill, twelve dash strikes, takes a little over six seconds.
        ASSERT_LT(longestBusySpell(), scaled(8) * kFramesPerSecond) << "a unit is stuck at frame " << frame;
    }
    EXPECT_GT(screen.counters[kAchieveAlliesLost], 200);
    EXPECT_GT(screen.waveChanges, 20);

    user().hammerOn = false;
    // The loop ends because removing a plane also takes it out of this list.
    while (!board->airPlanes.empty())
        board->removeAirPlaneUnit(board->airPlanes.back());
    board->clearAllunits();
    // Long enough for the corpses to leave, without which fieldUnits would not become empty.
    run(50);
    board->touchBeganCheck({});
    run(5);
    EXPECT_TRUE(board->fieldUnits.empty());
    EXPECT_EQ(Node::liveCount(), nodesAtPeace + kNodesPerEnemy * std::ssize(board->enemies));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ArmyTest, testing::Values(0.5f, 1.0f, 2.0f));

} // namespace
} // namespace game
