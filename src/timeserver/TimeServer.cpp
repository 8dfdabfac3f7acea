#include "timeserver/TimeServer.h"

#include <atomic>
#include <cerrno>
#include <fmt/chrono.h>
#include <httplib.h>
#include <system_error>

namespace timeserver {

namespace {

constexpr std::size_t kWorkers = 4;
constexpr std::size_t kLargestBody = 1024;

// Stopping waits for the connections in hand, so a client that says nothing is not waited for long.
constexpr int kPatienceSeconds = 1;

void configure(httplib::Server& server) {
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(kPatienceSeconds);
    server.set_read_timeout(kPatienceSeconds);
    server.set_write_timeout(kPatienceSeconds);
    server.set_payload_max_length(kLargestBody);

    // The library's default would let a second server share a port that is taken.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

// The socket's call leaves the reason in errno; an address that does not resolve leaves none.
[[noreturn]] void cannotListen(const std::string& host, int port, int reason) {
    const std::string what = fmt::format("the time server cannot listen on {} port {}", host, port);
    if (reason == 0)
        throw std::runtime_error(what);
    throw std::system_error(reason, std::system_category(), what);
}

} // namespace

std::int64_t systemTime() {
    return std::time(nullptr);
}

TimeServer::TimeServer(Clock clock, std::string bindAddress, int port)
    : server(std::make_unique<httplib::Server>()), host(std::move(bindAddress)), boundPort(port) {
    configure(*server);
    server->Get("/time", [clock = std::move(clock)](const httplib::Request&, httplib::Response& response) {
        const std::tm now = fmt::localtime(static_cast<std::time_t>(clock()));
        response.set_content(fmt::format(R"({{"error":0,"msg":"{:%Y-%m-%d %H:%M:%S}"}})", now), "application/json");
    });

    errno = 0;
    if (port == 0)
        boundPort = server->bind_to_any_port(host);
    if (port == 0 ? boundPort < 0 : !server->bind_to_port(host, port))
        cannotListen(host, port, errno);

    // A stop that came before the listening began would be lost.
    const auto ended = std::make_shared<std::atomic_bool>(false);
    listener = std::thread([this, ended] {
        server->listen_after_bind();
        *ended = true;
    });
    while (!server->is_running() && !*ended)
        std::this_thread::yield();
}

TimeServer::~TimeServer() {
    server->stop();
    listener.join();
}

std::string TimeServer::address() const {
    const bool isIpv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}/", isIpv6 ? "[" + host + "]" : host, boundPort);
}

} // namespace timeserver
