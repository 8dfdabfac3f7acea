/*
 * Runs the game with its HTTP client against servers in the same process, and checks what a reply,
 * or the lack of one, does to the user's data, the battle screen's counters and the error log. The
 * usual path is a server, then startGame, whose game asks for the time, then awaitReply, which
 * brings the outcome into the game. One helper holds a request open until it is destroyed, and
 * another looks up fixed replies by path. The game works through the fixture's client, so a game
 * is replaced before its client is destroyed.
 */
#include "StateTest.h"
#include "platform/CurlHttpClient.h"
#include "state/LocalTime.h"
#include "timeserver/TimeServer.h"

#include <cstring>
#include <fmt/core.h>
#include <future>
#include <map>
#include <microhttpd.h>
#include <netinet/in.h>

namespace game {
namespace {

using namespace std::chrono_literals;
using timeserver::TimeServer;

// The game, its real client and a real server, over the loopback interface.
class Network : public StateTest {
protected:
    ~Network() override { restartGame(); }

    void startGame(const std::string& server, platform::HttpLimits limits = {}) {
        // The previous game goes first, because emplace destroys the client that it was using. The
        // address is set before user() is called, so that the start's request goes to this server.
        restartGame();
        client.emplace(limits);
        restartGame(machine.host(*client));
        gameConfig().serverAddress = server;
        user().setBattleScene(&screen);
    }

    // An idle client has finished its transfers, and the frame after that lets the game take in
    // the outcome.
    void awaitReply() {
        client->waitUntilIdle();
        runFrames(1);
    }

    std::optional<platform::CurlHttpClient> client;
    ListeningScreen screen;
};

// A server that takes every request and answers none until it is let go.
struct HangingServer {
    // This runs before any member is destroyed, so a handler still waiting at the gate returns and
    // the server can shut down.
    ~HangingServer() { letGo.set_value(); }

    std::promise<void> asked;
    std::promise<void> letGo;
    TimeServer server{[this, gate = letGo.get_future().share()] {
        asked.set_value();
        gate.wait();
        return 0;
    }};
};

// A server on the loopback interface that gives each path its reply: a status, a body and where it leads, or a body
// that never ends.
struct Canned {
    unsigned status = MHD_HTTP_OK;
    std::string body;
    std::string type = "application/json";
    std::string location;
    bool isEndless = false;
};

class CannedServer {
public:
    explicit CannedServer(std::map<std::string, Canned, std::less<>> cannedReplies)
        : replies(std::move(cannedReplies)) {
        sockaddr_in loopback{};
        loopback.sin_family = AF_INET;
        loopback.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in the address is zero, so the system picks a free one, which address() asks of
        // the daemon. The daemon's thread may call answer from here on, so replies is already
        // filled.
        daemon = MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD, 0, nullptr, nullptr, &answer, this,
                                  MHD_OPTION_SOCK_ADDR, &loopback, MHD_OPTION_END);
    }
    CannedServer(const CannedServer&) = delete;
    CannedServer& operator=(const CannedServer&) = delete;
    ~CannedServer() { MHD_stop_daemon(daemon); }

    // Without the closing slash.
    std::string address() const {
        return "http://127.0.0.1:" + std::to_string(MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT)->port);
    }

private:
    static MHD_Result answer(void* self, MHD_Connection* connection, const char* url, const char*, const char*,
                             const char*, std::size_t*, void**) {
        const auto& replies = static_cast<const CannedServer*>(self)->replies;
        const auto found = replies.find(std::string_view(url));
        const Canned missing{.status = MHD_HTTP_NOT_FOUND};
        const Canned& canned = found == replies.end() ? missing : found->second;
        // A fixed body is copied, as the response can outlive this call. The endless one fills
        // each buffer it is offered and never reports an end.
        MHD_Response* response =
            canned.isEndless ? MHD_create_response_from_callback(
                                   MHD_SIZE_UNKNOWN, 4096,
                                   [](void*, std::uint64_t, char* buffer, std::size_t size) {
                                       std::memset(buffer, '[', size);
                                       return static_cast<ssize_t>(size);
                                   },
                                   nullptr, nullptr)
                             : MHD_create_response_from_buffer(
                                   canned.body.size(), const_cast<char*>(canned.body.data()), MHD_RESPMEM_MUST_COPY);
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, canned.type.c_str());
        if (!canned.location.empty())
            MHD_add_response_header(response, MHD_HTTP_HEADER_LOCATION, canned.location.c_str());
        const MHD_Result queued = MHD_queue_response(connection, canned.status, response);
        // The queue holds a reference of its own, so this gives up only the one held here.
        MHD_destroy_response(response);
        return queued;
    }

    std::map<std::string, Canned, std::less<>> replies;
    MHD_Daemon* daemon;
};

TEST_F(Network, TheTimeServersClockReachesTheGame) {
    const TimeServer server([] { return 1'800'000'000; });
    startGame(server.address());
    awaitReply();
    EXPECT_EQ(user().serverMsg, time_t_to_string(1'800'000'000));
    // The game counts from 1'473'000'000 in Unix time: 1'800'000'000 less that is 327'000'000.
    EXPECT_EQ(user().lastServerTime, 327'000'000);
    EXPECT_EQ(screen.arrivals, 1);

    user().HttpSend("unknown", {}, kReplyTimeForVip);
    awaitReply();
    EXPECT_EQ(screen.failures, 1);
    EXPECT_THAT(machine.log.errors, testing::IsEmpty());
}

TEST_F(Network, AServerThatIsDownIsAFailure) {
    // This server ends with the statement, so nothing of it listens at the address any more.
    const std::string goneServer = TimeServer().address();
    startGame(goneServer);
    awaitReply();
    EXPECT_EQ(screen.failures, 1);
}

// Each way that the start's request brings no time is told as it was, once, and without a password. The battle
// screen's notice is for a request that failed, not for a page that some network put in the place of the time.
TEST_F(Network, WhatTheServerDidInPlaceOfTellingTheTimeIsToldOnceWithWhatWaitsForIt) {
    // The long body is well-formed JSON of 2'020 bytes, so only its length is against it. The
    // refusing one holds a readable time beside its error, and that time must not be taken. The
    // redirect leads to a name that cannot resolve, so a client that followed it would report no
    // answer instead of 302.
    const CannedServer other({
        {"/moved/time", {.status = MHD_HTTP_FOUND, .location = "http://elsewhere.test/"}},
        {"/broken/time", {.status = MHD_HTTP_INTERNAL_SERVER_ERROR}},
        {"/long/time", {.body = R"({"error":0,"msg":")" + std::string(2000, ' ') + R"("})"}},
        {"/portal/time", {.body = "<html><body>Sign in to the station's network</body></html>", .type = "text/html"}},
        {"/refusing/time", {.body = R"({"error":3,"msg":"2026-01-01 12:00:00"})"}},
    });
    const std::string address = other.address().substr(std::string_view("http://").size());
    const std::string goneServer = TimeServer().address();

    const struct {
        std::string server;
        std::string shown;
        const char* what;
        // Two where requests fail: the start's own and the one that the loop sends.
        int notices;
    } cases[] = {
        {goneServer, goneServer, "does not answer", 2},
        {"http://" + address + "/moved/", "http://" + address + "/moved/", "answers 302", 2},
        {"http://me:secret@" + address + "/broken/", "http://me:***@" + address + "/broken/", "answers 500", 2},
        {"http://" + address + "/long/", "http://" + address + "/long/", "answers with more than the game reads", 2},
        {"http://" + address + "/portal/", "http://" + address + "/portal/", "answers without the time", 0},
        {"http://" + address + "/refusing/", "http://" + address + "/refusing/", "answers without the time", 0},
    };
    for (const auto& [server, shown, what, notices] : cases) {
        SCOPED_TRACE(server);
        startGame(server, {.bodyBytes = 1000});
        awaitReply();
        user().HttpSend(kTimeRequest, {}, kReplyTimeForVip);
        awaitReply();
        EXPECT_EQ(screen.failures, notices);
        EXPECT_FALSE(user().serverTimeReceived);
        EXPECT_THAT(std::exchange(machine.log.errors, {}),
                    testing::ElementsAre(fmt::format("the time server {} {}, so the away reward, VIP days and the "
                                                     "dungeon's hours wait for it",
                                                     shown, what)));
        // The screen outlives each game, so its count would run on into the next case.
        screen.failures = 0;
    }
}

// Were either to wait for the reply, this test would never end.
TEST_F(Network, AServerThatHangsHoldsUpNeitherFramesNorTheExit) {
    HangingServer hanging;
    startGame(hanging.server.address(), {.totalTime = 24h});
    // From here a reply is truly outstanding, and the limit of 24 hours keeps the client from
    // giving up first.
    hanging.asked.get_future().wait();
    runFrames(60);
    restartGame();
    client.reset();
    EXPECT_EQ(screen.failures + screen.arrivals, 0);
}

TEST_F(Network, AServerThatHangsIsGivenUpOn) {
    const HangingServer hanging;
    // Only this limit can end the wait, since the server answers no sooner than hanging is
    // destroyed, after awaitReply has returned.
    startGame(hanging.server.address(), {.totalTime = 100ms});
    awaitReply();
    EXPECT_EQ(screen.failures, 1);
}

TEST_F(Network, AnEndlessReplyIsCutOff) {
    const CannedServer babbler({{"/time", {.isEndless = true}}});
    // With 24 hours allowed, the default limit on the body's size has to end the transfer.
    startGame(babbler.address() + "/", {.totalTime = 24h});
    awaitReply();
    EXPECT_EQ(screen.failures, 1);
    EXPECT_FALSE(user().serverTimeReceived);
    EXPECT_THAT(machine.log.errors, testing::ElementsAre(testing::HasSubstr("answers with more than the game reads")));
}

} // namespace
} // namespace game
