/*
 * Feeds arbitrary bytes as the body of a successful server reply to a prepared player, then checks
 * that time-based values stay within bounds.
 */
#include "FuzzedGame.h"
#include "Fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A player for whom the time matters in every way it can.
    game::UserData& user = fuzz::freshPlayer();
    user.lastServerTime = 290'000'000;
    user.ticketExpireDate = 300'000'000;
    user.vipDays = 5;
    user.dps = 10;
    user.dragons[0] = {.level = 1, .repairTimer = 600};
    // Copies just the saved part of the player, so the comparison below leaves out state that is
    // not saved.
    const game::SaveRecord before = user;

    user.handleReply({200, std::string(fuzz::textOf(data, size))}, game::kReplyTimeAtLoad);

    fuzz::require(user.serverTimeReceived || before == user, "a reply that is ignored changes nothing");
    fuzz::require(user.getDungeonCountdown() >= 0 && user.getDungeonCountdown() <= 3 * 3600,
                  "the dungeon opens within three hours");
    fuzz::require(user.awayFunds >= 0 && user.chargeCount[0] >= 0 && user.hammerTime >= 0, "time takes nothing away");
    return 0;
}
