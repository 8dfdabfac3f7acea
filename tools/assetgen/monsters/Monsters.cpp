/*
 * Turns a table of kinds into catalog frames. For each kind a single framing is fitted to all its
 * poses and shared by its frames, so the creature neither jumps nor changes size between them.
 * Registering a frame only stores a callback; measuring and drawing wait until one is run. The
 * table row also decides which loops a kind gets and how its files are named.
 */
#include "assetgen/monsters/Monsters.h"

#include "assetgen/monsters/Figure.h"
#include "assetgen/monsters/kinds/Kinds.h"

#include <fmt/format.h>

#include <future>

namespace assetgen::monsters {
namespace {

/// The room a creature has in its frames.
struct Stage {
    int side;
    float floor; ///< The ground point, or the lowest that a flier may reach.
    float ceiling;
    bool flies = false;
};

constexpr Stage kGround{192, 52, 187};
constexpr Stage kAir{192, 72, 191, true};
constexpr Stage kBossGround{320, 76, 306};
constexpr Stage kBossAir{320, 80, 312, true};
constexpr Stage kDragonAir{320, 100, 312, true};
constexpr Stage kDragonGround{320, 124, 266};

// Even WalkOnly yields one "idl" frame, so each kind has at least that one.
enum class Loops { IdleAndWalk, WithGlare, WalkOnly };

// Rows are filled in field order and may stop early, leaving the defaults. The key goes into the
// sheet and frame names, so it must differ from row to row.
struct Kind {
    const char* key;
    void (*sculpt)(const Joint&);
    Stage stage;
    float size = 1; ///< The share of its room that it fills: early monsters are smaller.
    float yaw = 30;
    Loops loops = Loops::IdleAndWalk;
};

constexpr Kind kKinds[] = {
    {"goblin", goblin, kGround, 0.9f},
    {"gremlin", gremlin, kGround, 0.88f},
    {"bat", bat, kAir, 0.95f, 24},
    {"spider", spider, kGround, 0.92f, 34},
    {"turtle", turtle, kGround, 0.9f, 50},
    {"skeleton", skeleton, kGround, 0.92f},
    {"armorSkeleton", armorSkeleton, kGround, 0.98f},
    {"beezMan", beezMan, kAir, 1, 38},
    {"tentacles", tentacles, kGround, 0.85f},
    {"zombie", zombie, kGround, 0.92f, 38},
    {"lilith", lilith, kAir, 1, 26},
    {"harpy", harpy, kAir, 1, 26},
    {"devilMan", devilMan, kAir, 1, 26},
    {"cyclops", cyclops, kGround, 0.98f},
    {"medusa", medusa, kGround, 1, 30, Loops::WithGlare},
    {"warLion", warLion, kGround, 0.94f},
    {"warWolf", warWolf, kGround, 1, 36},
    {"snowMan", snowMan, kGround},
    {"bombMan", bombMan, kGround, 0.95f},
    {"bodach", bodach, kGround, 0.97f},
    {"gargoyle", gargoyle, kAir, 1, 28},
    {"hurricano", hurricano, kGround},
    {"vampire", vampire, kGround, 1, 24},
    {"druid", druid, kGround},
    {"scolpion", scolpion, kGround, 1, 32},
    {"kentauros", kentauros, kGround, 0.94f, 52},
    {"manticore", manticore, kGround, 1, 52},
    {"volcano", volcano, kGround},
    {"gladiator", gladiator, kGround, 0.94f},
    {"gigantes", gigantes, kGround},
    {"salamander", salamander, kGround, 0.98f, 52},
    {"cockatrice", cockatrice, kGround, 1, 52},
    {"behemoth", behemoth, kGround, 0.96f, 46},
    {"chimera", chimera, kGround, 0.95f, 44},
    {"redDragon", redDragon, kAir, 1, 38},
    {"earthDragon", earthDragon, kAir, 1, 48},
    {"francia", francia, kBossGround, 1, 24},
    {"meteorDragon", meteorDragon, kBossAir, 1, 34},
    {"giantRedDragon", giantRedDragon, kDragonAir, 1, 46, Loops::WalkOnly},
    {"giantEarthDragon", giantEarthDragon, kDragonGround, 1, 60, Loops::WalkOnly},
};

// With eight frames to a loop, front views take the numbers 9 to 16 and back views 25 to 32.
constexpr int kFirstFrontFrame = 9;
constexpr int kFirstBackFrame = 25;
constexpr float kInkMargin = 3;

/// The largest framing in which no frame of any loop is cut off.
Framing fit(const Kind& kind) {
    const Stage stage = kind.stage;
    const Extent reach = reachOf(kind.sculpt, kind.yaw);
    // A walker is measured from its ground joint, whatever hangs below that; a flier from the
    // lowest point it reaches.
    const float middle = static_cast<float>(stage.side) / 2, lowest = stage.flies ? reach.bottom : 0;
    // The tighter of height and width decides. On kGround, a reach of 100 up and 60 to the left
    // allows 132 / 100 = 1.32 and 93 / 60 = 1.55, so 1.32 is taken and then multiplied by the
    // kind's size. The wider side counts for both, as the joint stays in the middle.
    const float scale = kind.size * std::min((stage.ceiling - kInkMargin - stage.floor) / (reach.top - lowest),
                                             (middle - kInkMargin) / std::max(-reach.left, reach.right));
    // Puts a flier's lowest point on the floor: with a bottom of 20, a scale of 1.5 and a floor of
    // 72, the joint goes to 42, and 42 + 30 is 72 again.
    return {{stage.side, stage.side}, {middle, stage.floor - lowest * scale}, scale, kind.yaw};
}

void addKind(Catalog& catalog, const Kind& kind) {
    // Measuring takes a moment, so the first frame to be drawn does it for all.
    const std::shared_future<Framing> framing = std::async(std::launch::deferred, fit, kind);
    const auto addFrame = [&](const char* action, int frame, bool walking, bool fromBehind) {
        // Sheets are decoded between waves. Breathing seen from behind hardly suffers from showing each drawing twice.
        const bool heldTwice = fromBehind && !walking && !kind.stage.flies;
        // Held frames step back to the even one: frame 5 shows the phase 4 / 8. The phase stops at
        // 7 / 8, because 1 would repeat the start of the loop.
        const Moment moment{static_cast<float>(heldTwice ? frame - frame % 2 : frame) / kFramesPerLoop, walking,
                            fromBehind};
        const int number = (fromBehind ? kFirstBackFrame : kFirstFrontFrame) + frame;
        // The callback can outlive this call, so it captures copies. Its copy of the shared future
        // keeps the one measurement alive, and get() may be called on it again and again.
        catalog.frame(
            fmt::format("unit/monster_{}.plist", kind.key),
            fmt::format("monster_{}_{}_{:02}.png", kind.key, action, number), {kind.stage.side, kind.stage.side},
            [=, sculpt = kind.sculpt](Canvas& canvas) { canvas.draw(drawFigure(sculpt, framing.get(), moment), {}); });
    };
    const auto addLoop = [&](const char* action, bool walking) {
        for (const bool fromBehind : {false, true})
            for (int frame = 0; frame < kFramesPerLoop; ++frame)
                addFrame(action, frame, walking, fromBehind);
    };

    // The lone idle frame is a walking pose at phase 0 seen from the front, the same picture as
    // the first "mov" frame.
    if (kind.loops == Loops::WalkOnly)
        addFrame("idl", 0, true, false);
    else
        addLoop("idl", false);
    addLoop("mov", true);
    // The action only changes the file names, so these frames show the same moments as the "idl"
    // loop.
    if (kind.loops == Loops::WithGlare)
        addLoop("skl0", false);
}

} // namespace
} // namespace assetgen::monsters

namespace assetgen {

void addMonsters(Catalog& catalog) {
    for (const monsters::Kind& kind : monsters::kKinds)
        monsters::addKind(catalog, kind);
}

} // namespace assetgen
