// SPDX-License-Identifier: MIT
// PaneReport: a search's report lines, appended to the text pane at once.

#include "ui/pane_report.h"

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

void PaneReport::Add(const std::string& line)
{
    if (!text_.isEmpty())
        text_ += u'\n';
    text_ += QString::fromStdString(line);
}
