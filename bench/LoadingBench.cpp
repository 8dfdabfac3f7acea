#include "Battles.h"
#include "battle/Unit.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Director.h"
#include "platform/DesktopFolders.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace bench {
namespace {

// A whole process: loading the program, the time server, the tables, OpenGL, and the first logo drawn and read back.
void startToFirstFrame(benchmark::State& state) {
    const std::string driver = platform::assetFolder().parent_path() / "bin" / "bramblemoor-drive";
    for ([[maybe_unused]] auto iteration : state) {
        FILE* script = popen(("'" + driver + "' -").c_str(), "w");
        std::fputs("wait 0.02\nshot /dev/null\n", script);
        if (pclose(script) != 0)
            state.SkipWithError("the driver failed");
    }
}

// From the title of a game just started, up to the battle's first draw list.
void buildingTheBattleScene(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        drive::Session session({});
        session.wait(4);
        session.drawList();
        const double milliseconds = millisecondsFor([&] {
            director().replaceScene(BattleScene::createScene());
            director().tick(drive::kFrame);
            session.drawList();
        });
        state.SetIterationTime(milliseconds / 1000);
    }
}

// Reading, decoding and converting to the texture format, for each of the ordinary monsters.
void decodingAMonster(benchmark::State& state) {
    const drive::Session session({});
    std::map<int, double> fastest;
    for ([[maybe_unused]] auto iteration : state) {
        for (int kind = kFirstMonster; kind <= kLastMonster; ++kind) {
            const std::string file = "unit/monster_" + Unit::getUnitClassName(kind) + ".png";
            const double milliseconds = millisecondsFor([&] { textures().decode(file); });
            fastest[kind] = std::min(fastest.try_emplace(kind, milliseconds).first->second, milliseconds);
        }
    }
    double sum = 0;
    double worst = 0;
    for (const auto& [kind, milliseconds] : fastest) {
        sum += milliseconds;
        worst = std::max(worst, milliseconds);
    }
    state.counters["meanMs"] = sum / static_cast<double>(fastest.size());
    state.counters["slowestMonsterMs"] = worst;
}

BENCHMARK(startToFirstFrame)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(buildingTheBattleScene)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(decodingAMonster)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
