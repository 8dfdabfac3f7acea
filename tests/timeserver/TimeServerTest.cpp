#include "timeserver/TimeServer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <system_error>

namespace timeserver {
namespace {

TEST(TimeServer, RefusesAPortThatIsTakenAndSaysWhy) {
    const TimeServer first;
    try {
        const TimeServer second(systemTime, "127.0.0.1", first.port());
        FAIL() << "a second server listens on " << second.address();
    } catch (const std::system_error& refusal) {
        EXPECT_EQ(refusal.code(), std::errc::address_in_use);
        EXPECT_EQ(
            refusal.what(),
            fmt::format("the time server cannot listen on 127.0.0.1 port {}: Address already in use", first.port()));
    }
}

} // namespace
} // namespace timeserver
