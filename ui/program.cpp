// SPDX-License-Identifier: MIT
// The program's start-up and shut-down, in order.

#include "ui/program.h"

#include "ui/caught_errors.h"
#include "ui/message_boxes.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <optional>

namespace {

// Offscreen and minimal platforms show nothing, and a box there would wait for an answer that
// never comes.
bool DisplayIsUp()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void ReportStartFailure(const std::exception& error) noexcept
{
    try {
        const QString text = QCoreApplication::translate("Flipsy", "Flipsy could not start. %1")
                                 .arg(ErrorText(error));
        std::fprintf(stderr, "flipsy2: %s\n", qPrintable(text));
        if (DisplayIsUp())
            ShowErrorBox(nullptr, text);
    } catch (const std::exception&) {
        std::fprintf(stderr, "flipsy2: could not start: %s\n", error.what());
    }
}

}  // namespace

Program::Program()
{
    Form1 = &window_;
}

Program::~Program()
{
    Form1 = nullptr;
}

int RunProgram()
{
    std::optional<Program> program;
    try {
        program.emplace();
        program->window().show();
    } catch (const std::exception& error) {
        // Whatever was built goes before the box opens.
        program.reset();
        ReportStartFailure(error);
        return 1;
    }
    QApplication::exec();
    return 0;
}
