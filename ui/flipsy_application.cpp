// SPDX-License-Identifier: MIT
// The application object, with the program's icon and last error box.

#include "ui/flipsy_application.h"

#include "ui/flipsy_config.h"
#include "ui/message_boxes.h"

#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

#include <exception>

#ifdef FLIPSY_FREETYPE_HINTING
#include <QtGui/private/qfontengine_ft_p.h>

#include <ft2build.h>
#include FT_DRIVER_H
#include FT_MODULE_H
#endif

namespace {

// Runs before the base class is built, which is where Qt reads the scaling settings.
int& Prepared(int& argc)
{
    FlipsyApplication::prepare();
    return argc;
}

// FreeType's default TrueType interpreter ignores a font's horizontal hints, which are what give
// Liberation Sans Arial's whole-pixel widths; the classic one applies them. It is set on the
// library that Qt sets this thread's text with, before Qt opens any font, so that it reaches no
// other program, as an environment variable would reach the browser that the credit line opens.
void UseClassicTrueTypeHinting()
{
#ifdef FLIPSY_FREETYPE_HINTING
    if (FT_Library library = qt_getFreetype()) {
        FT_UInt version = TT_INTERPRETER_VERSION_35;
        FT_Property_Set(library, "truetype", "interpreter-version", &version);
    }
#endif
}

}  // namespace

FlipsyApplication::FlipsyApplication(int& argc, char** argv)
    : QApplication(Prepared(argc), argv)
{
    setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    // Ties the window to the installed menu entry on desktops that match them by name.
    setDesktopFileName(QStringLiteral(FLIPSY_APP_ID));
    useLightLook();
}

void FlipsyApplication::useLightLook()
{
    // The pane, the search frame and the letters have fixed light backgrounds or fixed dark
    // text; a dark scheme's text colours, or a style that draws with its own dark ones, would
    // leave them unreadable. Windows' own style draws with the palette it is given, and there the
    // entries and buttons keep the system's look; elsewhere desktops bring styles of their own.
#if defined(Q_OS_WIN)
    QStyle* style = QApplication::style();
#else
    QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (style == nullptr)
        return;
    QApplication::setStyle(style);
#endif
    QApplication::setPalette(style->standardPalette());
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
