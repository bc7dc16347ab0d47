// SPDX-License-Identifier: MIT
// The program's start-up and shut-down, in order.

#pragma once

#include "maths/bigint/bigint_unit.h"
#include "maths/numtheory/numtheory_unit.h"
#include "ui/U_Flipsy2.h"

// The support units' start-up, which builds their tables: the big-integer unit, then the
// number-theory unit with its primes table; they shut down in reverse. The program builds them
// before the application object, so that where memory runs short they fail before any of the
// toolkit's state exists.
class SupportUnits {
public:
    SupportUnits() = default;
    SupportUnits(const SupportUnits&) = delete;
    SupportUnits& operator=(const SupportUnits&) = delete;

private:
    bigint::BigIntegerUnit bigIntegerUnit_;
    numtheory::NumberTheoryUnit numberTheoryUnit_;
};

// The main window, once the units and the application object exist; Form1 refers to it while it
// lives. The entry point and the benchmarks both start the program through these, so that the
// two cannot drift apart.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TForm1& window() { return window_; }

private:
    TForm1 window_;
};

// Starts the program (the units, the application object with argc and argv, the window), shows
// its window and runs it until the window closes: exit code 0. Where start-up cannot complete
// (too little memory for the primes table, no display), it says why on stderr, and in a box where
// the application object is up on a display, shows nothing of the window, and returns 1.
int RunProgram(int& argc, char** argv);
