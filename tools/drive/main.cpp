// quorvane-drive: runs the lookup on a script read from standard input.
#include <iostream>

#include "drive/script.h"

int main() {
    std::ios::sync_with_stdio(false);
    return quorvane::drive::runScript(std::cin, std::cout, std::cerr);
}
