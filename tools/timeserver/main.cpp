#include "timeserver/TimeServer.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

int main(int argc, char** argv) try {
    std::string bindAddress = "0.0.0.0";
    int port = 83;

    CLI::App options("Tells Bramblemoor the time, until it is interrupted.", "bramblemoor-timeserver");
    options.add_option("--bind", bindAddress, "The address to listen on")->capture_default_str();
    options.add_option("--port", port, "The port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    CLI11_PARSE(options, argc, argv);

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
    return 0;
} catch (const std::exception& error) {
    std::cerr << "bramblemoor-timeserver: " << error.what() << '\n';
    return 1;
}
