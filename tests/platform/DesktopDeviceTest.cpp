#include "platform/DesktopDevice.h"
#include "platform/DesktopFiles.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace platform {
namespace {

// Makes a folder of its own the whole PATH while it lives, so that no browser is found but a stand-in for the desktop's
// opener that may be written there.
class OpenerFolder {
public:
    OpenerFolder() : oldPath(std::getenv("PATH")) { ::setenv("PATH", folder.path().c_str(), 1); }
    OpenerFolder(const OpenerFolder&) = delete;
    OpenerFolder& operator=(const OpenerFolder&) = delete;
    ~OpenerFolder() { ::setenv("PATH", oldPath.c_str(), 1); }

    // An opener that records the address that it was given, complains at length on both its outputs as one that finds
    // no browser does, and ends with this status.
    void writeOpener(int status) const {
        const std::filesystem::path opener = folder.path() / "xdg-open";
        std::ofstream(opener) << fmt::format(R"(#!/bin/sh
printf %s "$1" >"{}"
line=0
while [ $line -lt 17 ]; do
    line=$((line + 1))
    echo "no browser $line"
    echo "no method $line" >&2
done
exit {}
)",
                                             givenPath().string(), status);
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }

    std::filesystem::path givenPath() const { return folder.path() / "given"; }
    std::string given() const {
        std::ifstream file(givenPath());
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    TemporaryFolder folder;
    std::string oldPath;
};

// All that the game and what it started wrote on standard output and error while it opened the address. The pipe
// ends only when the last process that holds it has ended, so nothing that the opener says later is missed.
std::string outputOfOpening(std::string_view url) {
    std::array<int, 2> pipe{};
    EXPECT_EQ(::pipe2(pipe.data(), O_CLOEXEC), 0);
    const std::array<int, 2> outputs{STDOUT_FILENO, STDERR_FILENO};
    std::array<int, 2> kept{};
    std::fflush(nullptr);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        kept.at(i) = ::dup(outputs.at(i));
        ::dup2(pipe[1], outputs.at(i));
    }
    ::close(pipe[1]);
    DesktopDevice().openUrl(url);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        ::dup2(kept.at(i), outputs.at(i));
        ::close(kept.at(i));
    }

    std::string said;
    std::array<char, 256> chunk{};
    for (ssize_t length = 0; (length = ::read(pipe[0], chunk.data(), chunk.size())) > 0;)
        said.append(chunk.data(), static_cast<std::size_t>(length));
    ::close(pipe[0]);
    return said;
}

TEST(DesktopDevice, AnAddressThatNoBrowserOpensIsToldInOneLineOfTheGamesOwn) {
    const std::string url = "https://example.org/more?games=1&from='$(title)'";
    const std::string told = fmt::format("bramblemoor: no browser could open {}\n", url);
    const struct {
        const char* opener;
        int status; // Of the opener; none is found for a negative one.
        std::string said;
    } cases[] = {
        {"finds no browser", 3, told},
        {"fails to open", 4, told},
        {"opens it", 0, ""},
        {"is missing", -1, told},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.opener);
        const OpenerFolder folder;
        if (each.status >= 0)
            folder.writeOpener(each.status);
        EXPECT_EQ(outputOfOpening(url), each.said);
        EXPECT_EQ(folder.given(), each.status >= 0 ? url : "");
    }
}

} // namespace
} // namespace platform
