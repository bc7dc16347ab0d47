// SPDX-License-Identifier: MIT
// Which platform Qt starts the program on, and whether a display it will try can be opened.

#include "ui/platform_choice.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

#ifdef FLIPSY_HAVE_XCB
#include <xcb/xcb.h>
#endif

#ifdef FLIPSY_HAVE_WAYLAND_CLIENT
#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#endif

namespace {

using HeldConnection = std::unique_ptr<void, void (*)(void*)>;

#ifdef FLIPSY_HAVE_WAYLAND_CLIENT
using WaylandDisplay = std::unique_ptr<wl_display, decltype(&wl_display_disconnect)>;

WaylandDisplay ConnectToWayland()
{
    return WaylandDisplay(wl_display_connect(nullptr), &wl_display_disconnect);
}

// Whether the Wayland compositor draws its clients' title bars itself, when they ask
// (xdg-decoration): false where it does not, or cannot be reached.
bool CompositorDrawsTitleBars()
{
    const WaylandDisplay display = ConnectToWayland();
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

// Why the Wayland display that Qt's Wayland platform connects to cannot be opened; empty where
// it can. libwayland's own rules: WAYLAND_DISPLAY, "wayland-0" without it, in XDG_RUNTIME_DIR
// unless it is a path. A socket handed down in WAYLAND_SOCKET is Qt's alone to take.
QString WaylandProblem()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return {};
    QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = QStringLiteral("wayland-0");
    // libwayland would say so on stderr itself, in words of its own.
    if (!name.startsWith(u'/')) {
        const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (folder.isEmpty())
            return DisplayCheck::tr(
                       "cannot open the Wayland display \"%1\": XDG_RUNTIME_DIR is not set")
                .arg(name);
        if (!folder.startsWith(u'/'))
            return DisplayCheck::tr("cannot open the Wayland display \"%1\": XDG_RUNTIME_DIR "
                                    "\"%2\" is not a full path")
                .arg(name, folder);
    }
    if (!ConnectToWayland())
        return DisplayCheck::tr(
                   "cannot open the Wayland display \"%1\": no Wayland compositor there accepts "
                   "the connection")
            .arg(name);
    return {};
}
#endif

#ifdef FLIPSY_HAVE_XCB
// Why the X display of DISPLAY cannot be opened; empty where it can, and then connection holds
// the connection.
QString XProblem(HeldConnection& connection)
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        return DisplayCheck::tr("cannot open an X display: DISPLAY is not set");
    const QString name = qEnvironmentVariable("DISPLAY");
    int screen = 0;
    xcb_connection_t* opened = xcb_connect(nullptr, &screen);
    const int error = xcb_connection_has_error(opened);
    if (error == 0) {
        connection = HeldConnection(
            opened, [](void* held) { xcb_disconnect(static_cast<xcb_connection_t*>(held)); });
        return {};
    }
    xcb_disconnect(opened);
    switch (error) {
    case XCB_CONN_CLOSED_PARSE_ERR:
        return DisplayCheck::tr("cannot open the X display \"%1\": that is not an X display's name")
            .arg(name);
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return DisplayCheck::tr(
                   "cannot open the X display \"%1\": the X server there has no such screen")
            .arg(name);
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT:
        return DisplayCheck::tr("cannot open the X display \"%1\": there is not enough memory")
            .arg(name);
    default:
        return DisplayCheck::tr(
                   "cannot open the X display \"%1\": no X server there accepts the connection")
            .arg(name);
    }
}
#endif

// The names of the platforms that Qt will try, in its order: those of QT_QPA_PLATFORM, without
// their options, or else Qt's own choice (as Qt 6 makes it where X11 is its default): Wayland
// first in a Wayland session, then X11.
QStringList PlatformsQtTries()
{
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!chosen.isEmpty()) {
        QStringList names;
        for (const QString& platform : chosen.split(u';', Qt::SkipEmptyParts))
            names.append(platform.section(u':', 0, 0));
        return names;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
        qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland"))
        return {QStringLiteral("wayland"), QStringLiteral("xcb")};
    return {QStringLiteral("xcb")};
#else
    return {};
#endif
}

// Why the display of platform cannot be opened: empty where it opens, nothing where this does not
// know that display, and whether it opens is Qt's to say.
std::optional<QString> ProblemOf(const QString& platform, HeldConnection& connection)
{
#ifdef FLIPSY_HAVE_XCB
    if (platform == QLatin1String("xcb"))
        return XProblem(connection);
#endif
#ifdef FLIPSY_HAVE_WAYLAND_CLIENT
    if (platform.startsWith(QLatin1String("wayland")))
        return WaylandProblem();
#endif
    Q_UNUSED(platform);
    Q_UNUSED(connection);
    return std::nullopt;
}

}  // namespace

// Where a Wayland compositor leaves the title bar to its clients (GNOME's mutter and Weston do),
// Qt draws one of its own, in a look of its own that offers maximising a window of fixed size,
// and some compositors end the program over the maximising. Through XWayland the window
// manager draws its own frame, with only what the window can do, and keeps the box over the
// window; GNOME sets the density for X programs, so the text stays as sharp. Whatever the user
// asked for wins, and Wayland is still taken where XWayland fails.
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

DisplayCheck::DisplayCheck()
    : held_(nullptr, [](void*) {})
{
    const QStringList platforms = PlatformsQtTries();
    // Left to choose for itself, Qt would take X11 alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        platforms == QStringList{QStringLiteral("xcb")} && !qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        problem_ = DisplayCheck::tr("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return;
    }
    QStringList problems;
    for (const QString& platform : platforms) {
        const std::optional<QString> problem = ProblemOf(platform, held_);
        if (!problem || problem->isEmpty())
            return;
        problems.append(*problem);
    }
    problem_ = problems.join(QStringLiteral("; "));
}

DisplayCheck::~DisplayCheck() = default;

PlatformChoice::PlatformChoice()
    : chosenHere_(PreferXWayland())
{
    if (check_.problem().isEmpty())
        return;
    if (chosenHere_)
        qunsetenv("QT_QPA_PLATFORM");
    throw DisplayUnavailable(check_.problem().toLocal8Bit().toStdString());
}

PlatformChoice::~PlatformChoice()
{
    if (chosenHere_)
        qunsetenv("QT_QPA_PLATFORM");
}
