#include "state/UserData.h"

#include <cmath>
#include <utility>

namespace game {

// What is collected counts in the purse, and toward the counters of war funds and orbs collected.
void UserData::collectInto(SaveRecord& record, FundsAndOrbs amounts) {
    record.warFunds += std::floor(amounts.funds);
    record.orbs += std::floor(amounts.orbs);
    addAchieveValueTo(record.achieve[kAchieveFundsCollected], kAchieveFundsCollected, saturate(amounts.funds));
    addAchieveValueTo(record.achieve[kAchieveOrbsCollected], kAchieveOrbsCollected, saturate(amounts.orbs));
}

void UserData::collect(FundsAndOrbs amounts) {
    collectInto(*this, amounts);
}

void UserData::pickUpLoot(FundsAndOrbs loot) {
    flyingLoot.funds += loot.funds;
    flyingLoot.orbs += loot.orbs;
}

void UserData::landLoot(FundsAndOrbs loot) {
    flyingLoot.funds -= loot.funds;
    flyingLoot.orbs -= loot.orbs;
    collect(loot);
}

void UserData::landAllLoot() {
    collect(std::exchange(flyingLoot, {}));
}

} // namespace game
