// SPDX-License-Identifier: MIT
// The search's report as the pane shows it, in the player's language.
#include "ui/report_text.h"

#include "ui/translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include <string>

QStringList ReportLines(const engine::ReportEntry& entry)
{
    QStringList lines;
    if (!Translations::programTranslated()) {
        engine::WriteReportLines(
            entry, [&lines](const std::string& line) { lines << QString::fromStdString(line); });
        return lines;
    }
    // The cap is written as each language writes it, by its translator.
    if (entry.steps == 0) {
        lines << QCoreApplication::translate(
            "TForm1", "No solutions found in the first 100,000 arrangements");
        return lines;
    }
    const int steps = static_cast<int>(entry.steps);
    lines << QCoreApplication::translate("TForm1", "Solution found in %n steps", nullptr, steps)
          << CoinsToFlipLine(entry.path);
    return lines;
}

QString CoinsToFlipLine(const std::string& path)
{
    // The moves read left to right in every language; isolated, a right-to-left line keeps them
    // in their order.
    QString moves = QString::fromStdString(path);
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
        moves = QChar(0x2066) + moves + QChar(0x2069);
    return QCoreApplication::translate("TForm1", "Coins to flip: %1").arg(moves);
}
