#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane::fuzz {

// Runs a driver script line by line on a fresh driver and checks each line
// against what the driver promises, then runs it whole as the program does.
// Returns the first thing that is wrong, if anything:
//
// - a bad line is refused with one message of printable characters only, and
//   changes nothing and prints nothing;
// - after a good line the state is one line of valid JSON; "show" prints
//   exactly that; a comment or an empty line changes nothing. The states are
//   compared directly, and the JSON of each is written and read once;
// - "set N TEXT" stores TEXT exactly, byte for byte, unless TEXT ends in a
//   carriage return: that line, and one that starts with a blank, is refused;
// - a whole run ends with status 0 and says nothing, or with status 2 and one
//   line naming the bad line.
[[nodiscard]] std::optional<std::string> checkScript(std::string_view input);

}  // namespace quorvane::fuzz
