#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace timeserver {

// Seconds since 1970. It is called on the server's threads.
using Clock = std::function<std::int64_t()>;

std::int64_t systemTime();

// The game server. For as long as it exists it answers GET /time with {"error":0,"msg":"YYYY-MM-DD HH:MM:SS"}, in local
// time, on threads of its own.
class TimeServer {
public:
    // Port 0 takes a free one. Throws std::system_error with the reason when it cannot listen, and a plain
    // std::runtime_error when the reason is unknown.
    explicit TimeServer(Clock clock = systemTime, std::string bindAddress = "127.0.0.1", int port = 0);
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;
    ~TimeServer();

    int port() const { return boundPort; }

    // As the game's configuration wants it: "http://127.0.0.1:40123/".
    std::string address() const;

private:
    std::unique_ptr<httplib::Server> server;
    std::string host;
    int boundPort;
    std::thread listener;
};

} // namespace timeserver
