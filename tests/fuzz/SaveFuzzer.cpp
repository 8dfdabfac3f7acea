#include "FuzzedGame.h"
#include "Fuzzer.h"
#include "state/SaveCipher.h"

namespace {

using namespace game;

constexpr std::string_view kKey = "any key";

// The sanitizers watch these for overflow and for indices out of range.
void useEveryValue(UserData& user) {
    user.getTapDamage();
    user.getUpgradeTapHammerCost(10);
    user.getDungeonCost();
    for (int kind = kAirShip; kind <= kMeteorDragonFlyer; ++kind) {
        user.getAirCannonDagame(kind);
        user.getAirPlaneHP(kind);
    }
    for (int type = 0; type < kAchievementCount; ++type) {
        user.addAchieveValue(type, 1);
        user.getAchieveReward(type);
    }
    user.claimVipDays(1);
    user.addClaimedDaysToTicket();
    user.checkSpecialCooltime(1'800'000'000);
    user.rebirthToResetGame();
}

} // namespace

// The input is the plain record, since no search finds its way through the cipher.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string file = SaveCipher(kKey).encodebinary(fuzz::textOf(data, size)).value_or("");
    file.resize(size);

    if (const std::optional<SaveRecord> record = decodeSaveFile(file, kKey)) {
        UserData& user = fuzz::freshPlayer();
        static_cast<SaveRecord&>(user) = *record;
        useEveryValue(user);
        fuzz::require(decodeRecord(encodeRecord(user)).has_value(), "what was loaded and played on loads again");
    }
    return 0;
}
