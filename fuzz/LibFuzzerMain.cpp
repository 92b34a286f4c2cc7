// The libFuzzer program of one target, named at compile time (FLEET_FUZZ_TARGET).

#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"

namespace {

const fuzz::Target& target() {
    static const fuzz::Target* found = fuzz::Targets::find(FLEET_FUZZ_TARGET);
    if (!found) {
        std::fprintf(stderr, "fuzz: no target named %s\n", FLEET_FUZZ_TARGET);
        std::abort();
    }
    return *found;
}

}  // namespace

// With FLEET_FUZZ_LIST_SEEDS set, the program prints the target's seed files (relative to the top of the
// tree) and ends: scripts/fuzz starts the fuzzing from them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (std::getenv("FLEET_FUZZ_LIST_SEEDS")) {
        for (const auto& seed : fuzz::seedFiles(target()))
            std::printf("%s\n", seed.c_str());
        std::exit(0);
    }
    fuzz::setUpClient();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target().run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
