/*
 * Keeps one decimal mark for the whole program and puts it in place of each "." in numbers already
 * written as text.
 */
#include "number_format.h"

#include <algorithm>
#include <atomic>

namespace quorvane {

namespace {

std::atomic<char> current{programDecimalMark};

}  // namespace

void useDecimalMark(char mark) {
    current.store(mark);
}

char decimalMark() {
    return current.load();
}

void appendNumber(std::string& out, std::string_view plainNumber) {
    // Marks where the new number begins, so text already in out is left alone.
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
