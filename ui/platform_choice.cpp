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
#include <dlfcn.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#endif

namespace {

using HeldConnection = std::unique_ptr<void, void (*)(void*)>;

#ifdef FLIPSY_HAVE_WAYLAND_CLIENT
// libwayland-client, opened only where a Wayland display is asked about: linked, it would be
// loaded and bound at every start, on X11 too. The header's inline calls go through the same
// few functions.
class WaylandClient {
public:
    WaylandClient()
        : library_(dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL), &CloseLibrary)
    {
        if (!library_)
            return;
        connect_ = reinterpret_cast<decltype(connect_)>(Find("wl_display_connect"));
        disconnect_ = reinterpret_cast<decltype(disconnect_)>(Find("wl_display_disconnect"));
        roundtrip_ = reinterpret_cast<decltype(roundtrip_)>(Find("wl_display_roundtrip"));
        marshal_ = reinterpret_cast<decltype(marshal_)>(Find("wl_proxy_marshal_flags"));
        version_ = reinterpret_cast<decltype(version_)>(Find("wl_proxy_get_version"));
        addListener_ = reinterpret_cast<decltype(addListener_)>(Find("wl_proxy_add_listener"));
        destroy_ = reinterpret_cast<decltype(destroy_)>(Find("wl_proxy_destroy"));
        registryInterface_ = static_cast<const wl_interface*>(Find("wl_registry_interface"));
        if (connect_ == nullptr || disconnect_ == nullptr || roundtrip_ == nullptr ||
            marshal_ == nullptr || version_ == nullptr || addListener_ == nullptr ||
            destroy_ == nullptr || registryInterface_ == nullptr)
            library_.reset();
    }

    // False where the library or one of its functions is missing.
    bool loaded() const { return library_ != nullptr; }

    struct Disconnect {
        void (*disconnect)(wl_display*);
        void operator()(wl_display* display) const { disconnect(display); }
    };
    using Display = std::unique_ptr<wl_display, Disconnect>;

    Display connect() const { return Display(connect_(nullptr), Disconnect{disconnect_}); }

    // Whether the compositor offers xdg-decoration, that is draws its clients' title bars
    // itself when they ask.
    bool offersDecorations(wl_display* display) const
    {
        auto* proxy = reinterpret_cast<wl_proxy*>(display);
        const std::unique_ptr<wl_proxy, void (*)(wl_proxy*)> registry(
            marshal_(proxy, WL_DISPLAY_GET_REGISTRY, registryInterface_, version_(proxy), 0,
                     nullptr),
            destroy_);
        bool offered = false;
        static const wl_registry_listener kListener = {
            [](void* found, wl_registry* /*registry*/, uint32_t /*name*/, const char* interface,
               uint32_t /*version*/) {
                if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                    *static_cast<bool*>(found) = true;
            },
            [](void* /*found*/, wl_registry* /*registry*/, uint32_t /*name*/) {},
        };
        if (!registry ||
            addListener_(
                registry.get(),
                reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&kListener)),
                &offered) != 0 ||
            roundtrip_(display) < 0)
            return false;
        return offered;
    }

private:
    static void CloseLibrary(void* library) { dlclose(library); }
    void* Find(const char* name) const { return dlsym(library_.get(), name); }

    std::unique_ptr<void, void (*)(void*)> library_;
    wl_display* (*connect_)(const char*) = nullptr;
    void (*disconnect_)(wl_display*) = nullptr;
    int (*roundtrip_)(wl_display*) = nullptr;
    wl_proxy* (*marshal_)(wl_proxy*, uint32_t, const wl_interface*, uint32_t, uint32_t,
                          ...) = nullptr;
    uint32_t (*version_)(wl_proxy*) = nullptr;
    int (*addListener_)(wl_proxy*, void (**)(void), void*) = nullptr;
    void (*destroy_)(wl_proxy*) = nullptr;
    const wl_interface* registryInterface_ = nullptr;
};

// Whether the Wayland compositor draws its clients' title bars itself, when they ask
// (xdg-decoration): false where it does not, or cannot be reached.
bool CompositorDrawsTitleBars()
{
    const WaylandClient client;
    if (!client.loaded())
        return false;
    const WaylandClient::Display display = client.connect();
    return display && client.offersDecorations(display.get());
}

// Why the Wayland display that Qt's Wayland platform connects to cannot be opened; empty where
// it can. libwayland's own rules: WAYLAND_DISPLAY, "wayland-0" without it, in XDG_RUNTIME_DIR
// unless it is a path. A socket handed down in WAYLAND_SOCKET is Qt's alone to take.
// Nothing where libwayland-client cannot be loaded: Qt's Wayland platform cannot start either, and
// says so.
std::optional<QString> WaylandProblem()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return QString();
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
    const WaylandClient client;
    if (!client.loaded())
        return std::nullopt;
    if (!client.connect())
        return DisplayCheck::tr(
                   "cannot open the Wayland display \"%1\": no Wayland compositor there accepts "
                   "the connection")
            .arg(name);
    return QString();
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
