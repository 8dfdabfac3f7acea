#include "engine/host/Device.h"
#include "state/AwayPay.h"
#include "state/DataManager.h"
#include "state/LocalTime.h"
#include "state/UserData.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace {

// In seconds since 1970; -1 without a ticket.
std::int64_t ticketEndOf(const SaveRecord& record) {
    return record.ticketExpireDate == 0 ? -1 : record.ticketExpireDate + kTicketTimeBase;
}

// Days run on from the end of the ticket, or from now when it has ended; bless waits while they last.
void addTicketDays(SaveRecord& record, int days, std::int64_t now) {
    const std::int64_t start = std::max(ticketEndOf(record), now);
    const std::int64_t end = string_to_time_t(add_expires_date(time_t_to_string(start), days)).value_or(start);
    record.ticketExpireDate = saturate(end - kTicketTimeBase);
    record.blessTime = 0;
    record.vipDays = saturatingAdd(std::max(record.vipDays, 0), days);
}

} // namespace

int UserData::getTicketExpireDate() const {
    return saturate(ticketEndOf(*this) - kTicketTimeBase);
}

std::int64_t UserData::serverNow() const {
    return serverTimeReceived ? lastServerTime + kServerTimeBase : device().now();
}

// A count from an unknown time would make the server's first reply pay for years.
void UserData::moveClockOn(float seconds) {
    if (lastServerTime > 0)
        lastServerTime = saturatingAdd(lastServerTime, saturate(seconds));
}

// A second claim in the second that the first waits is no first day.
VipGift UserData::claimVipDays(int days) {
    const bool isFirstDay = vipDays == 0 && vipDaysClaimed == 0;
    vipDaysClaimed = saturatingAdd(vipDaysClaimed, days);
    if (!isFirstDay)
        return {};
    return {.airPlanes = kVipAirPlanesPerDay, .hammerSeconds = kVipHammerHoursPerDay * kHour};
}

void UserData::addVIPTicketCount(int days) {
    addTicketDays(*this, days, vipClaimStart());
    vipActive = true;
}

// From the time that the claim's own request answered, or the time known when it has failed or not yet answered.
std::int64_t UserData::vipClaimStart() const {
    return vipClaimAnsweredAt.value_or(serverNow());
}

bool UserData::addClaimedDaysToTicket() {
    if (vipDaysClaimed <= 0)
        return false;
    addVIPTicketCount(std::exchange(vipDaysClaimed, 0));
    vipClaimAnsweredAt.reset();
    return true;
}

void UserData::addClaimedVipDays(SaveRecord& record) const {
    if (vipDaysClaimed > 0)
        addTicketDays(record, vipDaysClaimed, vipClaimStart());
}

void UserData::applyServerTime(std::int64_t now) {
    serverTimeReceived = true;
    checkSpecialCooltime(now);
    startDungeonCountdown(now);
    grantVipDailyGifts(now);
    if (battleScene)
        battleScene->awayRewardArrived();
}

void UserData::checkSpecialCooltime(std::int64_t now) {
    const int time = saturate(now - kServerTimeBase);

    // Charges and repairs go on even when the clock was put back; only the reward needs it to have gone forward.
    const auto elapsed = static_cast<float>(std::abs(std::int64_t{time} - lastServerTime));
    const float tenths = elapsed * 10;
    for (int item = 0; item < kChargesKeptWhileAway; ++item)
        chargeCount[item] = saturate(static_cast<float>(chargeCount[item]) + tenths);

    for (int slot = 0; slot < kDragonCount; ++slot) {
        DragonSlot& dragon = dragons[slot];
        if (dragon.repairTimer <= 0)
            continue;
        dragon.repairTimer = std::max(saturate(static_cast<float>(dragon.repairTimer) - tenths), 0);
        if (dragon.repairTimer == 0)
            dragon.hp = getAirPlaneHP(kFirstDragonFlyer + slot);
    }

    if (time > lastServerTime)
        accrueAwayReward(elapsed);
    lastServerTime = time;
}

void UserData::accrueAwayReward(float seconds) {
    // A reward that waits from an earlier run grows by this time away, and the time that it pays for already counts
    // against the cap. One too small to be offered gives way to the new one.
    if (!hasAwayReward())
        takeAwayReward();
    if (lastServerTime < 1 || dps == 0)
        return;

    accrueAwayPay(*this, seconds, DataManager::getInstance()->getStageInfo(stage, 1));
}

UserData::AwayReward UserData::takeAwayReward() {
    awaySeconds = 0;
    return {.funds = std::exchange(awayFunds, 0), .orbs = std::exchange(awayOrbs, 0)};
}

void UserData::grantVipDailyGifts(std::int64_t now) {
    const std::int64_t end = ticketEndOf(*this);
    if (end <= 0) {
        vipActive = false;
        vipDays = 0;
        return;
    }

    // Each day brings its gifts once it is over. A clock that was put back may show more days to come than the ticket
    // holds, and those must not become days held.
    const int daysLeft = std::min(now < end ? saturate((end - now) / kDay + 1) : 0, std::max(vipDays, 0));
    vipDaysGranted = vipDays > 0 ? vipDays - daysLeft : 0;
    if (vipDaysGranted > 0) {
        const std::int64_t days = vipDaysGranted;
        addAirPlaneCount(saturate(days * kVipAirPlanesPerDay));
        addHammerTime(saturate(days * kVipHammerHoursPerDay * kHour));
        vipDays = daysLeft;
        saveGame();
    }

    vipActive = now <= end;
    if (vipActive)
        setBlessTime(0);
    else
        vipDays = 0;
}

} // namespace game
