#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace timeserver {

// Seconds since 1970. It is called on the server's thread, and the server answers no one else while it runs.
using Clock = std::function<std::int64_t()>;

std::int64_t systemTime();

// The game server. For as long as it exists it answers GET /time with {"error":0,"msg":"YYYY-MM-DD HH:MM:SS"}, in local
// time, on a thread of its own that waits on every connection at once. A connection that has not been answered within
// ten seconds, as long as the game waits, because it says nothing, says it too slowly or does not take the reply, is
// cut off.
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
    struct Server;
    std::unique_ptr<Server> server;
    std::string host;
    int boundPort;
    std::thread listener;
};

} // namespace timeserver
