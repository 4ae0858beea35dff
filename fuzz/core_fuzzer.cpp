// libFuzzer target: every input is a sequence of user actions and ticks (see
// OperationDecoder) applied to a started lookup over an in-memory window. A
// broken invariant is reported and aborts the run, so that libFuzzer keeps the
// input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "checked_session.h"
#include "tables/sections.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorvane;
    static const fuzz::Tables tables(parameterTable());

    const auto finding = fuzz::run({data, size}, tables);
    if (finding) {
        std::fprintf(stderr, "lookup invariant broken after operation %zu (%s): %s\n",
                     finding->operationIndex, finding->operation.c_str(),
                     finding->violation.c_str());
        std::abort();
    }
    return 0;
}
