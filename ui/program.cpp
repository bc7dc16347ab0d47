// SPDX-License-Identifier: MIT
// The program's start-up and shut-down, in order.

#include "ui/program.h"

#include "ui/caught_errors.h"
#include "ui/flipsy_application.h"
#include "ui/message_boxes.h"
#include "ui/platform_choice.h"
#include "ui/translations.h"

#include <QApplication>
#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdio>
#include <new>
#include <optional>

#if defined(Q_OS_UNIX)
#include <sys/mman.h>
#endif

namespace {

// Offscreen and minimal platforms show nothing, and a box there would wait for an answer that
// never comes.
bool DisplayIsUp()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// On stderr, and in a box where showBox and a display is up.
void ReportStartFailure(const std::exception& error, bool showBox) noexcept
{
    try {
        const QString text = QCoreApplication::translate("Flipsy", "Flipsy could not start. %1")
                                 .arg(ErrorText(error));
        std::fprintf(stderr, "flipsy2: %s\n", qPrintable(text));
        if (showBox && DisplayIsUp())
            ShowErrorBox(nullptr, text);
    } catch (const std::exception&) {
        std::fprintf(stderr, "flipsy2: could not start: %s\n", error.what());
    }
}

// The display's problem is found before the application object exists, when no catalogue can be
// installed. An application object of the core needs no display: under it, with the player's
// catalogue, the same choice and check word the problem again. Where it is English, or the
// display opened meanwhile, the first wording stands.
void ReportNoDisplay(int& argc, char** argv, const DisplayUnavailable& error) noexcept
{
    try {
        const QCoreApplication core(argc, argv);
        const Translations translations(QLocale::system().uiLanguages());
        if (!translations.language().isEmpty()) {
            try {
                const PlatformChoice again;
            } catch (const DisplayUnavailable& worded) {
                std::fprintf(stderr, "flipsy2: %s\n", worded.what());
                return;
            }
        }
    } catch (const std::exception&) {
    }
    std::fprintf(stderr, "flipsy2: %s\n", error.what());
}

// Where memory runs out under Qt, it cannot end cleanly: fontconfig and the painting end the
// program by a signal. So the room that the application object, the fonts and the window's first
// paint take, about twice over, is asked for before any of the toolkit's state exists, and given
// back at once. Under a limit on the address space (ulimit -v) that settles it; where memory is
// only overcommitted, nothing is ever refused here.
void MakeSureOfRoomForTheToolkit()
{
#if defined(Q_OS_UNIX)
    constexpr std::size_t kRoom = std::size_t{16} << 20;
    void* room =
        mmap(nullptr, kRoom, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        throw std::bad_alloc();
    munmap(room, kRoom);
#endif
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

int RunProgram(int& argc, char** argv)
{
    // Nothing of the toolkit's exists yet, so a failure here leaves nothing to take down but what
    // the units built, and no box can open.
    std::optional<SupportUnits> units;
    try {
        units.emplace();
        MakeSureOfRoomForTheToolkit();
    } catch (const std::exception& error) {
        ReportStartFailure(error, false);
        return 1;
    }

    std::optional<FlipsyApplication> application;
    try {
        application.emplace(argc, argv);
    } catch (const DisplayUnavailable& error) {
        ReportNoDisplay(argc, argv, error);
        return 1;
    } catch (const std::exception& error) {
        ReportStartFailure(error, false);
        return 1;
    }

    std::optional<Program> program;
    try {
        program.emplace();
        program->window().show();
    } catch (const std::exception& error) {
        // Whatever was built goes before the box opens, the units' tables too, so that the box
        // and the application object's teardown have that memory back.
        program.reset();
        units.reset();
        ReportStartFailure(error, true);
        return 1;
    }
    QApplication::exec();
    // The window goes first, then the units in reverse, then the application object.
    program.reset();
    units.reset();
    return 0;
}
