#include "StateTest.h"
#include "engine/core/KeyValueStore.h"
#include "state/LocalTime.h"

#include <climits>
#include <filesystem>

namespace game {
namespace {

class ServerTime : public StateTest {
protected:
    ServerTime() { user(); }

    // No country changes its clocks within a week of this.
    const std::int64_t noon = string_to_time_t("2026-06-15 12:00:00").value();

    void replyAt(std::int64_t time) { replyAt(time_t_to_string(time)); }
    void replyAt(const std::string& time) {
        user().HttpSend(kTimeRequest, {}, kReplyTimeAtLoad);
        answerTime(time);
    }

    void returnAfter(int seconds) {
        user().lastServerTime = static_cast<int>(noon - seconds - kServerTimeBase);
        replyAt(noon);
    }

    static void claim(int days) {
        user().claimVipDays(days);
        ASSERT_TRUE(user().addClaimedDaysToTicket());
    }

    static void endTicketAt(std::int64_t time) { user().setTicketExpireDate(static_cast<int>(time - kTicketTimeBase)); }
    static std::int64_t ticketEnd() { return user().getTicketExpireDate() + kTicketTimeBase; }
};

TEST_F(ServerTime, RequestsAreSpeltAsTheServerExpects) {
    EXPECT_EQ(network.requests.at(0).url, "http://server.test:83/time?");
    gameConfig().serverAddress = "http://no.slash";
    user().HttpSend("ask", {"a b&\xEA", "Az09@\\-./_:"}, 0);
    EXPECT_EQ(network.requests.at(1).url, "http://no.slash/ask?name0=a%20b%26%ea&name1=Az09@\\-./_:");
}

TEST_F(ServerTime, RubbishIsIgnoredInSilence) {
    ListeningScreen screen;
    user().setBattleScene(&screen);
    for (const char* body : {"", "<html>", "[]", "{}", R"({"msg":7})", R"({"error":1,"msg":"2026-06-15 12:00:00"})",
                             R"({"error":"0","msg":"2026-06-15 12:00:00"})", R"({"msg":"2026-02-29 12:00:00"})",
                             R"({"msg":"2026-06-15 24:00:00"})", R"({"msg":"2026-06-15 12:00:00Z"})",
                             R"({"msg":"2026-06-15 -1:00:00"})", R"({"msg":"2090-01-01 00:00:00"})"}) {
        user().handleReply({200, body}, kReplyTimeAtLoad);
        user().handleReply({200, body}, kReplyTimeForVip);
        EXPECT_EQ(user().serverMsg, "") << body;
    }
    EXPECT_FALSE(user().serverTimeReceived);
    EXPECT_EQ(screen.failures + screen.arrivals, 0);

    answer({200, R"({"msg":"2050-01-01 00:00:00"})"});
    EXPECT_GT(user().lastServerTime, 1'000'000'000);
    EXPECT_EQ(screen.arrivals, 1);
}

TEST_F(ServerTime, AFailureIsShownOnlyOnAScreenThatStillExists) {
    {
        ListeningScreen screen;
        user().setBattleScene(&screen);
        answer({500, R"({"msg":"2026-06-15 12:00:00"})"});
        EXPECT_EQ(screen.failures, 1);
    }
    EXPECT_EQ(user().getBattleScene(), nullptr);
    user().handleReply({}, kReplyTimeAtLoad);
    EXPECT_FALSE(user().serverTimeReceived);
}

TEST_F(ServerTime, AFirstStartFillsTheChargesAndPaysNothing) {
    user().dps = 100;
    replyAt(noon);
    EXPECT_EQ(user().chargeCount[8], INT_MAX);
    EXPECT_EQ(user().chargeCount[9], 0);
    EXPECT_EQ(user().awayFunds, 0);
    EXPECT_EQ(user().lastServerTime, noon - kServerTimeBase);
}

TEST_F(ServerTime, TheAwayRewardFollowsTimeAndStrength) {
    data().stageTable = {{"2_01", {.hp = 50, .rewardFunds = 100, .rewardOrbs = 3}}};
    const struct {
        int stage, dps, seconds;
        double kills;
    } cases[] = {
        {2, 100, kHour, 120}, {2, 100, 72 * kHour, kTwoDaysOfKills},
        {2, 25, kHour, 60},   {1001, 100, kHour, 120},
        {2, 0, kHour, 0},     {3, 0, kHour, 0},
        {2, 100, -kHour, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        user().resetData();
        user().stage = each.stage;
        user().dps = each.dps;
        returnAfter(each.seconds);
        EXPECT_EQ(user().awayFunds, each.kills * 100);
        EXPECT_EQ(user().awayOrbs, each.kills * 3 * 4);
        EXPECT_EQ(user().chargeCount[0], std::abs(each.seconds) * 10);
    }
}

// The reward is offered on the battle screen, and a quit before it is taken must not lose it, nor let it grow past the
// two days that it may pay for.
TEST_F(ServerTime, AnAwayRewardNotTakenWaitsForTheNextStartWithinItsTwoDays) {
    const struct {
        int secondsAway;
        double kills; // In all, at 100 war funds and 3 orbs each.
        int secondsPaidFor;
        bool taken;
    } starts[] = {
        {kHour, 120, kHour, false},
        {2 * kHour, 360, 3 * kHour, false},
        {50 * kHour, kTwoDaysOfKills, 48 * kHour, false},
        {kHour, kTwoDaysOfKills, 48 * kHour, true},
        {kHour, 120, kHour, false}, // What was taken is not paid again.
        {-kHour, 120, kHour, false},
    };
    for (const auto& each : starts) {
        SCOPED_TRACE(&each - starts);
        saveAndRestart();
        data().stageTable = {{"2_01", {.hp = 50, .rewardFunds = 100, .rewardOrbs = 3}}};
        user().stage = 2;
        user().dps = 100;
        returnAfter(each.secondsAway);
        EXPECT_EQ(user().awayFunds, each.kills * 100);
        EXPECT_EQ(user().awayOrbs, each.kills * 3 * 4);
        EXPECT_EQ(user().awaySeconds, each.secondsPaidFor);
        if (each.taken) {
            EXPECT_EQ(user().takeAwayReward().funds, each.kills * 100);
            EXPECT_EQ(user().awayFunds + user().awayOrbs + user().awaySeconds, 0);
        }
    }

    // One too small to be offered gives way to the next.
    user().awayFunds = kSmallestAwayReward;
    user().awaySeconds = 47 * kHour;
    saveAndRestart();
    data().stageTable = {{"2_01", {.hp = 50, .rewardFunds = 100, .rewardOrbs = 3}}};
    returnAfter(2 * kHour);
    EXPECT_EQ(user().awayFunds, 240 * 100);
    EXPECT_EQ(user().awaySeconds, 2 * kHour);

    // A rebirth keeps it, as it keeps the purse.
    user().rebirthToResetGame();
    saveAndRestart();
    EXPECT_EQ(user().awayFunds, 240 * 100);
    EXPECT_EQ(user().awaySeconds, 2 * kHour);
}

// A save refuses more waiting than two days pay at the best first wave of the table, so that must be what the table
// holds, and what play reaches, in stretches that each round on their own, must load.
TEST_F(ServerTime, TwoDaysAwayAtTheBestFirstWaveLoadAgain) {
    int bestStage = 1;
    int mostOrbs = 0;
    for (int stage = 1; stage < kStagesPerCycle; ++stage) {
        if (data().getStageInfo(stage, 1).rewardFunds > data().getStageInfo(bestStage, 1).rewardFunds)
            bestStage = stage;
        mostOrbs = std::max(mostOrbs, data().getStageInfo(stage, 1).rewardOrbs);
    }
    EXPECT_EQ(data().getStageInfo(bestStage, 1).rewardFunds, kMostFirstWaveFunds);
    EXPECT_EQ(mostOrbs, kMostFirstWaveOrbs);
    EXPECT_EQ(data().getStageInfo(bestStage, 1).rewardOrbs, kMostFirstWaveOrbs);

    user().stage = user().bestStage = bestStage;
    user().dps = INT_MAX;
    std::int64_t now = noon;
    user().lastServerTime = static_cast<int>(now - kServerTimeBase);
    // Stretches of these lengths round up, to 0.64 war funds more than two days pay exactly.
    for (int stretch = 1; user().awaySeconds < kMostAwaySeconds; stretch = stretch * 7 % 3607 + 1) {
        now += stretch;
        replyAt(now);
    }
    const SaveRecord reached = record();
    EXPECT_NEAR(reached.awayFunds, kBestAwayFundsPerKill * kTwoDaysOfKills, 1);
    EXPECT_NEAR(reached.awayOrbs, kBestAwayOrbsPerKill * kTwoDaysOfKills, 1);
    saveAndRestart();
    EXPECT_EQ(record(), reached);
}

TEST_F(ServerTime, DragonsAreRepairedWhileAway) {
    user().dragons = {{{1, 0, 599}, {1, 0, 600}, {1, 0, 601}}};
    returnAfter(60);
    EXPECT_EQ(user().dragons[0], (DragonSlot{1, 540'000, 0}));
    EXPECT_EQ(user().dragons[1], (DragonSlot{1, 2'060'000, 0}));
    EXPECT_EQ(user().dragons[2], (DragonSlot{1, 0, 1}));

    user().dragons[0].hp = 7;
    returnAfter(60);
    EXPECT_EQ(user().dragons[0].hp, 7) << "a wounded dragon is not under repair";
}

// An opening is the player's until its fee is paid, so every start in the twenty minutes after its hour finds it.
TEST_F(ServerTime, EachStartInTheTwentyMinutesAfterAnOpeningFindsItUntilItsFeeIsPaid) {
    struct Start {
        const char* time;
        int countdown;
        bool paysTheFee = false;
    };
    const Start starts[] = {
        {"04:10:30", 2970}, {"05:05:00", 0}, {"05:15:00", 0, true}, {"05:19:59", 9601},
        {"08:20:00", 9600}, {"11:19:59", 0}, {"23:00:00", 0},       {"01:59:59", 1},
    };
    for (const Start& start : starts) {
        saveAndRestart();
        answerTime(std::string("2026-06-15 ") + start.time);
        EXPECT_EQ(user().getDungeonCountdown(), start.countdown) << start.time;
        if (!start.paysTheFee)
            continue;
        user().crystal = user().getDungeonCost();
        user().tickDungeonDoor(true);
        ASSERT_TRUE(user().isDungeonDoorOpen());
        ASSERT_TRUE(user().enterDungeon());
        EXPECT_FALSE(user().isDungeonDoorOpen());
    }
}

TEST_F(ServerTime, TheVeryFirstStartOnlyNotesTheHour) {
    answerTime("2026-06-15 02:05:00");
    EXPECT_EQ(user().getDungeonCountdown(), 10500);
    EXPECT_EQ(settings().getInt("dungeonOpenSec", 0), 3);
}

TEST_F(ServerTime, EachVipDayThatHasPassedBringsItsGiftsOnce) {
    const struct {
        int endsIn, days, granted, left;
        bool active;
    } cases[] = {
        {kDay * 5 / 2, 5, 2, 3, true},
        {kDay * 5 / 2, 3, 0, 3, true},
        {-1, 4, 4, 0, false},
        {0, 1, 1, 0, true},
        {-kDay, 0, 0, 0, false},
        // A clock put back, or a last day of 25 hours when the clocks go back, shows more days left than are held.
        {kDay * 2000, 3, 0, 3, true},
        {kDay + kHour, 1, 0, 1, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        user().resetData();
        user().vipDays = each.days;
        user().blessTime = 30;
        endTicketAt(noon + each.endsIn);
        saveAndRestart();
        replyAt(noon);
        EXPECT_EQ(user().vipDaysGranted, each.granted);
        EXPECT_EQ(user().vipActive, each.active);
        EXPECT_EQ(user().blessTime, each.active ? 0 : 30);

        restartGame();
        replyAt(noon);
        EXPECT_EQ(user().vipDaysGranted, 0);
        EXPECT_EQ(user().vipDays, each.left);
        EXPECT_EQ(user().airPlaneCount, 30 * each.granted);
        EXPECT_EQ(user().hammerTime, 6 * kHour * each.granted);
    }
}

TEST_F(ServerTime, ClaimedVipDaysCountFromNowOrFromTheEndOfTheTicket) {
    EXPECT_EQ(ticketEnd(), -1);
    machine.device.startTime = noon - 5 * kDay;
    user().vipDays = -2;
    claim(1);
    EXPECT_EQ(ticketEnd(), noon - 4 * kDay) << "the device's clock serves until the server has spoken";

    user().setTicketExpireDate(0);
    user().vipDays = 0;
    replyAt(noon);
    claim(3);
    EXPECT_EQ(ticketEnd(), noon + 3 * kDay);
    claim(2);
    EXPECT_EQ(ticketEnd(), noon + 5 * kDay);
    EXPECT_EQ(user().vipDays, 5);
    EXPECT_TRUE(user().vipActive);
}

// A claim counts from the time that its own request answered with, and otherwise from the server's time as the battle
// has moved it on, or the device's before any reply; a save in the second that the ticket waits counts the same. Its
// reply moves no clock, so the next start pays for the time that has really passed.
TEST_F(ServerTime, ClaimedVipDaysCountFromTheirOwnReply) {
    const std::int64_t sixYearsBack = noon - 6 * 365 * kDay;
    struct Case {
        const char* name;
        bool loadAnswered;
        int status;
        std::int64_t answeredAt;
        std::int64_t counted;
    };
    const Case cases[] = {
        {"the start was not answered, the claim is", false, 200, noon + 5 * kMinute, noon + 5 * kMinute},
        {"the start was, the claim reads a week back", true, 200, noon - 7 * kDay, noon - 7 * kDay},
        {"neither was answered", false, 500, 0, sixYearsBack + 2 * kHour},
        {"the start was, the claim was not", true, 500, 0, noon + 2 * kHour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(savePath());
        restartGame();
        machine.device.startTime = sixYearsBack;
        user();
        if (c.loadAnswered)
            answerTime(time_t_to_string(noon));
        else
            answer({500, ""});
        user().moveClockOn(2 * kHour);
        machine.device.startTime += 2 * kHour;
        user().dps = 100;
        const int clock = user().lastServerTime;

        user().claimVipDays(1);
        user().HttpSend(kTimeRequest, {}, kReplyTimeForVip);
        answer({c.status, c.status == 200 ? R"({"msg":")" + time_t_to_string(c.answeredAt) + R"("})" : ""});
        EXPECT_EQ(user().recordToSave().ticketExpireDate + kTicketTimeBase, c.counted + kDay);
        ASSERT_TRUE(user().addClaimedDaysToTicket());
        EXPECT_EQ(ticketEnd(), c.counted + kDay);
        EXPECT_EQ(user().lastServerTime, clock) << "the claim's reply moves no clock";

        const std::int64_t nextStart = noon + 2 * kHour + 2 * kMinute;
        saveAndRestart();
        answerTime(time_t_to_string(nextStart));
        EXPECT_EQ(user().vipActive, c.counted + kDay > nextStart);
        if (c.loadAnswered) {
            EXPECT_EQ(user().awaySeconds, 2 * kMinute);
        }
    }
}

TEST_F(ServerTime, TheFirstVipDayBringsItsGiftAtTheClaimOnce) {
    const VipGift firstDay{.airPlanes = 30, .hammerSeconds = 6 * kHour};
    const auto gifts = [](const VipGift& gift) { return std::pair{gift.airPlanes, gift.hammerSeconds}; };
    EXPECT_EQ(gifts(user().claimVipDays(2)), gifts(firstDay));
    EXPECT_EQ(gifts(user().claimVipDays(1)), gifts({})) << "a second claim in the second that the first waits";
    ASSERT_TRUE(user().addClaimedDaysToTicket());
    EXPECT_EQ(user().vipDays, 3);
    EXPECT_EQ(gifts(user().claimVipDays(1)), gifts({})) << "days are still held";
    ASSERT_TRUE(user().addClaimedDaysToTicket());
    user().vipDays = 0;
    EXPECT_EQ(gifts(user().claimVipDays(1)), gifts(firstDay));
}

TEST(LocalTimeDeathTest, DaysAreCalendarDaysInTheLocalZone) {
    const auto inCentralEurope = [] {
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        std::cerr << add_expires_date("2026-03-28 12:00:00", 4) << ' ' << *string_to_time_t("2026-07-01 02:00:00");
        std::_Exit(0);
    };
    EXPECT_EXIT(inCentralEurope(), testing::ExitedWithCode(0), "2026-04-01 12:00:00 1782864000");
}

} // namespace
} // namespace game
