#pragma once

#include "battle/AirPlane.h"
#include "battle/BattleScreen.h"
#include "battle/BoardGeometry.h"
#include "battle/Chance.h"
#include "battle/EffectObjects.h"
#include "battle/Effects.h"
#include "battle/TimeScale.h"
#include "battle/Unit.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Layout.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "state/DataManager.h"
#include "state/UserData.h"

namespace game {

struct Cast;

enum class BoardState { Running = 1, Stopped };
enum class Loot { Coin, Orb };

// The battle: the map, everyone and everything on it, and the rules they follow.
//
// A unit passed by pointer may be null, gone from the board or dead; whatever cannot be done with it is skipped. A
// delayed step holds weak handles to every unit but the one it runs on. No blow removes anyone from a roster, since
// death takes a moment, so rosters may be walked while striking.
class BattleBoard : public Layer {
public:
    // Set-up, map, tap and camera (BattleBoard.cpp).
    bool init() override;
    bool touchBeganCheck(Vec2 screenPoint);
    void changeMapTileImage(int newTileSet);
    void movingEnemyMidPoint();
    void moveScreenUpdate(float dt);
    bool isFighting() const { return state == BoardState::Running; }

    // The slow tick: fire, poison, contact, corpses, flyers and hammer time (BoardSlowTick.cpp).
    void oneSecondEvent(float dt);

    // Every frame, each unit chooses what to do or does it (BoardAi.cpp).
    void update(float dt) override;
    void searchingTargetProcess(Unit* unit);
    void actionDoingProcess(Unit* unit);
    bool skillSearchTarget(Unit* unit);
    static float getCurrentSkillRange(const Unit* unit);
    void allUnitsToIdlAction();

    // Searches. Ties go to whoever is first in the roster (BoardTargets.cpp).
    Unit* getTargetByCondition(Unit* unit, Condition condition) const;
    Unit* getNearTarget(const Unit* unit, bool fieldRoster) const;
    Unit* getFarTarget(const Unit* unit, bool fieldRoster) const;
    Unit* getLowHPTarget(const Unit* unit, bool ownSide) const;
    Unit* getPerHPRateOurTeam(const Unit* unit, float percent) const;
    Unit* getDieUnitOurTeam(const Unit* unit) const;
    Unit* getRandomTarget(const Unit* unit, bool ownSide) const;
    Unit* getAliveEnemyRandom() const;
    Vec2 getNearCoin(Vec2 point) const;
    Vec2 getNearEther(Vec2 point) const;
    void getSearchingRangeUnit(Unit* unit, int tiles, bool ownSide, int count) const;
    void aroundUseSkill(Unit* unit, int tiles, bool ownSide, bool withSelf) const;
    int getAliveEnemyCount() const;
    int getAirPlaneCount() const;
    AirPlane* getDragonFromIndex(int kind) const;

    // Idling, walking and attacking (BoardActions.cpp).
    void toIdleAction(Unit* unit);
    void toMoveAction(Unit* unit);
    void toAttackAction(Unit* unit, Skill skill);
    void toFallingAttack(Unit* unit, Skill skill);
    void toFallingComeBack(Unit* unit, Skill skill);
    void toComebackAction(Unit* unit, Skill skill);
    static Vec2 getNearPosition(const Unit* attacker, const Unit* target);
    static Vec2 resultGoalPos(const Unit* unit);
    static float resultMoveSpeed(const Unit* unit, Vec2 point) { return unit->stepDuration(point); }
    static void enemyNextPosFind(Unit* enemy);

    // Damage (BoardDamage.cpp).
    static double defSubDamage(Unit* attacker, const Unit* victim, double value, Skill skill);
    void damageProcessUnit(Unit* attacker, Unit* victim, double value, Skill skill, bool spark);
    void damageProcessUnit(Unit* victim, double value, Skill skill, bool spark);
    void attackImpact(Unit* attacker, Unit* victim, Skill skill);
    void tapDamageProcess(Unit* enemy);
    void toBreathDamage(int damage, Unit* victim, Skill skill);
    void clearAllunits();

    // Death and revival (BoardDeath.cpp).
    void toDieProcess(Unit* unit);
    void toDieAction(Unit* unit);
    void resurrectionUnit(Unit* unit);
    void removeWaitAndHide(Unit* unit);
    void unitDieSound(int kind);

    // Waves (BoardWaves.cpp).
    void addBossMonster();
    void removeBossUnit(Unit* enemy, bool forced);
    void clearAllBoss();
    // A way out of the battle can come while an enemy reels from its death blow. It is beaten all the same: its drop
    // goes straight to the purse, since no one is left to pick it up, and its wave ends, with no next wave on this
    // board.
    void settleFelledEnemies();
    static bool isFelled(const Unit* enemy) { return isPresent(enemy) && enemy->dying; } // And reels.
    // The achievement that a kill counts toward here; none in the dungeon.
    std::optional<int> killCounter() const;

    // Heroes, flyers and summons take the field (BoardJoining.cpp).
    void addJoinUnit(int kind, bool withEffect);
    void removeAirPlaneUnit(AirPlane* flyer);
    void recallMop(Unit* caster);
    void makeBattleMachine(Unit* caster);
    void makeCastleMachine(Unit* caster);
    void decoyAttack(Unit* caster);

    // Coins and orbs (BoardLoot.cpp) and reward boxes (BoardRewardBox.cpp).
    void addCoinObj(Vec2 at, Vec2 thrown, int value);
    void addOrbObj(Vec2 at, Vec2 thrown, int value);
    void coinGatherImpact(Unit* caster);
    void etherGatherImpact(Unit* caster);
    void makeEtherImpact(Unit* caster);
    void dropItemBox(Vec2 at);
    void getItemBox(const Sprite* box);
    // What an enemy that falls here drops: so many coins and orbs, each worth so much, or all told as a way out of the
    // battle settles it.
    struct Drop {
        int coinValue = 0;
        int orbValue = 0;

        UserData::FundsAndOrbs total() const;
    };
    Drop enemyDrop() const;

    // Casting (BoardCasting.cpp). With `allSame` only the first caster's spell takes effect.
    void toSkillAction(Unit* caster, Skill skill);
    void togatherMagicProcess(int kind, Skill skill, bool allSame, bool stagger);

    // Buffs (BoardBuffs.cpp).
    void drawBuffUnit(Unit* unit, Buff kind, int ticks);
    static BuffObj* getBuffObject(Unit* unit, Buff kind);
    static bool isBuffCheckUnit(Unit* unit, Buff kind) { return getBuffObject(unit, kind) != nullptr; }
    static int getCurrentBulletLevel(Unit* unit);
    void removeBuffUnit(Unit* unit, BuffObj& buff);
    void removeBuffUnit(Unit* unit, Buff kind);
    void removeAllBuffUnit(Unit* unit);
    void icingUnit(Unit* unit);
    void removeIce(Unit* unit);

    // Heals and blessings (BoardSupport.cpp).
    void healingUnit(Unit* unit, int hpChange); // Counted as damage, so a heal is negative.
    void healingProcessUnit(const Unit* healer, Unit* target, int amount);
    void healImpact(Unit* caster);
    void healBottleImpact(const Unit* thrower, Unit* target);
    void cureAndHealImpact(Unit* caster);
    void miracleImpact(Unit* caster);
    void cureAndAttUp(Unit* caster);
    void cureAndDefUp(Unit* caster);
    void cureAndPowerUp(Unit* caster);
    void protectImpact(Unit* caster);
    void berserkerImpact(Unit* caster);
    void updatBulletCharge(Unit* caster);

    // A unit's shots, at its `target` (BoardShots.cpp).
    static float getArrowAngle(Vec2 from, Vec2 to);
    void drawArrow(Unit* shooter, Skill skill);
    void drawBolt(Unit* shooter, Skill skill);
    void drawBullet(Unit* shooter, Skill skill);
    void drawBottle(Unit* shooter, Skill skill);
    void drawKnife(Unit* shooter, Skill skill);
    void drawFireBall(Unit* shooter, Skill skill);
    void drawEnergyBall(Unit* shooter, Skill skill);

    // Shots that hit every enemy wherever they land (BoardArtillery.cpp).
    void drawCannonSlug(Unit* shooter, Skill skill);
    void drawCarpetBombing(Unit* caster, Skill skill);
    void cannonImpact(const Node* slug, Unit* shooter, Skill skill);
    void drawCannonBomb(const AirPlane* flyer, const Unit* target, int damage);
    void drawFireBall(const AirPlane* flyer, const Unit* target, int damage);
    void drawEarthBall(const AirPlane* flyer, const Unit* target, int damage);
    void drawMagicBall(const AirPlane* flyer, const Unit* target, int damage);
    void cannonBombImpact(const Node* shot, int damage);

    // Burning ground, and the sorcerer's magic (BoardFire.cpp).
    void makeFireObject(Vec2 place, int life, Side side, int grade, int level);
    void removeDamageObj(DamageObject* zone);
    void drawFireWall(Unit* caster, Skill skill);
    void drawFireWallDamage(Unit* caster, Vec2 point, Skill skill);
    void drawLightning(Unit* caster, Skill skill);

    // The wizard's magic (BoardWizardMagic.cpp).
    void drawEarthquake(Unit* caster, Skill skill);
    void toDrawRockUnit(Unit* caster, Unit* target, float factor, Skill skill);
    void toAfterEarthDamage(Unit* caster, Unit* target, float factor, Skill skill);
    void drawProminences(Unit* caster, Skill skill);
    void toAfterProminrncesEff(Node* flare, Unit* caster, Unit* target, float factor, Skill skill, int hitsLeft);
    void drawMeteor(Unit* caster, Skill skill);
    void drawMeteorEnd(const Node* meteor, Unit* caster, Unit* target, Skill skill);

    // The summoner's cards (BoardCards.cpp).
    void endShowCardEffUnit(Unit* caster, Skill skill);
    void drawAllFrozen(Unit* caster, Skill skill);
    void attackIceImpact(Unit* target, Unit* caster, Skill skill);
    void breathStart(const Unit* caster, Vec2 from, Skill skill);
    void breathDamageProcess(int damage, int passes, Skill skill);

    // Spikes, knives, pillars of light and whirlwinds (BoardAreaSkills.cpp).
    void drawSunken(Unit* caster, Skill skill);
    void drawSunkenSkill(Unit* caster, Skill skill);
    void drawKnifeAround(Unit* caster);
    void nextKnifeMoveFunc(KnifeObject* knife);
    void drawShining(Unit* caster, Skill skill);
    void drawShiningParticle(Unit* caster, Vec2 point, Skill skill);
    void drawHurricane(Unit* caster, Skill skill);
    void movingHurricaneObj(HurricaneObject* whirlwind, Skill skill);

    // Flashes and particles (Effects.cpp).
    Sprite* drawEffect(Effect effect, Vec2 place, int drawOrder, const EffectStyle& style = {});
    void drawMagicCircleEffect(const Unit* caster);
    void drawSkillChargeEffect(Vec2 place);
    void drawRisingEff(Vec2 place);

    // Sounds, bars and numbers (BoardFeedback.cpp).
    void playEffectSound(std::string_view file);
    void soundEvent(float /*dt*/) { soundsInWindow = 0; }
    static void updateUnitHpBar(const Unit* unit);
    static void updateUnitHpBar(const AirPlane* flyer);
    void showDamageNum(int value, Vec2 place, Side side);
    void showGetRewardNum(int value, Vec2 place, Loot loot);

    // The game's one way of writing a large number: "1.23K", "2.50M", "1G".
    static std::string convertNumber(double value);
    static bool isContainsZero(int hundredths) { return hundredths % 100 == 0; }

    DataManager* dataManager = DataManager::getInstance();
    UserData* userData = UserData::getInstance();
    BattleScreen* battleScene = &noScreen; // Never null.
    BoardState state = BoardState::Running;
    const StageInfo* stageInfo = nullptr; // Of the wave being fought.

    Vec2 boardPos;
    Vec2 placeOrigin;
    Vec2 placeOffset{-300, -300};
    Vec2 cameraFocus;
    bool cameraScrolling = false;
    int tileSet = 1;

    // Rosters, in the order of arrival. `enemies` also keeps the last few that have left the board.
    std::vector<Handle<Unit>> fieldUnits, enemies, removalQueue;
    std::vector<Handle<AirPlane>> airPlanes;
    std::vector<Handle<DamageObject>> fireZones;
    std::vector<Handle<KnifeObject>> knives;
    std::vector<Handle<Sprite>> coins, orbs, rewardBoxes, mapTiles;
    ParticleSystemQuad* dungeonParticle = nullptr;

    int nextFieldTag = 50001;
    int nextEnemyTag = 10001; // Summons and decoys are numbered with the enemies.
    int mopCount = 0;         // Living bow skeletons and battle machines, which the screen counts every frame.
    int machineCount = 0;
    int damageToEnemies = 0; // Since the screen last cleared it.
    int tickDivider = 0;
    int ticksSinceSave = 0;
    bool isSettling = false; // The battle is being left: see settleFelledEnemies.
    int soundsInWindow = 0;
    int soundCap = 3;

private:
    struct BoxPrize;
    struct HandShot;

    static int tileSetOfStage(int stage);
    void layMap();
    std::vector<Unit*> livingEnemies() const;
    std::vector<Unit*> foesOf(const Unit* unit) const;

    void burnFireZones();
    void tickEnemy(Unit* enemy);
    void touchHeroes(const Unit* enemy);
    void tickFieldUnit(Unit* unit);
    void countDownBuffs(Unit* unit);
    void tickFlyers();
    void shootFrom(const AirPlane* flyer);

    void updateEnemy(Unit* enemy, float frameFactor);
    void updateFieldUnit(Unit* unit, float frameFactor);
    void dropRemovedUnits();
    Unit* targetOfSlot(Unit* unit, int slot);
    bool isSkillPointless(Unit* caster, Unit* target, Skill skill) const;
    void tryAttack(Unit* unit);
    void trySkill(Unit* unit, const SkillRecord& record);
    void closeIn(Unit* unit);
    Unit* targetOtherThanSelf(const Unit* unit) const;

    bool canMove(const Unit* unit) const;
    Action thenIdle(Unit* unit);
    Action thenStrike(Weak<Unit> attacker, Weak<Unit> victim, Skill skill);
    void strikeAndJumpBack(Unit* unit, Skill skill, SkillPose pose, Vec2 place, float height);

    void damageUnit(Unit* attacker, Unit* victim, int damage, Skill skill, bool spark);
    void damageUnit(Unit* victim, int damage, Skill skill, bool spark);
    bool isBlessedAgainst(const Unit* victim) const { return victim->side == Side::Enemy && userData->blessOn; }
    void finishHit(Unit* victim, int damage);
    void drawHitSpark(Vec2 place, int drawOrder);

    void spawnEnemy(int kind, Vec2 place);
    void addBossPanels();
    void preloadNextWave();
    void advanceWave(Vec2 lastEnemyPlace);
    // Its death wins the dungeon.
    bool isDungeonsLastBoss(const Unit& enemy) const { return userData->dungeonMode() && enemy.kind == kMeteorDragon; }
    void fallWithLoot(Unit* enemy); // Its burst and its loot.
    void startNextWave();
    void placeOnField(const Handle<Unit>& unit);
    Unit* conjure(Unit* caster, int kind, Vec2 place);
    void summon(Unit* caster, int kind);

    int lootValue(std::int64_t base, CubeKind cube) const;
    void dropLoot(Vec2 at);
    static int randomOrbPicture();
    Sprite* throwLoot(std::string_view frame, Vec2 at, Vec2 thrown, int value);
    void collectLoot(Loot loot, const Unit* gatherer);
    BoxPrize grantPrize(Vec2 place);
    void flyOutOfBox(Loot loot, Vec2 place, int amount);

    static void aimCast(Unit* caster, Skill skill);
    bool startCast(Unit* caster, Skill skill, const Cast& cast);
    void startLanceCharge(Unit* caster);
    bool startDashStrike(Unit* caster);
    void startLeap(Unit* caster);

    void startBuff(Unit* unit, Buff kind);
    void blessSkillTargets(const Unit* caster, std::initializer_list<Buff> kinds);

    Sprite* fireHandShot(Unit* shooter, Skill skill, const HandShot& shot);
    void bottleImpact(Unit* thrower, Unit* target, Skill skill);
    bool fireParticleShot(Unit* shooter, Skill skill, std::string_view plist);
    void lobSlug(Unit* shooter, Skill skill, Vec2 from, Vec2 to);
    Sprite* lobFromFlyer(const AirPlane* flyer, const Unit* target, int damage, std::string_view (*frame)(), int depth);
    Action thenExplode(const Node* shot, int damage);
    static std::string_view randomRockFrame();

    void leaveFire(const Unit* caster, Vec2 place, int shortestLife, int longestLife);
    std::deque<Vec2> lineOfFire(const Unit* caster, int pointCount) const;
    void throwIceBall(Unit* caster, Unit* enemy, Vec2 to, Skill skill);
    void summonDragon(Unit* caster, Skill skill);
    void moveWhirlwind(HurricaneObject* whirlwind, Skill skill, int opacity);

    ParticleSystemQuad* addParticles(std::string_view plist, Vec2 place, int drawOrder);
    void drawBurst(std::string_view plist, Vec2 place, int drawOrder, float seconds);
    Sprite* addBurntGround(Vec2 place, Vec2 size, int opacity);
    void leaveBurntGround(Vec2 place);
    void drawSmokeOver(const Unit* unit);
    void floatNumber(const std::string& number, float size, Vec2 place, Color3B color);

    BattleScreen noScreen;
    EffectSheets effectSheets;
};

} // namespace game
