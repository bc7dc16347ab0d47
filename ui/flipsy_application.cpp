// SPDX-License-Identifier: MIT
// The application object, with the program's icon and last error box.

#include "ui/flipsy_application.h"

#include "flipsy_version.h"
#include "ui/flipsy_config.h"
#include "ui/light_palette.h"
#include "ui/message_boxes.h"
#include "ui/platform_choice.h"
#include "ui/program_icon.h"
#include "ui/text_hinting.h"

#include <QLocale>
#include <QStyle>
#include <QStyleFactory>

#include <exception>
#include <optional>

namespace {

// The platform for this start, from just before Qt reads it to just after.
std::optional<PlatformChoice> platformChoice;

int& Prepared(int& argc)
{
    platformChoice.emplace();
    FlipsyApplication::prepare();
    return argc;
}

}  // namespace

FlipsyApplication::FlipsyApplication(int& argc, char** argv)
    : QApplication(Prepared(argc), argv),
      translations_(QLocale::system().uiLanguages())
{
    platformChoice.reset();
    setWindowIcon(MainIcon());
    // Ties the window to the installed menu entry on desktops that match them by name.
    setDesktopFileName(QStringLiteral(FLIPSY_APP_ID));
    setApplicationVersion(QStringLiteral(FLIPSY_VERSION));
    useLightLook();
}

void FlipsyApplication::useLightLook()
{
    // The pane, the search frame and the letters have fixed light backgrounds or fixed dark
    // text; a dark scheme's text colours, or a style that draws with its own dark ones, would
    // leave them unreadable. Windows' own style draws with the palette it is given, and there the
    // entries and buttons keep the system's look; elsewhere desktops bring styles of their own.
#if defined(Q_OS_WIN)
    QApplication::setPalette(QApplication::style()->standardPalette());
#else
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (fusion == nullptr)
        return;
    QApplication::setStyle(fusion);
    QApplication::setPalette(LightPalette());
#endif
}

void FlipsyApplication::prepare()
{
    UseClassicTrueTypeHinting();
    // Qt scales by whole factors only (1 up to 191 dpi, 2 from 192), and the window lays itself
    // out at the density that is left, in device pixels. With Qt's own fractional factor (1.25
    // at 120 dpi) every edge would be rounded twice, once by the window and once by Qt, and the
    // coin row would step unevenly.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

bool FlipsyApplication::notify(QObject* receiver, QEvent* event)
{
    // The handlers catch their own errors; this is the last resort for one that nothing caught,
    // which has already unwound through Qt's frames.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorBox(activeWindow(), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowErrorBox(activeWindow(), tr("Unknown error"));
    }
    return false;
}
