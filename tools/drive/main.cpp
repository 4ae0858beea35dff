// quorvane-drive: runs the lookup on a script read from standard input.
#include <unistd.h>

#include <iostream>

#include "drive/descriptor_buffer.h"
#include "drive/script.h"

int main() {
    using quorvane::drive::DescriptorBuffer;
    // Standard input and output straight on their descriptors, so that a
    // failed read or write is told apart from the end of the script.
    DescriptorBuffer input(STDIN_FILENO, DescriptorBuffer::Direction::Read, "standard input");
    DescriptorBuffer output(STDOUT_FILENO, DescriptorBuffer::Direction::Write, "standard output");
    std::istream in(&input);
    std::ostream out(&output);
    return quorvane::drive::runScript(in, out, std::cerr);
}
