/*
 * Sorts the command line into one DriveArguments in a single pass and holds the fixed usage and
 * help texts. The loop returns at the first argument it must refuse, so a refusal wins even over a
 * help or version request that came before it. Those requests are only noted as flags and weighed
 * after the loop, help ahead of version and both ahead of a script. The caller prints usageLine
 * after a refusal's problem and helpText for ShowHelp.
 */
#include "drive/arguments.h"

#include "drive/quoting.h"

namespace quorvane::drive {

DriveArguments readDriveArguments(const std::vector<std::string_view>& arguments) {
    DriveArguments reading;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    std::optional<std::string_view> operand;
    for (const std::string_view argument : arguments) {
        // A lone "-" is too short to be an option and falls through to the operands. So does an
        // empty argument, and the size test keeps front() from being called on it.
        const bool option = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (option && argument == "--") {
            // From here on "-h" is an operand too: "-- -h" names a script file called -h.
            optionsEnded = true;
        } else if (option && (argument == "-h" || argument == "--help")) {
            help = true;
        } else if (option && (argument == "-v" || argument == "--version")) {
            version = true;
        } else if (option) {
            reading.action = DriveArguments::Action::Refuse;
            reading.problem = "unknown option " + quotedName(argument);
            return reading;
        } else if (operand) {
            // The test is on whether an operand was seen, not on its text, so "- a" is refused as
            // well.
            reading.action = DriveArguments::Action::Refuse;
            reading.problem = "unexpected argument " + quotedName(argument) + " after the script " +
                              quotedName(*operand);
            return reading;
        } else {
            operand = argument;
        }
    }
    if (help) {
        reading.action = DriveArguments::Action::ShowHelp;
    } else if (version) {
        reading.action = DriveArguments::Action::ShowVersion;
    } else if (operand && *operand != "-") {
        // The action keeps its default, Run. For "-" or no operand the script stays unset, which
        // the caller takes as standard input.
        reading.script = std::string(*operand);
    }
    return reading;
}

std::string_view usageLine() {
    return "Usage: quorvane-drive [--help] [--version] [SCRIPT]\n";
}

std::string_view helpText() {
    return "Usage: quorvane-drive [SCRIPT]\n"
           "Runs Quorvane's lookup without a window on a script of commands, one a line,\n"
           "read from the file SCRIPT or, without it or when it is \"-\", from standard\n"
           "input.\n"
           "\n"
           "Commands:\n"
           "  tick          a Timer1 tick, then a Timer2 tick\n"
           "  tick1, tick2  one tick of that timer\n"
           "  wire N        the wire type: 1 solid wire, 2 flux-cored wire\n"
           "  unit N        the travel unit: 1 I / M, 2 CM / M, 3 MM / S\n"
           "  set N TEXT    box N (1 material, 2 thickness, 3 gas, 4 electrode) takes\n"
           "                TEXT, exactly, blanks included\n"
           "  show          prints the state as one JSON object on one line\n"
           "  card          prints the settings card of the choice, then an empty line\n"
           "Empty lines and lines that start with \"#\" are ignored. A line is at most\n"
           "1 MiB (1048576 bytes) long.\n"
           "\n"
           "Options:\n"
           "  -h, --help     shows this help and exits\n"
           "  -v, --version  shows the version and exits\n"
           "\n"
           "Exit status: 0 when every line was good; 2 at the first bad line, or for a\n"
           "bad argument; 1 when the script cannot be opened or read, the output cannot\n"
           "be written or memory runs out. quorvane-drive(1) tells the rest.\n";
}

}  // namespace quorvane::drive
