#include "number_format.h"

#include <algorithm>
#include <atomic>

namespace quorvane {

namespace {

std::atomic<char> mark{programDecimalMark};

}  // namespace

void useDecimalMark(char decimal) {
    mark.store(decimal);
}

char decimalMark() {
    return mark.load();
}

void appendNumber(std::string& out, std::string_view plainNumber) {
    const std::size_t start = out.size();
    out.append(plainNumber);
    markDecimals(out.data() + start, out.data() + out.size());
}

void markDecimals(char* first, char* last) {
    const char decimal = decimalMark();
    if (decimal != programDecimalMark) {
        std::replace(first, last, programDecimalMark, decimal);
    }
}

}  // namespace quorvane
