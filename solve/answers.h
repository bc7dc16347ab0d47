// SPDX-License-Identifier: MIT
// What flipsy-solve prints for each request, and the exit status it ends with.

#pragma once

#include "solve/command_line.h"

#include <ostream>
#include <string>
#include <vector>

namespace solve {

// Exit statuses: a solution printed (or help, the version, a table); none exists, or the
// window's search found none; the arguments were refused; the answer could not be given.
constexpr int kSolved = 0;
constexpr int kNoSolution = 1;
constexpr int kUsage = 2;
constexpr int kFailed = 3;

// Writes the answer to request to out and returns kSolved or kNoSolution.
int Answer(const Request& request, std::ostream& out);

// The whole program for the arguments after its name: the answer to out, refusals and failures
// to err, and the exit status.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace solve
