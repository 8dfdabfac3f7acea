#include "drive/autoplay/BossWatch.h"

#include "battle/BattleBoard.h"

namespace drive::autoplay {

namespace {

constexpr double kLosingMargin = 0.1;

// A failure kills the army, which takes a while to come back. After the longer wait it is worth a try anyway.
constexpr double kShortestWait = 45;
constexpr double kLongestWait = 180;

} // namespace

void BossWatch::look(const BattleScene& scene, double now) {
    if (const int present = UserData::getInstance()->stage; present != stage) {
        *this = {};
        stage = present;
    }
    if (fighting && scene.isBossSkipped)
        ++timesFailed;
    fighting = scene.isBossStage && !scene.isBossSkipped;
    losing = false;

    if (fighting) {
        lastFought = now;
        for (const Unit* enemy : scene.board->enemies) {
            if (!isLiving(enemy))
                continue;
            health = enemy->maxHp;
            losing = enemy->hp / health > scene.bossTimeLeft / scene.bossTimeTotal + kLosingMargin;
        }
    }
    secondsSinceFight = now - lastFought;
}

bool BossWatch::hasChance(const UserData& player) const {
    const double damage = static_cast<double>(player.dps) * bossSeconds(player.cubes[kCubeBossTime].level);
    return secondsSinceFight >= (damage >= health ? kShortestWait : kLongestWait);
}

} // namespace drive::autoplay
