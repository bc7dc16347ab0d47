// SPDX-License-Identifier: MIT
// The program's entry point.

#include "ui/program.h"

int main(int /*argc*/, char* argv[])
{
    // The program takes no command line, Qt's own options included: only the program's name goes
    // on, as the application title comes from it.
    char fallbackName[] = "flipsy2";
    char* arguments[] = {argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    int argumentCount = 1;
    return RunProgram(argumentCount, arguments);
}
