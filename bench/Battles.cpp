/*
 * Sets up a battle in a chosen state and keeps it in that state while a benchmark steps it. The
 * constructor writes the levels and stage into the shared UserData, then creates the scene, shows
 * it and plays it for a while. After that each frame adds reinforcements and taps if the kind
 * calls for them, and then ticks the director.
 */
#include "Battles.h"

#include "battle/BattleBoard.h"
#include "engine/scene/Director.h"
#include "screen/menu/BattleMenu.h"
#include "screen/menu/TapMenuList.h"
#include "screen/menu/TapMenuObj.h"

namespace bench {

namespace {

constexpr int kHeroesOfAKind = 10;
constexpr int kFramesPerTap = 12;
constexpr Vec2 kTapPoint{320, 800};

// Far more often than the slower magics recharge, so that a short run sees them all.
constexpr int kFramesPerVolley = 60 * drive::kFramesPerSecond;

void arrangeEarly(UserData& user) {
    std::fill_n(user.unitLevel.begin(), 5, 20);
    user.unitLevel[kTapHammerRow] = 20;
    user.stage = 8;
}

void arrangeFullArmy(UserData& user) {
    std::fill_n(user.unitLevel.begin(), kHeroCount, 1600);
    user.unitLevel[kTapHammerRow] = 1600;
    user.magicLevel.fill(1);
    user.stage = 3100; // Strong enough for a wave to last some seconds.
    user.hammerTime = 100000;
    for (int slot = 0; slot < kDragonCount; ++slot) {
        user.dragons[slot].level = 50;
        user.dragons[slot].hp = user.getAirPlaneHP(kFirstDragonFlyer + slot);
    }
}

} // namespace

Battle::Battle(Kind battleKind) : kind(battleKind) {
    UserData& user = *UserData::getInstance();
    user.tutorialStep = kTutorialOver;
    if (kind == Kind::Early)
        arrangeEarly(user);
    else if (kind == Kind::FullArmy)
        arrangeFullArmy(user);

    const Handle<Scene> battle = BattleScene::createScene();
    // The battle itself is the first child of the scene that createScene returns. This pointer
    // does not own it.
    scene = dynamic_cast<BattleScene*>(battle->getChildren().front().get());
    director().replaceScene(battle);
    if (kind == Kind::Quiet)
        scene->heroAuto.fill(false);
    // The early battle gets a minute to develop, the others five seconds.
    play(kind == Kind::Early ? 60 : 5);
}

void Battle::frame() {
    if (kind == Kind::FullArmy && frames % drive::kFramesPerSecond == 0)
        reinforce();
    // With 12 frames per tap, the taps fall on frames 11, 23, 35 and so on, counted from zero.
    if (kind != Kind::Quiet && frames % kFramesPerTap == kFramesPerTap - 1) {
        events().touchBegan(0, kTapPoint);
        events().touchEnded(0, kTapPoint);
    }
    ++frames;
    director().tick(drive::kFrame);
}

void Battle::play(double seconds) {
    for (int left = drive::framesIn(seconds); left > 0; --left)
        frame();
}

void Battle::reinforce() {
    BattleBoard& board = *scene->board;
    for (int hero = kSoldier; hero <= kHeroCount; ++hero) {
        const auto standing = std::ranges::count_if(
            board.fieldUnits, [&](const Unit* unit) { return isLiving(unit) && !unit->isDecoy && unit->kind == hero; });
        // Tops up what is missing: with seven of a kind standing, three more join.
        for (auto count = standing; count < kHeroesOfAKind; ++count)
            board.addJoinUnit(hero, true);
    }
    while (board.getAirPlaneCount() < kMaxAirShips)
        board.addJoinUnit(kAirShip, true);

    // One magic every five seconds, each in its turn.
    const auto& magics = scene->battleMenu->tapMenuLists[kMagicTab]->menuObjs;
    constexpr int kFramesPerMagic = 5 * drive::kFramesPerSecond;
    // Ten seconds into a volley the turn is 2, so the third magic is used. Turns past the last
    // magic pass idle until the next volley starts again at 0.
    if (const std::size_t turn = frames % kFramesPerVolley / kFramesPerMagic;
        frames % kFramesPerMagic == 0 && turn < magics.size())
        magics[turn]->magicUseSkill();
}

} // namespace bench
