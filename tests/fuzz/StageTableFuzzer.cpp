/*
 * Parses arbitrary bytes as a stage table, which must either yield rows or be refused with a
 * runtime_error; another exception type escapes and ends the run.
 */
#include "Fuzzer.h"
#include "state/Tables.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        fuzz::require(!game::parseStageTable(fuzz::textOf(data, size)).empty(), "a table that loads has rows");
    } catch (const std::runtime_error& refusal) {
        fuzz::requireOneLineAbout(game::kStageTableFile, refusal.what());
    }
    return 0;
}
