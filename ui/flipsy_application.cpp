// SPDX-License-Identifier: MIT
// The application object, with the program's icon and last error box.

#include "ui/flipsy_application.h"

#include "ui/flipsy_config.h"
#include "ui/light_palette.h"
#include "ui/message_boxes.h"
#include "ui/text_hinting.h"

#include <QIcon>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>

#include <exception>

#ifdef FLIPSY_HAVE_WAYLAND_CLIENT
#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#include <memory>
#endif

namespace {

#ifdef FLIPSY_HAVE_WAYLAND_CLIENT
// Whether the Wayland compositor draws its clients' title bars itself, when they ask
// (xdg-decoration): false where it does not, or cannot be reached.
bool CompositorDrawsTitleBars()
{
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(
        wl_display_connect(nullptr), &wl_display_disconnect);
    if (!display)
        return false;
    const std::unique_ptr<wl_registry, decltype(&wl_registry_destroy)> registry(
        wl_display_get_registry(display.get()), &wl_registry_destroy);
    bool offered = false;
    static const wl_registry_listener kListener = {
        [](void* found, wl_registry* /*registry*/, uint32_t /*name*/, const char* interface,
           uint32_t /*version*/) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                *static_cast<bool*>(found) = true;
        },
        [](void* /*found*/, wl_registry* /*registry*/, uint32_t /*name*/) {},
    };
    if (!registry || wl_registry_add_listener(registry.get(), &kListener, &offered) != 0 ||
        wl_display_roundtrip(display.get()) < 0)
        return false;
    return offered;
}
#endif

// Where a Wayland compositor leaves the title bar to its clients (GNOME's mutter and Weston do),
// Qt draws one of its own, in a look of its own that offers maximising a window of fixed size,
// and some compositors end the program over the maximising. Through XWayland the window
// manager draws its own frame, with only what the window can do, and keeps the box over the
// window; GNOME sets the density for X programs, so the text stays as sharp. Whatever the user
// asked for wins, and Wayland is still taken where XWayland fails. True when the choice was made
// here.
bool PreferXWayland()
{
#ifdef FLIPSY_HAVE_WAYLAND_CLIENT
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY") ||
        CompositorDrawsTitleBars())
        return false;
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    return true;
#else
    return false;
#endif
}

// Whether the platform was chosen here, for the constructor to take the choice back.
bool platformChosen = false;

int& Prepared(int& argc)
{
    FlipsyApplication::prepare();
    platformChosen = PreferXWayland();
    return argc;
}

}  // namespace

FlipsyApplication::FlipsyApplication(int& argc, char** argv)
    : QApplication(Prepared(argc), argv),
      translations_(QLocale::system().uiLanguages())
{
    // Qt has read it: no program started from this one, the browser of the credit line, is to
    // inherit the choice.
    if (platformChosen)
        qunsetenv("QT_QPA_PLATFORM");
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
