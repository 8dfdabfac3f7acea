/*
 * Prices hero upgrades: a kind gives a grade, and the grade and level give a whole cost for each
 * level gained, added up one by one.
 */
#include "state/LevelFormulas.h"

#include "state/UnitKinds.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace game {

int getUnitRatio(int kind) {
    static constexpr std::array<int, kHeroCount> kGrades{2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5,  6, 6,
                                                         6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10};
    return isHeroKind(kind) ? kGrades[heroRow(kind)] : kGrades.front();
}

double levelUpCost(int level, int grade, int count) {
    return addLevelUpCost(0, level, grade, count);
}

double addLevelUpCost(double spent, int level, int grade, int count) {
    // The narrowing to float here and below shapes the result, so working in double throughout
    // could change prices.
    const auto gradeFactor = static_cast<float>(std::pow(grade, 1.25));
    double cost = spent;
    // The 64-bit step keeps `level + step` from overflowing an int.
    for (std::int64_t step = 1; step <= count; ++step) {
        // From level 0 at grade 2, the first step gives 32.75 * 2.378, cut to 77, and 77 to the
        // power 1.25 is floored to 228.
        const double base = std::trunc(static_cast<float>(level + step) * 32.75f * gradeFactor);
        cost += std::floor(static_cast<float>(std::pow(base, 1.25)));
    }
    return cost;
}

} // namespace game
