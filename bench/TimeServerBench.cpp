#include "timeserver/TimeServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kIdleConnections = 1000;
// As long as the game waits for the time.
constexpr auto kGameGivesUp = std::chrono::seconds(10);

// A connection to the server on the loopback interface that is begun and not waited for. It is cut off when it goes,
// so that a thousand of them leave no ports waiting behind them.
class Connection {
public:
    explicit Connection(int port) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<std::uint16_t>(port));
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // How the connection went shows when the socket is waited on.
        [[maybe_unused]] const int begun = connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        const linger cutOff{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &cutOff, sizeof cutOff);
        close(socket);
    }

    // Waits for what is asked of the socket, until the deadline.
    bool await(short events, Clock::time_point deadline) const {
        pollfd wanted{.fd = socket, .events = events, .revents = 0};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        return left > 0 && poll(&wanted, 1, static_cast<int>(left)) == 1;
    }

    const int socket;
};

// Asks the time as the game does, and reads the reply to its end. Returns the seconds it took, or nothing if the
// server did not answer in time.
std::optional<double> askTheTime(int port) {
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + kGameGivesUp;
    const Connection asking(port);
    constexpr std::string_view kRequest = "GET /time? HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n";
    if (!asking.await(POLLOUT, deadline) ||
        send(asking.socket, kRequest.data(), kRequest.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(kRequest.size()))
        return std::nullopt;
    std::string reply;
    char buffer[4096];
    while (asking.await(POLLIN, deadline)) {
        const ssize_t received = recv(asking.socket, buffer, sizeof buffer, 0);
        if (received < 0 && errno == EAGAIN)
            continue;
        if (received <= 0)
            return reply.starts_with("HTTP/1.1 200 OK\r\n")
                       ? std::optional(std::chrono::duration<double>(Clock::now() - start).count())
                       : std::nullopt;
        reply.append(buffer, static_cast<std::size_t>(received));
    }
    return std::nullopt;
}

// The server and this program each hold an end of every connection.
bool allowOpenFiles(rlim_t wanted) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur >= wanted)
        return true;
    files.rlim_cur = std::min(files.rlim_max, wanted);
    return setrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur == wanted;
}

// One request to a server that holds no other connection, and one that comes after a thousand connections that have
// said nothing. Each iteration has a new server, which first answers one request that is not counted.
void askingTheTime(benchmark::State& state) {
    if (!allowOpenFiles(2 * kIdleConnections + 100)) {
        state.SkipWithError("too few open files are allowed");
        return;
    }
    double idle = 0;
    double behind = 0;
    double slowestBehind = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const timeserver::TimeServer server;
        const std::optional<double> first = askTheTime(server.port());
        const std::optional<double> alone = askTheTime(server.port());
        std::vector<std::unique_ptr<Connection>> silent;
        silent.reserve(kIdleConnections);
        for (int i = 0; i < kIdleConnections; ++i)
            silent.push_back(std::make_unique<Connection>(server.port()));
        const std::optional<double> crowded = askTheTime(server.port());
        if (!first || !alone || !crowded) {
            state.SkipWithError("the time was not told within 10 s");
            return;
        }
        idle += *alone;
        behind += *crowded;
        slowestBehind = std::max(slowestBehind, *crowded);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["idleMs"] = idle * 1e3 / iterations;
    state.counters["behind1000Ms"] = behind * 1e3 / iterations;
    state.counters["slowestBehind1000Ms"] = slowestBehind * 1e3;
    state.counters["vsIdle"] = behind / idle;
}

BENCHMARK(askingTheTime)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
