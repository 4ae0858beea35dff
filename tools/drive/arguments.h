#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::drive {

// What the driver's arguments ask for: `quorvane-drive [SCRIPT]`, where
// SCRIPT is a file, or "-" or nothing for standard input; -h or --help, -v or
// --version; "--" ends the options.
struct DriveArguments {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };

    Action action = Action::Run;
    // With Run: the script file, none for standard input.
    std::optional<std::string> script;
    // With Refuse: what is wrong, one line without the program's name, the
    // argument quoted as given.
    std::string problem;
};

// Reads the arguments after the program's name.
[[nodiscard]] DriveArguments readDriveArguments(const std::vector<std::string_view>& arguments);

// The line that follows a refusal, with its line break.
[[nodiscard]] std::string_view usageLine();

// The --help text.
[[nodiscard]] std::string_view helpText();

}  // namespace quorvane::drive
