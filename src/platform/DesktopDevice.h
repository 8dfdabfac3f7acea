#pragma once

#include "engine/host/Device.h"
#include "engine/host/Log.h"

namespace platform {

class DesktopDevice : public engine::Device {
public:
    std::string language() override;
    std::int64_t now() override;
    std::uint32_t randomSeed() override { return static_cast<std::uint32_t>(now()); }
    // Returns at once. The opener's own output goes nowhere, and when it cannot open the address, one line of the
    // game's own on standard error says so.
    void openUrl(std::string_view url) override;
    void keepScreenOn(bool on) override;
};

// Writes to standard error. Debug lines follow SDL's log priority, and so are dropped unless that is raised.
class ConsoleLog : public engine::Log {
public:
    void debug(std::string_view tag, std::string_view line) override;
    void error(std::string_view line) override;
    void missing(std::string_view what) override;
};

} // namespace platform
