/*
 * Pins down when counted objects die, what weak handles see at that moment, and how numbers are
 * clamped on conversion. Thing reports its own destruction through a callback, which lets a test
 * look at the handles while the destructor is running.
 */
#include "engine/core/Ref.h"
#include "engine/core/Saturate.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace engine {
namespace {

struct Thing : Ref {
    ~Thing() override {
        if (onDeath)
            onDeath();
    }
    bool init(bool succeed) { return succeed; }

    std::function<void()> onDeath;
};

TEST(Handles, AWeakHandleIsNullFromTheMomentTheLastOwnerLetsGo) {
    Handle<Thing> first = make<Thing>();
    Handle<Ref> second = first;
    const Weak<Thing> weak = first;
    bool wasNullWhileDying = false;
    first->onDeath = [&] { wasNullWhileDying = !weak; };

    first.reset();
    EXPECT_TRUE(weak);
    second.reset();
    EXPECT_TRUE(wasNullWhileDying);
    EXPECT_EQ(Weak<Thing>(weak).get(), nullptr);
}

TEST(Handles, ADestructorMayHoldItsOwnObjectWithoutDyingTwice) {
    int deaths = 0;
    Handle<Thing> thing = make<Thing>();
    // The capture is a raw pointer, since an owning handle stored inside the object would keep it
    // alive for good.
    thing->onDeath = [&deaths, self = thing.get()] {
        ++deaths;
        // This takes the count from zero to one and back, which must not start a second
        // destruction.
        const Handle<Thing> briefly = self;
    };
    thing.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(Handles, CreateGivesNullWhenInitFails) {
    EXPECT_TRUE(create<Thing>(true));
    EXPECT_FALSE(create<Thing>(false));
}

TEST(Saturate, TruncatesAndStopsAtTheEnds) {
    const std::pair<double, int> cases[] = {{-1.9, -1},        {1.9, 1},           {2147483647.5, INT32_MAX},
                                            {1e30, INT32_MAX}, {-1e30, INT32_MIN}, {INFINITY, INT32_MAX},
                                            {std::nan(""), 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(saturate(value), expected) << value;
    // INT32_MAX has no exact float and rounds up to this very value, so a plain "greater than"
    // test in float would miss it.
    EXPECT_EQ(saturate(2147483648.0f), INT32_MAX);
    EXPECT_EQ(saturate<std::uint8_t>(-3), 0);
    EXPECT_EQ(saturatingAdd(INT32_MAX - 1, 5), INT32_MAX);
}

} // namespace
} // namespace engine
