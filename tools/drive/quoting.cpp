/*
 * Turns raw bytes into text for a message. escaped goes byte by byte, but from 0x80 up it takes a
 * whole UTF-8 sequence at a time, as measured by sequenceAt. quoted and quotedName put its result
 * in double quotes; quoted shortens the word before escaping it, so no escape is cut in half.
 */
#include "drive/quoting.h"

#include "drive/utf8.h"

namespace quorvane::drive {

namespace {

constexpr char hex[] = "0123456789abcdef";

void appendHex(std::string& shown, const char* prefix, unsigned char byte) {
    shown += prefix;
    shown += hex[byte >> 4];
    shown += hex[byte & 0xf];
}

// The length of the UTF-8 sequence that starts at `at`, or 0 when none does.
std::size_t sequenceAt(std::string_view bytes, std::size_t at) {
    // The shortest length is tried first, so a hit is one character and not several.
    for (std::size_t length = 1; length <= 4 && at + length <= bytes.size(); ++length) {
        if (isValidUtf8(bytes.substr(at, length))) {
            return length;
        }
    }
    return 0;
}

}  // namespace

std::string escaped(std::string_view bytes) {
    std::string shown;
    shown.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\\' || byte == '"') {
            shown += '\\';
            shown += static_cast<char>(byte);
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            appendHex(shown, "\\x", byte);
        } else if (byte >= 0x80) {
            const std::size_t length = sequenceAt(bytes, i);
            if (length == 0) {
                appendHex(shown, "\\x", byte);
            } else if (byte == 0xc2 && static_cast<unsigned char>(bytes[i + 1]) < 0xa0) {
                // U+0080 to U+009F, the C1 controls, in their two-byte form.
                appendHex(shown, "\\u00", static_cast<unsigned char>(bytes[i + 1]));
            } else {
                shown += bytes.substr(i, length);
            }
            // Only the bad byte is skipped, so a valid character right after it is still
            // recognised.
            i += length == 0 ? 1 : length;
            continue;
        } else {
            shown += static_cast<char>(byte);
        }
        ++i;
    }
    return shown;
}

std::string quoted(std::string_view word) {
    constexpr std::size_t longest = 40;
    if (word.size() <= longest) {
        return "\"" + escaped(word) + "\"";
    }
    // The limit counts bytes before escaping. With a three-byte character at 39 to 41, word[40] is
    // a continuation byte, so the cut moves back to 39 and the whole character is left out.
    std::size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xc0) == 0x80) {
        --cut;
    }
    return "\"" + escaped(word.substr(0, cut)) + "...\"";
}

std::string quotedName(std::string_view name) {
    return "\"" + escaped(name) + "\"";
}

}  // namespace quorvane::drive
