#pragma once

#include <string>
#include <string_view>

namespace quorvane::drive {

// The bytes as a message may show them: every control character (C0, DEL,
// C1) escaped, so that the message cannot move the cursor or change the
// terminal, the backslash and the double quote escaped, so that a quoted word
// reads back unambiguously, and each byte of a sequence that is not UTF-8
// written as \xNN.
[[nodiscard]] std::string escaped(std::string_view bytes);

// A word of a script line for a message: quoted, escaped, and a long one cut
// short at a character boundary.
[[nodiscard]] std::string quoted(std::string_view word);

// A name given on the command line, such as a file name, for a message:
// quoted and escaped, never cut.
[[nodiscard]] std::string quotedName(std::string_view name);

}  // namespace quorvane::drive
