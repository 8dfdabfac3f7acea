/*
 * Points standard error at /dev/null and later back at a saved duplicate. If no duplicate can be
 * made nothing is redirected, as it could not be restored.
 */
#include "platform/HushedLibraries.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

HushedLibraries::HushedLibraries() : standardError(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = standardError < 0 ? -1 : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
}

HushedLibraries::~HushedLibraries() {
    if (standardError >= 0) {
        ::dup2(standardError, STDERR_FILENO);
        ::close(standardError);
    }
}

} // namespace platform
