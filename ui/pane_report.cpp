// SPDX-License-Identifier: MIT
// PaneReport: a search's report lines, appended to the text pane at once.

#include "ui/pane_report.h"

#include "ui/report_text.h"

#include <QPlainTextEdit>

PaneReport::PaneReport(QPlainTextEdit* pane)
    : pane_(pane)
{
}

PaneReport::~PaneReport()
{
    if (!text_.isEmpty())
        pane_->appendPlainText(text_);
}

void PaneReport::Add(const engine::ReportEntry& entry)
{
    for (const QString& line : ReportLines(entry)) {
        if (!text_.isEmpty())
            text_ += u'\n';
        text_ += line;
    }
}
