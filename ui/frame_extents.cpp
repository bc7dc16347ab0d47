// SPDX-License-Identifier: MIT
// Asking an X11 window manager which frame it is going to give a window, before it is mapped.

#include "ui/frame_extents.h"

#ifdef FLIPSY_HAVE_XCB
#include <QtGui/qtguiglobal.h>
#if QT_CONFIG(xcb)
#define FLIPSY_ASK_FRAME_EXTENTS 1
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#endif
#endif

#ifdef FLIPSY_ASK_FRAME_EXTENTS
namespace {

template <typename T>
using XcbOwned = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
XcbOwned<T> Owned(T* pointer)
{
    return XcbOwned<T>(pointer, &std::free);
}

// Every request below takes its error with its reply, or is checked: an error left to the event
// queue would reach Qt as a stray error of a request it never made. The requests that do not
// depend on each other's answers go out together, so that the question waits for the server as
// few times as it can.
enum AtomName : std::size_t {
    RequestFrameExtents,
    FrameExtents,
    Supported,
    WindowType,
    WindowTypeNormal,
    WindowName,
    Utf8String,
    MotifHints,
    kAtomCount
};
constexpr std::array<const char*, kAtomCount> kAtomNames{
    "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTED", "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_NAME",       "UTF8_STRING",    "_MOTIF_WM_HINTS",
};

std::array<xcb_atom_t, kAtomCount> Atoms(xcb_connection_t* connection)
{
    std::array<xcb_intern_atom_cookie_t, kAtomCount> asked{};
    for (std::size_t i = 0; i < kAtomCount; ++i)
        asked[i] = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(kAtomNames[i])),
                                   kAtomNames[i]);
    std::array<xcb_atom_t, kAtomCount> atoms{};
    for (std::size_t i = 0; i < kAtomCount; ++i) {
        xcb_generic_error_t* error = nullptr;
        const auto reply = Owned(xcb_intern_atom_reply(connection, asked[i], &error));
        std::free(error);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

// The property's 32-bit values; empty when the window has none of that name and type, or is gone.
std::vector<uint32_t> Values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                             xcb_atom_t type)
{
    xcb_generic_error_t* error = nullptr;
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), &error));
    std::free(error);
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// The root window of the screen that Qt shows its windows on: the display's default screen.
xcb_window_t DefaultRoot(xcb_connection_t* connection)
{
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0)
        screen = 0;
    std::free(host);
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; roots.rem > 0 && screen > 0; --screen)
        xcb_screen_next(&roots);
    return roots.rem > 0 ? roots.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The flags of a plain top-level window, which Qt gives every decoration and function of the
// window manager's; a stand-in can say as much of its window.
bool IsPlainTopLevel(const QWidget* window)
{
    constexpr Qt::WindowFlags kPlain = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                                       Qt::WindowFullscreenButtonHint;
    return window->isWindow() && window->windowFlags() == kPlain;
}

// The question over XCB, about a stand-in: an unmapped window of its own that tells the window
// manager what the frame depends on (its kind, decorations, fixed size and names) as the
// program's window is going to, asked while that window is still being built. Asked about the
// window itself, the window would have to exist on the server that early, and Weston's XWayland
// window manager maximises a window that existed unmapped while it was being built. The answer
// comes as a change of the stand-in's property: read at the showing, or else brought in by the
// event loop.
class XcbFrameQuestion final : public FrameExtentsQuestion, public QAbstractNativeEventFilter {
public:
    static std::unique_ptr<XcbFrameQuestion> AskAhead(const QWidget* window, Answer answer)
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        // The offscreen platform answers for X11 too, with no connection.
        xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
        if (QGuiApplication::platformName() != QLatin1String("xcb") || connection == nullptr ||
            !IsPlainTopLevel(window))
            return nullptr;
        const xcb_window_t root = DefaultRoot(connection);
        const std::array<xcb_atom_t, kAtomCount> atoms = Atoms(connection);
        if (root == XCB_WINDOW_NONE ||
            std::find(atoms.cbegin(), atoms.cend(), xcb_atom_t{XCB_ATOM_NONE}) != atoms.cend())
            return nullptr;
        const std::vector<uint32_t> supported =
            Values(connection, root, atoms[Supported], XCB_ATOM_ATOM);
        if (std::find(supported.cbegin(), supported.cend(), atoms[RequestFrameExtents]) ==
            supported.cend())
            return nullptr;

        // Listening before asking, so that no answer comes unheard.
        std::unique_ptr<XcbFrameQuestion> question(new XcbFrameQuestion(
            connection, xcb_generate_id(connection), atoms[FrameExtents], std::move(answer)));
        QCoreApplication::instance()->installNativeEventFilter(question.get());
        std::vector<xcb_void_cookie_t> requests = question->makeStandIn(window, root, atoms);

        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = question->standIn_;
        message.type = atoms[RequestFrameExtents];
        requests.push_back(xcb_send_event_checked(connection, 0, root,
                                                  XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                                                      XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                                                  reinterpret_cast<const char*>(&message)));
        bool asked = true;
        for (const xcb_void_cookie_t request : requests) {
            if (xcb_generic_error_t* refused = xcb_request_check(connection, request)) {
                std::free(refused);
                asked = false;
            }
        }
        return asked ? std::move(question) : nullptr;
    }

    ~XcbFrameQuestion() override
    {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
        // The stand-in goes with the question; an error of it would answer nobody.
        xcb_discard_reply(connection_, xcb_destroy_window_checked(connection_, standIn_).sequence);
        xcb_flush(connection_);
    }

    std::optional<QMargins> answerNow() const override
    {
        return Frame(Values(connection_, standIn_, extents_, XCB_ATOM_CARDINAL));
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (answered_ || eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->window != standIn_ || change->atom != extents_ ||
            change->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        const std::optional<QMargins> frame = answerNow();
        if (!frame)
            return false;
        answered_ = true;
        answer_(*frame);
        return false;
    }

private:
    XcbFrameQuestion(xcb_connection_t* connection, xcb_window_t standIn, xcb_atom_t extents,
                     Answer answer)
        : connection_(connection),
          standIn_(standIn),
          extents_(extents),
          answer_(std::move(answer))
    {
    }

    // _NET_FRAME_EXTENTS is left, right, top, bottom.
    static std::optional<QMargins> Frame(const std::vector<uint32_t>& extents)
    {
        if (extents.size() != 4)
            return std::nullopt;
        return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                        static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    }

    // The stand-in, with what Qt gives the window of the same kind: a normal window, every
    // decoration and function (as _MOTIF_WM_HINTS lists them), its size fixed where the window's
    // is, its names; it hears only changes of its own properties. The requests, to be checked.
    std::vector<xcb_void_cookie_t> makeStandIn(const QWidget* window, xcb_window_t root,
                                               const std::array<xcb_atom_t, kAtomCount>& atoms)
    {
        const qreal ratio = window->devicePixelRatioF();
        const auto device = [ratio](int length) {
            return static_cast<uint32_t>(std::max(1L, std::lround(length * ratio)));
        };
        const uint32_t eventMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        std::vector<xcb_void_cookie_t> requests;
        requests.push_back(xcb_create_window_checked(
            connection_, XCB_COPY_FROM_PARENT, standIn_, root, 0, 0,
            static_cast<uint16_t>(device(window->width())),
            static_cast<uint16_t>(device(window->height())), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
            XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventMask));
        const auto set = [this, &requests](xcb_atom_t name, xcb_atom_t type, uint8_t format,
                                           std::size_t count, const void* data) {
            requests.push_back(xcb_change_property_checked(connection_, XCB_PROP_MODE_REPLACE,
                                                           standIn_, name, type, format,
                                                           static_cast<uint32_t>(count), data));
        };
        set(atoms[WindowType], XCB_ATOM_ATOM, 32, 1, &atoms[WindowTypeNormal]);
        // Flags (functions, decorations), functions, decorations, input mode, status.
        constexpr std::array<uint32_t, 5> kMotifHints{0x3, 0x3e, 0x7e, 0, 0};
        set(atoms[MotifHints], atoms[MotifHints], 32, kMotifHints.size(), kMotifHints.data());
        // WM_SIZE_HINTS: flags, four unused, then the minimum and maximum sizes, and the rest.
        constexpr uint32_t kMinimumSize = 1u << 4;
        constexpr uint32_t kMaximumSize = 1u << 5;
        std::array<uint32_t, 18> sizeHints{};
        if (window->minimumSize() == window->maximumSize()) {
            sizeHints[0] = kMinimumSize | kMaximumSize;
            sizeHints[5] = sizeHints[7] = device(window->width());
            sizeHints[6] = sizeHints[8] = device(window->height());
        }
        set(XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, sizeHints.size(),
            sizeHints.data());
        const QByteArray title = window->windowTitle().toUtf8();
        set(atoms[WindowName], atoms[Utf8String], 8, static_cast<std::size_t>(title.size()),
            title.constData());
        // Instance and class, as Qt names its windows by default.
        const QByteArray instance =
            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLocal8Bit();
        const QByteArray className = QCoreApplication::applicationName().toLocal8Bit();
        const QByteArray wmClass = instance + '\0' + className + '\0';
        set(XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, static_cast<std::size_t>(wmClass.size()),
            wmClass.constData());
        return requests;
    }

    xcb_connection_t* connection_;
    xcb_window_t standIn_;
    xcb_atom_t extents_;
    Answer answer_;
    bool answered_ = false;
};

}  // namespace
#endif

std::unique_ptr<FrameExtentsQuestion> FrameExtentsQuestion::AskAhead(const QWidget* window,
                                                                     Answer answer)
{
#ifdef FLIPSY_ASK_FRAME_EXTENTS
    return XcbFrameQuestion::AskAhead(window, std::move(answer));
#else
    // Nothing to ask without X11.
    static_cast<void>(window);
    static_cast<void>(answer);
    return nullptr;
#endif
}
