#include "timeserver/TimeServer.h"

#include <chrono>
#include <fmt/chrono.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace timeserver {
namespace {

using namespace std::chrono_literals;
using Moment = std::chrono::steady_clock::time_point;

// As long as the game waits for the time. Each test gives up after it, or after a few times it, and so stops by itself.
constexpr auto kGameGivesUp = 10s;

constexpr std::string_view kGamesRequest = "GET /time? HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n";
constexpr std::string_view kHalfARequest = "GET /time? HTTP/1.1\r\nHost: 127.0";

// A client's end of a connection to the server on the loopback interface. It begins to connect at once and waits only
// when asked.
class Connection {
public:
    explicit Connection(const TimeServer& server) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // How the connection went shows when the socket is waited on.
        [[maybe_unused]] const int begun = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(socket); }

    bool send(std::string_view text, Moment deadline) const {
        while (!text.empty() && await(POLLOUT, deadline)) {
            const ssize_t sent = ::send(socket, text.data(), text.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno != EAGAIN)
                return false;
            text.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
        }
        return text.empty();
    }

    // Whatever comes until the server closes the connection; nothing if it does not close it by the deadline.
    std::optional<std::string> readToTheEnd(Moment deadline) const {
        std::string received;
        while (await(POLLIN, deadline)) {
            const std::optional<std::string> more = readSome();
            if (!more)
                return received;
            received += *more;
        }
        return std::nullopt;
    }

    // Whether the server has closed the connection, without waiting; what came before is dropped.
    bool closedByServer() const {
        while (const std::optional<std::string> more = readSome())
            if (more->empty())
                return false;
        return true;
    }

private:
    bool await(short events, Moment deadline) const {
        pollfd wanted{.fd = socket, .events = events, .revents = 0};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        return left.count() > 0 && poll(&wanted, 1, static_cast<int>(left.count())) == 1;
    }

    // Nothing when the connection has ended, and an empty text when nothing is there yet.
    std::optional<std::string> readSome() const {
        char buffer[4096];
        const ssize_t received = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (received < 0 && (errno == EAGAIN || errno == EINTR))
            return std::string();
        if (received <= 0)
            return std::nullopt;
        return std::string(buffer, static_cast<std::size_t>(received));
    }

    const int socket;
};

// The status line, the headers by name, and the body.
struct Reply {
    std::string status;
    std::map<std::string, std::string> headers;
    std::string body;

    bool operator==(const Reply&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reply& reply) {
    out << reply.status;
    for (const auto& [name, value] : reply.headers)
        out << " | " << name << ": " << value;
    return out << " | " << reply.body;
}

// Nothing unless it is a whole reply.
std::optional<Reply> parse(const std::optional<std::string>& text) {
    const std::size_t headEnd = text ? text->find("\r\n\r\n") : std::string::npos;
    if (headEnd == std::string::npos)
        return std::nullopt;
    Reply reply{.status = {}, .headers = {}, .body = text->substr(headEnd + 4)};
    std::istringstream head(text->substr(0, headEnd + 2));
    std::getline(head, reply.status, '\r');
    for (std::string line; head.ignore(1, '\n') && std::getline(head, line, '\r') && !line.empty();) {
        const std::size_t colon = line.find(": ");
        reply.headers[line.substr(0, colon)] = colon == std::string::npos ? "" : line.substr(colon + 2);
    }
    return reply;
}

std::optional<Reply> ask(const TimeServer& server, std::string_view request) {
    const Moment deadline = std::chrono::steady_clock::now() + kGameGivesUp;
    const Connection asking(server);
    if (!asking.send(request, deadline))
        return std::nullopt;
    return parse(asking.readToTheEnd(deadline));
}

Reply timeReply(std::int64_t seconds) {
    return {.status = "HTTP/1.1 200 OK",
            .headers = {{"Connection", "close"}, {"Content-Length", "39"}, {"Content-Type", "application/json"}},
            .body = fmt::format(R"({{"error":0,"msg":"{:%Y-%m-%d %H:%M:%S}"}})",
                                fmt::localtime(static_cast<std::time_t>(seconds)))};
}

TEST(TimeServer, TellsTheTimeAsTheGameAsksForIt) {
    const TimeServer server([] { return 1'800'000'000; });
    EXPECT_EQ(ask(server, kGamesRequest), timeReply(1'800'000'000));
}

TEST(TimeServer, AnswersOnlyTheTime) {
    const TimeServer server;
    const Reply notFound{
        .status = "HTTP/1.1 404 Not Found", .headers = {{"Connection", "close"}, {"Content-Length", "0"}}, .body = {}};
    EXPECT_EQ(ask(server, "GET /date HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"), notFound);
    EXPECT_EQ(ask(server, "POST /time HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}"), notFound);
}

// A server with a thread for each connection in hand would answer only when the threads had waited out those before it.
TEST(TimeServer, AnswersWhileTwoHundredConnectionsHangHalfway) {
    const TimeServer server([] { return 1'800'000'000; });
    const Moment deadline = std::chrono::steady_clock::now() + kGameGivesUp;
    std::vector<std::unique_ptr<Connection>> hanging;
    for (int i = 0; i < 200; ++i) {
        hanging.push_back(std::make_unique<Connection>(server));
        ASSERT_TRUE(hanging.back()->send(kHalfARequest, deadline)) << "connection " << i;
    }
    EXPECT_EQ(ask(server, kGamesRequest), timeReply(1'800'000'000));
}

// A connection that says nothing, one that stops halfway and one that says a byte every half second are each cut off,
// so that they cannot pile up.
TEST(TimeServer, CutsOffThoseWhoDoNotFinishTheirRequest) {
    const TimeServer server;
    const Moment deadline = std::chrono::steady_clock::now() + 3 * kGameGivesUp;
    const Connection silent(server);
    const Connection halfway(server);
    const Connection trickling(server);
    ASSERT_TRUE(halfway.send(kHalfARequest, deadline));
    ASSERT_TRUE(trickling.send("GET /time? HTTP/1.1\r\nX-Slow: ", deadline));
    while (!(silent.closedByServer() && halfway.closedByServer() && trickling.closedByServer()) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(500ms);
        if (!trickling.closedByServer())
            trickling.send("a", deadline);
    }
    EXPECT_TRUE(silent.closedByServer());
    EXPECT_TRUE(halfway.closedByServer());
    EXPECT_TRUE(trickling.closedByServer());
}

TEST(TimeServer, RefusesAPortThatIsTakenAndSaysWhy) {
    const TimeServer first;
    try {
        const TimeServer second(systemTime, "127.0.0.1", first.port());
        FAIL() << "a second server listens on " << second.address();
    } catch (const std::system_error& refusal) {
        EXPECT_EQ(refusal.code(), std::errc::address_in_use);
        EXPECT_EQ(
            refusal.what(),
            fmt::format("the time server cannot listen on 127.0.0.1 port {}: Address already in use", first.port()));
    }
}

} // namespace
} // namespace timeserver
