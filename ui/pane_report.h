// SPDX-License-Identifier: MIT
// PaneReport: a search's report, in the window's language, appended to the text pane at once.

#pragma once

#include "engine/find_solutions.h"

#include <QString>

class QPlainTextEdit;

// Collects report lines and appends them to the pane in one call when it goes, also when an error
// leaves the search: what was found before it still shows. Line by line, the pane's layout took
// most of the time.
class PaneReport {
public:
    explicit PaneReport(QPlainTextEdit* pane);
    ~PaneReport();
    PaneReport(const PaneReport&) = delete;
    PaneReport& operator=(const PaneReport&) = delete;

    // The entry's lines, in the player's language.
    void Add(const engine::ReportEntry& entry);

private:
    QPlainTextEdit* pane_;
    QString text_;
};
