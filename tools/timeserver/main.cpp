#include "timeserver/TimeServer.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

namespace {

// Below it, Linux lets only root listen, unless it is told otherwise.
constexpr int kFirstOpenPort = 1024;

void serve(const std::string& bindAddress, int port) {
    // Blocked before the server's threads exist, so that only this one receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const timeserver::TimeServer server(timeserver::systemTime, bindAddress, port);
    std::cout << "Listening at " << server.address() << '\n' << std::flush;

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    std::string bindAddress = "0.0.0.0";
    int port = 83;

    CLI::App options("Tells Bramblemoor the time, until it is interrupted.", "bramblemoor-timeserver");
    options.add_option("--bind", bindAddress, "The address to listen on")->capture_default_str();
    options.add_option("--port", port, "The port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    try {
        serve(bindAddress, port);
        return 0;
    } catch (const std::system_error& error) {
        std::cerr << "bramblemoor-timeserver: " << error.what();
        if (error.code() == std::errc::permission_denied && port > 0 && port < kFirstOpenPort)
            std::cerr << "; a port below " << kFirstOpenPort << " needs root, or choose another with --port";
        std::cerr << '\n';
    } catch (const std::exception& error) {
        std::cerr << "bramblemoor-timeserver: " << error.what() << '\n';
    }
    return 1;
}
