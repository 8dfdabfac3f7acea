#include "timeserver/TimeServer.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sys/resource.h>

namespace {

// Below it only root may listen. The kernel can be told to open more ports or fewer, and says where they begin; where
// it cannot be read, its own first open port stands.
int firstOpenPort() {
    constexpr int kKernelsOwnFirstOpenPort = 1024;
    std::ifstream setting("/proc/sys/net/ipv4/ip_unprivileged_port_start");
    int port = 0;
    return setting >> port ? port : kKernelsOwnFirstOpenPort;
}

// Each connection is an open file, and a shared server should not be held to the thousand or so that a shell's soft
// limit allows.
void allowAllTheOpenFilesPermitted() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

void serve(const std::string& bindAddress, int port) {
    allowAllTheOpenFilesPermitted();
    // Blocked before the server's thread exists, so that only this one receives them.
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
        if (const int firstOpen = firstOpenPort();
            error.code() == std::errc::permission_denied && port > 0 && port < firstOpen)
            std::cerr << "; a port below " << firstOpen << " needs root, or choose another with --port";
        std::cerr << '\n';
    } catch (const std::exception& error) {
        std::cerr << "bramblemoor-timeserver: " << error.what() << '\n';
    }
    return 1;
}
