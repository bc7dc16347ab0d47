// SPDX-License-Identifier: MIT
// The program's entry point.

#include "ui/flipsy_application.h"
#include "ui/program.h"

#include <cstdio>
#include <exception>

int main(int /*argc*/, char* argv[])
{
    // The program takes no command line, Qt's own options included: only the program's name goes
    // on, as the application title comes from it.
    char fallbackName[] = "flipsy2";
    char* arguments[] = {argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    int argumentCount = 1;

    try {
        FlipsyApplication application(argumentCount, arguments);
        return RunProgram();
    } catch (const std::exception& error) {
        // Without the application object, or past the window's life: no box can open.
        std::fprintf(stderr, "flipsy2: %s\n", error.what());
        return 1;
    }
}
