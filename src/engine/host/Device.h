#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Device {
public:
    virtual ~Device() = default;

    // The two-letter code of the user's language, such as "en".
    virtual std::string language() = 0;

    // Seconds since 1970.
    virtual std::int64_t now() = 0;

    // The current time, except where a run must be repeatable.
    virtual std::uint32_t randomSeed() = 0;

    virtual void openUrl(std::string_view url) = 0;
    virtual void keepScreenOn(bool on) = 0;
};

Device& device();

} // namespace engine
