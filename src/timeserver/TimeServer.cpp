#include "timeserver/TimeServer.h"

#include <cerrno>
#include <chrono>
#include <fmt/chrono.h>
#include <map>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <string_view>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace timeserver {

namespace {

using Moment = std::chrono::steady_clock::time_point;
using namespace std::string_view_literals;

// A connection has as long as the game waits for the time to send its request and take the reply. One that is idle,
// trickles its request or does not read is then cut off, so such connections cannot pile up; while they wait they hold
// up no one, since no thread waits for any one of them.
constexpr std::chrono::seconds kPatience{10};

// Each connection holds this much for its request line and headers, which the game's fill a hundredth of. Past the most
// connections, or the system's limit of open files, new ones wait in the listening socket's queue until some are
// answered or cut off.
constexpr std::size_t kRequestMemory = 16 * 1024;
constexpr unsigned kMostConnections = 10000;
constexpr std::size_t kLargestBody = 1024;

// The socket's call leaves the reason in errno; an address that does not resolve leaves none.
[[noreturn]] void cannotListen(const std::string& host, int port, int reason) {
    const std::string what = fmt::format("the time server cannot listen on {} port {}", host, port);
    if (reason == 0)
        throw std::runtime_error(what);
    throw std::system_error(reason, std::system_category(), what);
}

// The first of the host's addresses that takes the port. An empty host is every address.
int listenOn(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    errno = 0;
    if (const int lookup =
            getaddrinfo(host.empty() ? nullptr : host.c_str(), std::to_string(port).c_str(), &hints, &found);
        lookup != 0)
        cannotListen(host, port, lookup == EAI_SYSTEM ? errno : 0);

    int reason = 0;
    for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
        const int listening = socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (listening < 0) {
            reason = errno;
            continue;
        }
        // Without it a restarted server would wait for the connections of the last one to time out. An IPv6 address
        // takes IPv4's too, where it can.
        const int on = 1;
        const int off = 0;
        setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (address->ai_family == AF_INET6)
            setsockopt(listening, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
        if (bind(listening, address->ai_addr, address->ai_addrlen) == 0 && listen(listening, SOMAXCONN) == 0) {
            freeaddrinfo(found);
            return listening;
        }
        reason = errno;
        close(listening);
    }
    freeaddrinfo(found);
    cannotListen(host, port, reason);
}

int portOf(int listening) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

// Every reply ends the connection, as the game makes a new one for each request. The library adds the length.
MHD_Result reply(MHD_Connection* connection, unsigned status, std::string_view body = {}, const char* type = nullptr) {
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    if (response == nullptr)
        return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    if (type != nullptr)
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, type);
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return queued;
}

} // namespace

// The library's daemon, driven by a loop of this room's own, which also cuts off the connections whose time is up.
struct TimeServer::Server {
    struct Waiting {
        std::uint64_t arrival = 0;
        Moment deadline;
        int socket = -1;
        bool cut = false;
        std::size_t bodySize = 0;
    };

    explicit Server(Clock clock) : clock(std::move(clock)), wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        if (wake < 0)
            throw std::system_error(errno, std::system_category(), "the time server cannot start");
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server() {
        if (daemon != nullptr)
            MHD_stop_daemon(daemon);
        close(wake);
    }

    // Hands the listening socket to the library, which closes it with the daemon.
    bool start(int listening) {
        daemon = MHD_start_daemon(MHD_USE_EPOLL | MHD_USE_SUPPRESS_DATE_NO_CLOCK, 0, nullptr, nullptr, &answer, this,
                                  MHD_OPTION_LISTEN_SOCKET, listening, MHD_OPTION_CONNECTION_TIMEOUT,
                                  static_cast<unsigned>(kPatience.count()), MHD_OPTION_CONNECTION_LIMIT,
                                  kMostConnections, MHD_OPTION_CONNECTION_MEMORY_LIMIT, kRequestMemory,
                                  MHD_OPTION_NOTIFY_CONNECTION, &note, this, MHD_OPTION_END);
        return daemon != nullptr;
    }

    void serve() {
        pollfd watched[] = {{MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd, POLLIN, 0},
                            {wake, POLLIN, 0}};
        while (true) {
            // The library stops taking connections at its limit, or at the system's, and takes them again only at the
            // start of the run after one that closed some, so that run follows at once.
            poll(watched, 2, closedSome ? 0 : millisecondsToWait());
            if (watched[1].revents != 0)
                return;
            closedSome = false;
            MHD_run(daemon);
            cutOffOverdue();
        }
    }

    void stop() const {
        const std::uint64_t once = 1;
        [[maybe_unused]] const ssize_t written = write(wake, &once, sizeof once);
    }

private:
    // Until the library has work, or the first connection's time is up.
    int millisecondsToWait() const {
        MHD_UNSIGNED_LONG_LONG libraries = 0;
        long long wait = MHD_get_timeout(daemon, &libraries) == MHD_YES ? static_cast<long long>(libraries) : -1;
        for (const auto& [arrival, waiting] : connections) {
            if (waiting.cut)
                continue;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(waiting.deadline - Moment::clock::now());
            const long long ours = std::max<long long>(left.count(), 0);
            wait = wait < 0 ? ours : std::min(wait, ours);
            break;
        }
        return static_cast<int>(std::min<long long>(wait, kPatience.count() * 1000));
    }

    // The library closes a connection that it finds shut, and then forgets it.
    void cutOffOverdue() {
        const Moment now = Moment::clock::now();
        for (auto& [arrival, waiting] : connections) {
            if (waiting.deadline > now)
                break;
            if (!waiting.cut)
                shutdown(waiting.socket, SHUT_RDWR);
            waiting.cut = true;
        }
    }

    // Connections arrive in the order of their deadlines.
    static void note(void* self, MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode change) {
        auto& server = *static_cast<Server*>(self);
        if (change == MHD_CONNECTION_NOTIFY_STARTED) {
            const std::uint64_t arrival = server.arrivals++;
            Waiting& waiting = server.connections[arrival];
            waiting.arrival = arrival;
            waiting.deadline = Moment::clock::now() + kPatience;
            waiting.socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
            *context = &waiting;
        } else if (change == MHD_CONNECTION_NOTIFY_CLOSED && *context != nullptr) {
            server.connections.erase(static_cast<Waiting*>(*context)->arrival);
            server.closedSome = true;
        }
    }

    // Called when the headers are in, for each piece of a body, and once the body is in. A body, which the time does
    // not need, is read and dropped, so that the reply is not lost to a reset for data left unread.
    static MHD_Result answer(void* self, MHD_Connection* connection, const char* url, const char* method,
                             const char* /*version*/, const char* /*body*/, std::size_t* bodySize, void** request) {
        if (url != "/time"sv || (method != "GET"sv && method != "HEAD"sv))
            return reply(connection, MHD_HTTP_NOT_FOUND);
        auto& waiting = *static_cast<Waiting*>(
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
        if (*request == nullptr) {
            *request = &waiting;
            return MHD_YES;
        }
        if (*bodySize > 0) {
            waiting.bodySize += *bodySize;
            *bodySize = 0;
            return waiting.bodySize > kLargestBody ? reply(connection, MHD_HTTP_CONTENT_TOO_LARGE) : MHD_YES;
        }
        try {
            const std::tm now = fmt::localtime(static_cast<std::time_t>(static_cast<Server*>(self)->clock()));
            return reply(connection, MHD_HTTP_OK, fmt::format(R"({{"error":0,"msg":"{:%Y-%m-%d %H:%M:%S}"}})", now),
                         "application/json");
        } catch (const std::exception&) {
            return reply(connection, MHD_HTTP_INTERNAL_SERVER_ERROR);
        }
    }

    Clock clock;
    const int wake; // Told when the server is to stop.
    MHD_Daemon* daemon = nullptr;
    std::uint64_t arrivals = 0;
    bool closedSome = false;
    std::map<std::uint64_t, Waiting> connections; // By arrival.
};

std::int64_t systemTime() {
    return std::time(nullptr);
}

TimeServer::TimeServer(Clock clock, std::string bindAddress, int port)
    : server(std::make_unique<Server>(std::move(clock))), host(std::move(bindAddress)), boundPort(port) {
    const int listening = listenOn(host, port);
    if (port == 0)
        boundPort = portOf(listening);
    // Should the library fail to start, the socket is left open, as the library may have closed it, and a second close
    // could close another thread's file.
    if (!server->start(listening))
        cannotListen(host, port, 0);
    // Connections wait in the socket's queue until the loop takes them, so none that comes first is lost.
    listener = std::thread([this] { server->serve(); });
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
