// quorvel-find: Quorvel's searches from a terminal or a script.
#include "cli/FindCommand.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return qv::find::Main(args, std::cin, std::cout, std::cerr, qv::find::Environment::Default());
}
