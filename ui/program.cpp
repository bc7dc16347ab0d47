// SPDX-License-Identifier: MIT
// The program's start-up and shut-down, in order.

#include "ui/program.h"

Program::Program()
{
    Form1 = &window_;
}

Program::~Program()
{
    Form1 = nullptr;
}
