// SPDX-License-Identifier: MIT
// The search's report as the pane shows it, in the player's language.
#pragma once

#include "engine/find_solutions.h"

#include <QString>
#include <QStringList>

#include <string>

// The pane's lines for one entry of the report: the search's own English lines where the program
// speaks English, and otherwise their translation.
QStringList ReportLines(const engine::ReportEntry& entry);
// "Coins to flip: " and the path text, as the report's second line, translated where the program
// speaks a language of its catalogues.
QString CoinsToFlipLine(const std::string& path);
