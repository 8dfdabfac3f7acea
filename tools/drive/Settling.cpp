/*
 * Works out, on copies, what the player's record and dungeon trip become once the enemies already
 * felled are paid for, leaving the board and both arguments as they were.
 */
#include "drive/Settling.h"

#include "battle/BattleBoard.h"

namespace drive {

using namespace game;

Settled settleFelled(const BattleBoard& board, const SaveRecord& record, const DungeonTrip& trip) {
    Settled settled{.record = record, .trip = trip};
    // Starts true, so a board without enemies would pass for a finished wave; the test of the
    // felled count after the loop keeps that from advancing it.
    bool isWaveOver = true;
    for (const Unit* enemy : board.enemies) {
        if (!BattleBoard::isFelled(enemy)) {
            // One standing enemy that is present keeps the wave open: with two others felled, both
            // drops are collected and the wave stays.
            isWaveOver = isWaveOver && !isPresent(enemy);
            continue;
        }
        ++settled.felled;
        UserData::collectInto(settled.record, board.enemyDrop().total());
        if (const std::optional<int> counter = board.killCounter())
            UserData::addAchieveValueTo(settled.record.achieve.at(*counter), *counter, 1);
        if (trip.on && enemy->kind != kMeteorDragon)
            settled.trip.bossKind = kMeteorDragon;
    }
    // A wave given up for its boss is farmed, and the dungeon's bosses are no stage's.
    if (settled.felled > 0 && isWaveOver && !trip.on && !board.battleScene->isBossSkipped)
        UserData::advanceWaveIn(settled.record);
    return settled;
}

} // namespace drive
