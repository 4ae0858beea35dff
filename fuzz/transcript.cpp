/*
 * Replays stored sessions and prints the state after each step, as text that can be compared
 * between runs. Seeds come first, then examples; both paths end in writeState, which shortens a
 * repeated state by comparing it with the one before. A seed's bytes are decoded into operations
 * for a fresh Session, while an example's lines go to a fresh Script, so no session state carries
 * over from one file to the next.
 */
#include "transcript.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "checked_session.h"
#include "drive/script.h"
#include "operation_decoder.h"
#include "tables/sections.h"

namespace quorvane::fuzz {

namespace {

// The regular files of the directory, by name.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // A directory iterator gives its entries in no specified order, so without the sort the same
    // files could yield a different transcript.
    std::sort(files.begin(), files.end());
    return files;
}

// Writes the state, or "same" when it is the one written last.
void writeState(const std::string& state, std::string& last, std::ostream& out) {
    out << (state == last ? std::string("same") : state) << '\n';
    last = state;
}

void writeSeed(const std::filesystem::path& seed, const Tables& tables, std::ostream& out) {
    std::ifstream in(seed, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    out << "# corpus " << seed.filename().string() << '\n';
    Session session(tables);
    // The start state is also the first one compared against, so an opening operation that changes
    // nothing already reads "same".
    std::string last = drive::stateJson(session.window(), session.state());
    out << "start " << last << '\n';
    OperationDecoder decoder(bytes, tables.vocabulary);
    Operation operation;
    for (std::size_t number = 1; decoder.next(operation); ++number) {
        // The checks' verdict is not part of the transcript: only what the
        // lookup shows.
        static_cast<void>(session.apply(operation));
        out << number << ' ' << describe(operation) << ": ";
        writeState(drive::stateJson(session.window(), session.state()), last, out);
    }
}

void writeExample(const std::filesystem::path& example, std::ostream& out) {
    std::ifstream in(example);
    out << "# example " << example.filename().string() << '\n';
    drive::Script script;
    // The start state is not printed here, but a first line that leaves it unchanged still reads
    // "same".
    std::string last = script.show();
    std::string line;
    std::ostringstream printed;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // What the command itself prints is collected in `printed` and left out of the transcript.
        const std::string error = script.run(line, printed);
        out << line << ": ";
        if (!error.empty()) {
            out << "error " << error << '\n';
            // `last` stays as it was, so the next successful line is compared with the last state
            // recorded before the error.
            continue;
        }
        writeState(script.show(), last, out);
    }
}

}  // namespace

void writeTranscript(const std::filesystem::path& corpus, const std::filesystem::path& examples,
                     std::ostream& out) {
    const Tables tables(parameterTable());
    for (const auto& seed : filesIn(corpus)) {
        writeSeed(seed, tables, out);
    }
    for (const auto& example : filesIn(examples)) {
        writeExample(example, out);
    }
}

}  // namespace quorvane::fuzz
