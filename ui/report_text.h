// SPDX-License-Identifier: MIT
// The search's report as the pane shows it, in the player's language.
#pragma once

#include "engine/find_solutions.h"

#include <QStringList>

// The pane's lines for one entry of the report: the search's own English lines where the program
// speaks English, and otherwise their translation.
QStringList ReportLines(const engine::ReportEntry& entry);
