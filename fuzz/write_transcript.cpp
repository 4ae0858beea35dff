// Writes the transcript of the stored sessions to standard output:
//   quorvane-transcript fuzz/corpus examples > tests/fuzz/transcript.txt
#include <iostream>

#include "transcript.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quorvane-transcript CORPUS-DIRECTORY EXAMPLES-DIRECTORY\n";
        return 2;
    }
    quorvane::fuzz::writeTranscript(argv[1], argv[2], std::cout);
    std::cout.flush();
    return std::cout ? 0 : 1;
}
