#pragma once

#include <filesystem>
#include <ostream>

namespace quorvane::fuzz {

// What the lookup shows after every step of the stored sessions, as the
// driver's `show` prints it: of each seed in the lookup fuzz corpus (each
// operation applied as the fuzz checker applies it) and of each driver script
// in the examples. One line a step; a step that changes nothing of the state
// reads "same", so a long run stays short.
//
//   # corpus NAME             a seed, in the order of the names
//   start JSON                the state after start-up
//   N OPERATION: JSON|same    after the 1-based operation N
//   # example NAME            a driver script
//   LINE: JSON|same           after each line that is neither empty nor a comment
//
// A refactoring that keeps this transcript keeps what every stored session
// does.
void writeTranscript(const std::filesystem::path& corpus, const std::filesystem::path& examples,
                     std::ostream& out);

}  // namespace quorvane::fuzz
