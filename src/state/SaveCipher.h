#pragma once

#include "state/Game.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// AES-256 in ECB mode. It keeps casual eyes and editors off the save file; it is no secret and detects no change.
class SaveCipher {
public:
    static constexpr std::size_t kBlockSize = 16;

    explicit SaveCipher(std::string_view keyText) { cryptkey(keyText); }

    // The key is the first eight characters, filled up with zeros.
    void cryptkey(std::string_view text);

    // Pads with zeros to whole blocks. Nothing for no bytes.
    std::optional<std::string> encodebinary(std::string_view plain) const;

    // Padding stays, and so do the bytes after the last whole block. Nothing for less than a block.
    std::optional<std::string> decodebinary(std::string_view enciphered) const;

private:
    std::array<unsigned char, 32> key{};
};

} // namespace game
