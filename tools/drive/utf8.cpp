#include "drive/utf8.h"

#include <cstddef>

namespace quorvane::drive {

namespace {

// What a lead byte starts: the length of its sequence, and the range its
// second byte must lie in (no overlong forms, no surrogates, nothing above
// U+10FFFF). Length 0 for a byte that starts nothing.
struct Lead {
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

Lead leadOf(unsigned char byte) {
    if (byte < 0x80) {
        return {1};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2};
    }
    if (byte == 0xE0) {
        return {3, 0xA0, 0xBF};  // no overlong forms
    }
    if (byte == 0xED) {
        return {3, 0x80, 0x9F};  // no surrogates
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {3};
    }
    if (byte == 0xF0) {
        return {4, 0x90, 0xBF};  // no overlong forms
    }
    if (byte == 0xF4) {
        return {4, 0x80, 0x8F};  // nothing above U+10FFFF
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {4};
    }
    return {};
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const Lead lead = leadOf(static_cast<unsigned char>(bytes[i]));
        if (lead.length == 0 || bytes.size() - i < lead.length) {
            return false;
        }
        for (std::size_t k = 1; k < lead.length; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if (c < (k == 1 ? lead.low : 0x80) || c > (k == 1 ? lead.high : 0xBF)) {
                return false;
            }
        }
        i += lead.length;
    }
    return true;
}

}  // namespace quorvane::drive
