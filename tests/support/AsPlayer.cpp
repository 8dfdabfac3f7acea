/*
 * Forks a child that gives up root and runs the check, then carries the text back through a pipe.
 * The exit status tells the parent whether that text arrived whole.
 */
#include "support/AsPlayer.h"

#include <array>
#include <grp.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

namespace {

constexpr uid_t kNobody = 65534;

bool becomeAPlayer() {
    // The user id goes last, because without root the process could no longer change its groups.
    return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
                                ::setresuid(kNobody, kNobody, kNobody) == 0);
}

} // namespace

std::string asPlayer(const std::function<std::string()>& check) {
    std::array<int, 2> answer{};
    if (::pipe(answer.data()) != 0)
        return "cannot make a pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        std::string said;
        try {
            said = becomeAPlayer() ? check() : "cannot become the user nobody";
        } catch (const std::exception& failure) {
            said = std::string("it threw: ") + failure.what();
        }
        // A partial write counts as failure. `_exit` skips the exit handlers and buffered output
        // that the child inherited from the test process.
        const bool written = ::write(answer[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(answer[1]);
    std::string said;
    std::array<char, 256> chunk{};
    // Reading to the end before waiting matters: a child with more text than the pipe holds would
    // otherwise block for good.
    for (ssize_t count; (count = ::read(answer[0], chunk.data(), chunk.size())) > 0;)
        said.append(chunk.data(), static_cast<std::size_t>(count));
    ::close(answer[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child failed: " + said;
    return said;
}

} // namespace support
