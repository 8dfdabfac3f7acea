/*
 * Times a frame of ten thousand animated, moving sprites that are reordered as they go, and counts
 * the memory allocations made in those frames. The crowd is built as a scene and handed to the
 * director. Each measured frame then ticks the director and builds the draw list, with the
 * allocation counter read before and after.
 */
#include "Allocations.h"
#include "drive/Session.h"
#include "engine/actions/Actions.h"
#include "engine/assets/Animation.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layout.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

using namespace engine;

constexpr int kSprites = 10000;
constexpr std::array kHeroes{"soldier", "archer", "scout", "thief", "healer", "warrior", "sniper", "sorcerer"};

// Every sprite walks to and fro on screen and is ordered by its height, as the units of a battle are.
Handle<Scene> crowd() {
    std::vector<Handle<Animation>> walks;
    for (const char* hero : kHeroes) {
        spriteFrames().addSheet(fmt::format("unit/unit_{}.plist", hero));
        // Formatting fills in the braces and leaves %02d in place, as the pattern for the frame
        // numbers.
        walks.push_back(Animation::fromFrames(fmt::format("unit_{}_mov_%02d.png", hero), 9, 16, 0.064f));
    }
    Handle<Scene> scene = make<Scene>("crowd");
    std::vector<Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        // The walks are dealt out in turn: with eight heroes, sprite 9 gets walk 1.
        const Handle<Animation>& walk = walks[i % walks.size()];
        const Vec2 start{randomFloat(0, 640), randomFloat(0, 1136)};
        const Vec2 goal{randomFloat(0, 640), randomFloat(0, 1136)};
        const float seconds = randomFloat(1, 4);
        sprites.push_back(addNode(*scene, make<Sprite>(walk->frames[0]), {.at = start}));
        sprites.back()->runAction(forever(animate(walk)));
        sprites.back()->runAction(forever(sequence(moveTo(seconds, goal), moveTo(seconds, start))));
    }
    scene->scheduleEveryFrame([sprites](float) {
        // A sprite at height 1136 gets order 1864 and one at height 0 gets 3000, so the lower
        // sprite has the higher order.
        for (Sprite* sprite : sprites)
            sprite->setLocalZOrder(3000 - static_cast<int>(sprite->getPositionY()));
    });
    return scene;
}

void tenThousandSprites(benchmark::State& state) {
    drive::Session session({});
    director().replaceScene(crowd());
    const auto frame = [&] {
        director().tick(drive::kFrame);
        return session.drawList().quads().size();
    };
    // The slowest walk takes at most 4 seconds each way, so ten seconds let every sprite finish a
    // round trip before anything is counted.
    for (int warmUp = 0; warmUp < 10 * drive::kFramesPerSecond; ++warmUp)
        frame();

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t before = bench::allocationCount();
        benchmark::DoNotOptimize(frame());
        allocations += bench::allocationCount() - before;
    }
    state.counters["quads"] = static_cast<double>(frame());
    // The total over all iterations, not a mean per frame.
    state.counters["allocations"] = static_cast<double>(allocations);
}

BENCHMARK(tenThousandSprites)->Unit(benchmark::kMillisecond);

} // namespace
