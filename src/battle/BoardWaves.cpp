#include "battle/BattleBoard.h"
#include "state/Labels.h"
#include "state/NativeUtils.h"

namespace game {

namespace {

constexpr Vec2 kPairOffset{130, 0};
constexpr std::size_t kRosterLimit = 6;
constexpr int kTicksBetweenSaves = 10;

// Every thousand stages the table starts over, this much harder.
constexpr std::int64_t kHpPerCycle = 16'000'000;
constexpr std::int64_t kAttackPerCycle = 365;

// The dungeon's bosses grow with each of the first hundred clears.
constexpr int kHardestDungeon = 100;
constexpr std::int64_t kHpPerClear = 12'500'000;

struct Strength {
    std::int64_t hp;
    std::int64_t attack;
};

Strength strengthOf(int kind, const StageInfo& row, const UserData& player) {
    const std::int64_t clears = std::min(player.dungeonClearCount, kHardestDungeon);
    if (kind == kFrancia)
        return {800'000'000 + kHpPerClear * clears, 3250 + 280 * clears};
    if (kind == kMeteorDragon)
        return {1'000'000'000 + kHpPerClear * clears, 5750 + 320 * clears};
    return {std::int64_t{row.hp} * row.bossMulRate + kHpPerCycle * player.stageCycle,
            row.att + kAttackPerCycle * player.stageCycle};
}

int waveReplayedAfter(int wave) {
    return wave % (kBossWave - 1) + 1;
}

// Ten chances in 81, and four more for each level of the cube.
bool rollsBox(int cubeLevel) {
    return randomInt(0, 80) < saturate(static_cast<float>(cubeLevel) * 0.1f * 40 + 10);
}

} // namespace

void BattleBoard::addBossMonster() {
    const bool isReplay = userData->wave == kBossWave && battleScene->isBossSkipped;
    userData->stageCycle = userData->stage / kStagesPerCycle;
    stageInfo = &dataManager->getStageInfo(userData->stage, isReplay ? battleScene->farmStage : userData->wave);
    dataManager->mapTileSet = tileSetOfStage(userData->stage);

    if (userData->dungeonMode()) {
        spawnEnemy(userData->dungeonBossKind(), kFieldCentre);
    } else if (stageInfo->monsterIndex2 > 0) {
        spawnEnemy(stageInfo->monsterIndex1, kFieldCentre - kPairOffset);
        spawnEnemy(stageInfo->monsterIndex2, kFieldCentre + kPairOffset);
    } else {
        spawnEnemy(stageInfo->monsterIndex1, kFieldCentre);
    }
    addBossPanels();
    movingEnemyMidPoint();
    preloadNextWave();
}

// Two new monsters are more than one frame has time to decode, so each is fetched ahead in a frame of its own.
void BattleBoard::preloadNextWave() {
    if (userData->dungeonMode())
        return;
    const bool isReplay = battleScene->isBossSkipped;
    const bool isNewStage = userData->wave == kBossWave && !isReplay;
    const int wave = isReplay ? waveReplayedAfter(battleScene->farmStage) : userData->wave % kBossWave + 1;
    const StageInfo& next = dataManager->getStageInfo(saturatingAdd(userData->stage, isNewStage ? 1 : 0), wave);
    const auto preload = [](int kind) {
        return call([kind] {
            if (isEnemyKind(kind))
                UnitAnimations::addSpriteFramePlist(kind, false);
        });
    };
    runAction(sequence(delay(0.05f), preload(next.monsterIndex1), delay(0.05f), preload(next.monsterIndex2)));
}

// A hole in the stage table gives a goblin that falls to any blow, rather than a wave that cannot end.
void BattleBoard::spawnEnemy(int kind, Vec2 place) {
    const auto enemy =
        create<Unit>(isEnemyKind(kind) ? kind : int{kGoblin}, Side::Enemy, nextEnemyTag++, place, 1, false);
    enemy->playStartAni({-100, -100});
    const Strength strength = strengthOf(kind, *stageInfo, *userData);
    enemy->hp = enemy->maxHp = static_cast<double>(std::max<std::int64_t>(strength.hp, 1));
    enemy->attack = static_cast<double>(strength.attack);
    enemy->speed = 1;
    enemy->exists = true;
    addChild(enemy, depthAt(kEnemyBand, place.y));
    enemies.push_back(enemy);
}

void BattleBoard::addBossPanels() {
    Node* menu = battleScene->getBottomMenu();
    if (!menu)
        return;
    const std::vector<Unit*> living = livingEnemies();
    float x = living.size() < 2 ? 0 : -130;
    for (Unit* enemy : living) {
        Sprite* panel = addSprite(*menu, "bossInfoBG.png", {.at = {x, 76}, .z = 11});
        enemy->bossPanel = panel;
        enemy->hpBar = addSprite(*panel, "rank_gaugeBar.png", {.anchor = kUpperRight, .at = {229, 15}, .z = 12});
        addLabel(*panel, enemy->displayName, {.size = 14, .anchor = kUpperLeft, .at = {49, 48}, .z = 12});
        enemy->hpLabel = addLabel(*panel, "", {.size = 12, .anchor = kLowerRight, .at = {227, 18}, .z = 12});
        updateUnitHpBar(enemy);
        x += 260;
    }
}

void BattleBoard::removeBossUnit(Unit* enemy, bool forced) {
    if (!isPresent(enemy))
        return;
    const Handle<Unit> kept = enemy; // Pruning may drop the roster's handle.
    const bool inDungeon = userData->dungeonMode();

    if (Node* panel = enemy->bossPanel.get())
        panel->removeFromParent();
    // A felled enemy is a kill, however it is taken away.
    if (const std::optional<int> counter = killCounter(); counter && (!forced || enemy->dying))
        battleScene->updateAchieveObj(*counter, 1);
    enemy->alive = false;
    removeAllBuffUnit(enemy);
    enemy->exists = false;
    enemy->removeFromParent();

    if (isDungeonsLastBoss(*enemy)) {
        if (!isSettling)
            battleScene->dragonDungeonResult(true);
        return;
    }
    if (inDungeon)
        userData->dungeonBossFelled();

    if (enemies.size() >= kRosterLimit && !enemies.front()->exists)
        enemies.erase(enemies.begin());
    // One that is still reeling from its death blow has yet to drop this wave's loot.
    if (std::ranges::any_of(enemies, isPresent))
        return;

    if (!inDungeon && battleScene->isBossSkipped)
        battleScene->farmStage = waveReplayedAfter(battleScene->farmStage);
    else if (!inDungeon && !forced)
        advanceWave(enemy->getPosition());
    if (!isSettling)
        startNextWave();
}

std::optional<int> BattleBoard::killCounter() const {
    if (userData->dungeonMode())
        return std::nullopt;
    return battleScene->isBossStage ? kAchieveBossesKilled : kAchieveMonstersKilled;
}

void BattleBoard::advanceWave(Vec2 lastEnemyPlace) {
    const int stagesCleared = userData->stage;
    if (!UserData::advanceWaveIn(*userData)) {
        if (rollsBox(userData->cubes[kCubeBoxChance].level))
            dropItemBox(lastEnemyPlace);
        return;
    }
    battleScene->showStageMessage(StageMessage::StageClear);
    dropItemBox(lastEnemyPlace);
    NativeUtils::unlockAchievement(online::kBossBeaten);
    NativeUtils::stepAchievement(online::kFirstStages, stagesCleared);
    NativeUtils::stepAchievement(online::kAllStages, stagesCleared);
}

void BattleBoard::startNextWave() {
    dataManager->reflashTextureMemory();
    addBossMonster();
    battleScene->updateStageInfo();
    for (Unit* unit : fieldUnits)
        unit->aiPhase = AiPhase::Choose;

    if (ticksSinceSave >= kTicksBetweenSaves) {
        userData->saveGame();
        ticksSinceSave = 0;
    }
}

// The last removal spawns a wave, which must not be cleared in its turn; hence the copy. An enemy that reels from its
// death blow is beaten: it falls with its loot, though its wave, like the others, starts again.
void BattleBoard::clearAllBoss() {
    for (Unit* enemy : std::vector(enemies)) {
        if (isFelled(enemy)) {
            enemy->stopActing();
            fallWithLoot(enemy);
        } else {
            const Vec2 place = enemy->getPosition();
            drawBurst("particle/meteorImpact.plist", place + Vec2{0, 30}, depthAt(kSkyBand, place.y), 0.3f);
        }
        removeBossUnit(enemy, true);
    }
}

} // namespace game
