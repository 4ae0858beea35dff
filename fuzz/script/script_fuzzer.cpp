// libFuzzer target of the scripting driver: every input is a script, run line
// by line and whole (see checkScript). A broken promise is reported and aborts
// the run, so that libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "script_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    if (const auto finding = quorvane::fuzz::checkScript(script)) {
        std::fprintf(stderr, "driver promise broken: %s\n", finding->c_str());
        std::abort();
    }
    return 0;
}
