// SPDX-License-Identifier: MIT
// flipsy-solve: the puzzle answered on the command line, for players, teachers and scripts.

#include "solve/answers.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return solve::Run(arguments, std::cout, std::cerr);
}
