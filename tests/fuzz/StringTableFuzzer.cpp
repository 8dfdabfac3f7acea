/*
 * Parses arbitrary bytes as a string table and fills in each English text that loads.
 */
#include "Fuzzer.h"
#include "state/LocalText.h"
#include "state/Tables.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        for (const auto& [id, texts] : game::parseStringTable(fuzz::textOf(data, size))) {
            const std::string filled = game::fillText(texts.en, {"name", 42});
            // An unchanged text is fine, but one that took the name must have taken the 42 as
            // well.
            fuzz::require(filled == texts.en || filled.find("42") != std::string::npos,
                          "a text is filled wholly or not at all");
        }
    } catch (const std::runtime_error& refusal) {
        fuzz::requireOneLineAbout(game::kStringTableFile, refusal.what());
    }
    return 0;
}
