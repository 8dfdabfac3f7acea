#include "Fuzzer.h"

#include <fstream>
#include <iterator>
#include <vector>

// Runs a target on each file named, in builds without libFuzzer.
int main(int argc, char** argv) {
    fuzz::require(argc > 1, "there is a corpus");
    for (int i = 1; i < argc; ++i) {
        std::puts(argv[i]);
        std::fflush(stdout);
        std::ifstream file(argv[i], std::ios::binary);
        fuzz::require(file.is_open(), "the file can be read");
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
}
