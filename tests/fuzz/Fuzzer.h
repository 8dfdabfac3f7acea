/*
 * Gives the fuzz targets their shared entry point and a way to state what must hold for every
 * input.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Each target defines it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void require(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    // Aborting is what makes libFuzzer count the input as a crash and keep it.
    std::abort();
}

// Text from the input may not carry a line break into the message.
inline void requireOneLineAbout(std::string_view file, std::string_view message) {
    require(message.starts_with(file) && message.find('\n') == std::string_view::npos,
            "a refusal is one line that names the file");
}

} // namespace fuzz
