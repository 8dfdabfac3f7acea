/*
 * Both directions run through one routine that converts a copy of the bytes block by block, under
 * the key that cryptkey last set.
 */
#include "state/SaveCipher.h"

#include <algorithm>
#include <mbedtls/aes.h>
#include <span>

namespace game {

namespace {

constexpr std::size_t kKeyCharacters = 8;

std::optional<std::string> cryptBlocks(std::string bytes, std::span<const unsigned char> key, int direction) {
    if (bytes.size() < SaveCipher::kBlockSize)
        return std::nullopt;

    mbedtls_aes_context context;
    mbedtls_aes_init(&context);
    // AES deciphers with a different key schedule, so the setup must match the direction.
    const auto setKey = direction == MBEDTLS_AES_ENCRYPT ? mbedtls_aes_setkey_enc : mbedtls_aes_setkey_dec;
    int error = setKey(&context, key.data(), static_cast<unsigned>(key.size() * 8));
    // A failed key setup skips the loop, and the context is still freed.
    for (std::size_t at = 0; error == 0 && at + SaveCipher::kBlockSize <= bytes.size(); at += SaveCipher::kBlockSize) {
        auto* block = reinterpret_cast<unsigned char*>(&bytes[at]);
        error = mbedtls_aes_crypt_ecb(&context, direction, block, block);
    }
    mbedtls_aes_free(&context);

    // Some blocks may already be converted, so none are returned.
    if (error != 0)
        return std::nullopt;
    return bytes;
}

} // namespace

void SaveCipher::cryptkey(std::string_view text) {
    // Without this, a shorter text would keep the former key's tail.
    key = {};
    std::ranges::copy(text.substr(0, kKeyCharacters), key.begin());
}

std::optional<std::string> SaveCipher::encodebinary(std::string_view plain) const {
    std::string padded(plain);
    // Rounds up: 17 bytes become 32, 16 stay 16.
    padded.resize((plain.size() + kBlockSize - 1) / kBlockSize * kBlockSize);
    return cryptBlocks(std::move(padded), key, MBEDTLS_AES_ENCRYPT);
}

std::optional<std::string> SaveCipher::decodebinary(std::string_view enciphered) const {
    return cryptBlocks(std::string(enciphered), key, MBEDTLS_AES_DECRYPT);
}

} // namespace game
