#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A frame as OpenGL drew it: red, green, blue and alpha bytes, top row first.
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // Throws std::runtime_error when the file cannot be written.
    void savePng(const std::string& path) const;
};

} // namespace platform
