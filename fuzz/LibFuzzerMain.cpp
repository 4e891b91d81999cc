// libFuzzer's entry point for one target, named by KELVANOR_FUZZ_ENTRY: a broken rule aborts with
// its text, so that libFuzzer keeps the input as a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string fault = KELVANOR_FUZZ_ENTRY(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "fuzz: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
