#pragma once

#include "battle/BattleBoard.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {

// Stands in for the battle screen, and keeps what the board tells it.
class RecordingScreen : public BattleScreen {
public:
    void updateAchieveObj(int type, int value) override {
        counters.at(type) += value;
        if (type == kAchieveDamageDealt)
            ++hitsByDamage[value];
    }
    void showStageMessage(StageMessage message) override { messages.push_back(message); }
    void updateStageInfo() override {
        isBossStage = UserData::getInstance()->wave == kBossWave && !isBossSkipped;
        ++waveChanges;
    }
    void dragonDungeonResult(bool won) override { dungeonsWon += won; }
    void gatherCoin(Vec2 /*from*/, int amount) override { funds += amount; }
    void gatherOrb(Vec2 /*from*/, int amount, int /*picture*/) override { orbs += amount; }
    void updateLevelAllUnits(int levels) override { heroLevels += levels; }
    void updateLevelHammer(int levels) override { hammerLevels += levels; }
    void addHammerTime(int seconds) override { hammerSeconds += seconds; }
    Node* getBottomMenu() override { return menu; }
    bool isMenuLowered() const override { return true; }

    Node* menu = nullptr;
    std::array<std::int64_t, kAchievementCount> counters{};
    std::map<int, int> hitsByDamage;
    std::vector<StageMessage> messages;
    std::int64_t funds = 0;
    std::int64_t orbs = 0;
    int waveChanges = 0;
    int dungeonsWon = 0;
    int heroLevels = 0;
    int hammerLevels = 0;
    int hammerSeconds = 0;
};

// An empty board in the running scene.
class BoardTest : public support::GameTest {
protected:
    static constexpr int kDummyHp = 1'000'000;
    static constexpr int kHeroAttack = 1000;

    BoardTest() {
        board = scene().addChild(create<BattleBoard>());
        board->battleScene = &screen;
        screen.menu = addNode(scene(), make<Node>(), {.at = {320, 0}});
    }

    static StageInfo& stageRow(int stage, int wave) { return data().stageTable[wrappedStageKey(stage, wave)]; }

    // Spawns the current wave as harmless goblins that stay where they are, and returns the last of them.
    Unit* spawnDummies(int count = 1) {
        stageRow(user().stage, user().wave) = {.bossMulRate = 2,
                                               .monsterIndex1 = kGoblin,
                                               .monsterIndex2 = count > 1 ? int{kGoblin} : 0,
                                               .hp = kDummyHp / 2,
                                               .rewardFunds = 10,
                                               .rewardOrbs = 3};
        board->addBossMonster();
        for (Unit* enemy : board->enemies)
            enemy->actionTimer = INFINITY;
        return board->enemies.back();
    }

    // A hero as the game sends it.
    Unit* join(int kind, int level) {
        user().unitLevel.at(heroRow(kind)) = level;
        board->addJoinUnit(kind, false);
        return board->fieldUnits.back();
    }

    // A hero of round numbers that does nothing of its own accord and has no luck.
    Unit* puppet(int kind, Vec2 fromCentre = {-180, 0}) {
        Unit* unit = join(kind, 50);
        unit->setPosition(kFieldCentre + fromCentre);
        unit->macroSkill = {};
        unit->attack = kHeroAttack;
        unit->hp = unit->maxHp = 1000;
        unit->crit = 0;
        return unit;
    }

    void kill(Unit* unit) { board->damageProcessUnit(unit, 2 * unit->maxHp, Skill::None, false); }

    void killWave() {
        for (Unit* enemy : board->enemies)
            kill(enemy);
        run(0.2f);
    }

    // Slow ticks at the usual time scale, with no time passing.
    void tick(int count = 1) {
        for (int call = 0; call < 2 * count; ++call)
            board->oneSecondEvent(0.25f);
    }

    void holdSlowTick() { board->tickDivider = std::numeric_limits<int>::min(); }

    // False when the time runs out first.
    template <class Test>
    bool runUntil(float seconds, Test isDone) {
        for (float waited = 0; waited < seconds && !isDone(); waited += support::kFrame)
            runFrames(1);
        return isDone();
    }

    static int ticksOf(Unit* unit, Buff kind) {
        const BuffObj* buff = BattleBoard::getBuffObject(unit, kind);
        return buff ? buff->ticksLeft : 0;
    }

    RecordingScreen screen;
    BattleBoard* board = nullptr;
};

} // namespace game
