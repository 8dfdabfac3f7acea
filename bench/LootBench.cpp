#include "Battles.h"
#include "battle/BattleBoard.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

// Ten coins to four orbs, thrown as a dying monster throws them, and left to come to rest.
void scatterLoot(Battle& battle, int pieces) {
    BattleBoard& board = *battle.scene->board;
    const Vec2 monster = board.enemies.back()->getPosition();
    for (int piece = 0; piece < pieces; ++piece) {
        if (piece % 14 < 10)
            board.addCoinObj(monster, scatter(800, 600), 1234);
        else
            board.addOrbObj(monster, scatter(800, 600), 12);
    }
    battle.play(2);
}

struct LootCost {
    double frame = 0;
    double tap = 0;
};

LootCost measure(int pieces) {
    constexpr int kFrames = 300;
    Battle battle(Battle::Kind::Quiet);
    scatterLoot(battle, pieces);
    const auto frame = [&] {
        battle.frame();
        battle.session.drawList();
    };
    LootCost cost;
    for (int i = 0; i < kFrames; ++i)
        cost.frame += millisecondsFor(frame) / kFrames;
    cost.tap = millisecondsFor([&] {
        events().touchBegan(0, {320, 800});
        frame();
    });
    return cost;
}

// Frames include their draw list, and the tap includes the frame that follows it.
void lyingLoot(benchmark::State& state) {
    LootCost few;
    LootCost many;
    const auto add = [&](LootCost& mean, LootCost cost) {
        mean.frame += cost.frame / static_cast<double>(state.max_iterations);
        mean.tap += cost.tap / static_cast<double>(state.max_iterations);
    };
    for ([[maybe_unused]] auto iteration : state) {
        add(few, measure(2000));
        add(many, measure(20000));
    }
    state.counters["frameMs"] = many.frame;
    state.counters["tapMs"] = many.tap;
    state.counters["frameVs2000"] = many.frame / few.frame;
    state.counters["tapVs2000"] = many.tap / few.tap;
}

BENCHMARK(lyingLoot)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
