/*
 * Measures what a battle costs at three depths: the game's logic alone, the logic with its draw
 * list, and the drawing of that list through OpenGL. The first two step a Battle one frame per
 * iteration and use thread processor time, while the last uses wall time and compares the real
 * list with the same quads in one batch. Each function builds its own Battle before the loop, so
 * the build stays out of the figures.
 */
#include "Battles.h"
#include "battle/BattleBoard.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

namespace bench {
namespace {

constexpr int kMeasuredSeconds = 120;
constexpr int kMeasuredFrames = kMeasuredSeconds * drive::kFramesPerSecond;

int wavesCleared() {
    const UserData& user = *UserData::getInstance();
    // A stage counts as ten waves, so going from stage 8, wave 9 to stage 9, wave 0 adds one: 89
    // becomes 90.
    return user.stage * 10 + user.wave;
}

void withoutDrawing(benchmark::State& state, Battle::Kind kind) {
    Battle battle(kind);
    double milliseconds = 0;
    for ([[maybe_unused]] auto iteration : state)
        milliseconds += millisecondsFor([&] { battle.frame(); });
    // If the 120 seconds of play take 6000 ms of processor time, this gives 120000 / 6000 = 20.
    state.counters["timesRealTime"] = kMeasuredSeconds * 1000 / milliseconds;
}

void withDrawList(benchmark::State& state, Battle::Kind kind) {
    Battle battle(kind);
    battle.session.drawList(); // The scene's first list cuts all its glyphs, and counts toward building the scene.
    const int wavesBefore = wavesCleared();
    double worst = 0;
    std::size_t mostCalls = 0;
    std::size_t mostQuads = 0;
    for ([[maybe_unused]] auto iteration : state) {
        worst = std::max(worst, millisecondsFor([&] {
                             battle.frame();
                             const DrawList& list = battle.session.drawList();
                             mostCalls = std::max(mostCalls, list.batches().size());
                             mostQuads = std::max(mostQuads, list.quads().size());
                         }));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["worstMs"] = worst;
    state.counters["mostDrawCalls"] = static_cast<double>(mostCalls);
    state.counters["mostQuads"] = static_cast<double>(mostQuads);
    state.counters["waves"] = wavesCleared() - wavesBefore;
    state.counters["units"] = static_cast<double>(battle.scene->board->fieldUnits.size());
    // Linux reports ru_maxrss in kilobytes. It is the peak of the whole process, so benchmarks
    // that ran earlier count toward it.
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// The same quads, all from the interface's texture, which makes them one call.
DrawList fromOneTexture(const DrawList& frame) {
    Texture* texture = Sprite::fromFrame("blackBG.png")->getSpriteFrame()->texture;
    DrawList list;
    list.begin(frame.size(), frame.pixelsPerPoint());
    for (const Quad& quad : frame.quads())
        list.add(texture, {quad.across, quad.up, quad.corner}, {{}, {1, 1}}, quad.uv, quad.color);
    return list;
}

// Each round draws another moment of the battle, both ways.
void throughOpenGl(benchmark::State& state, Battle::Kind kind) {
    Battle battle(kind);
    const auto timeOf = [&](const DrawList& list) {
        battle.session.view().render(list); // Uploads and compiles what is new.
        const auto start = std::chrono::steady_clock::now();
        // The same list a second time, so that the uploads of the first rendering stay out of the
        // time.
        battle.session.view().render(list);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double real = 0;
    double ideal = 0;
    for ([[maybe_unused]] auto iteration : state) {
        battle.play(1.7);
        const DrawList& frame = battle.session.drawList();
        const double seconds = timeOf(frame);
        // Manual time, so neither the battle played between drawings nor the one-texture copy
        // counts toward the reported time.
        state.SetIterationTime(seconds);
        real += seconds;
        ideal += timeOf(fromOneTexture(frame));
    }
    state.counters["timesOneCall"] = real / ideal;
}

void perFrame(benchmark::internal::Benchmark* benchmark) {
    // One iteration is one frame, and timesRealTime relies on this count, because it assumes that
    // kMeasuredSeconds of play were timed.
    benchmark->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
}

void perDrawing(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(withoutDrawing, early, Battle::Kind::Early)->Apply(perFrame);
BENCHMARK_CAPTURE(withoutDrawing, fullArmy, Battle::Kind::FullArmy)->Apply(perFrame);
BENCHMARK_CAPTURE(withDrawList, early, Battle::Kind::Early)->Apply(perFrame);
BENCHMARK_CAPTURE(withDrawList, fullArmy, Battle::Kind::FullArmy)->Apply(perFrame);
BENCHMARK_CAPTURE(throughOpenGl, early, Battle::Kind::Early)->Apply(perDrawing);
BENCHMARK_CAPTURE(throughOpenGl, fullArmy, Battle::Kind::FullArmy)->Apply(perDrawing);

} // namespace
} // namespace bench
