#include "ui/program.h"

Program::Program()
{
    Form1 = &window_;
}

Program::~Program()
{
    Form1 = nullptr;
}
