// SPDX-License-Identifier: MIT
// The program's start-up and shut-down, in order.

#pragma once

#include "maths/bigint/bigint_unit.h"
#include "maths/numtheory/numtheory_unit.h"
#include "ui/U_Flipsy2.h"

// The program's own start-up, once the application object exists: the big-integer unit, the
// number-theory unit with its primes table, then the main window, in declaration order; they shut
// down in reverse. The entry point and the start-up benchmark both start the program through it,
// so that the two cannot drift apart. Form1 refers to the window while it lives.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TForm1& window() { return window_; }

private:
    bigint::BigIntegerUnit bigIntegerUnit_;
    numtheory::NumberTheoryUnit numberTheoryUnit_;
    TForm1 window_;
};

// Starts the program, shows its window and runs it until the window closes: exit code 0. Where
// start-up cannot complete (the primes table finds too little memory, say), it says so on stderr,
// and in a box where a display is up, shows nothing of the window, and returns 1.
int RunProgram();
