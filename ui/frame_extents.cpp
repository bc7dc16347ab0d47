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
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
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
// few times as it can: the window is not shown before it is answered.
xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* connection, const char* name)
{
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

xcb_atom_t Atom(xcb_connection_t* connection, xcb_intern_atom_cookie_t asked)
{
    xcb_generic_error_t* error = nullptr;
    const auto reply = Owned(xcb_intern_atom_reply(connection, asked, &error));
    std::free(error);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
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

// The question over XCB; the answer comes as a property change, which the event loop brings in.
class XcbFrameQuestion final : public FrameExtentsQuestion, public QAbstractNativeEventFilter {
public:
    static std::unique_ptr<XcbFrameQuestion> Ask(QWidget* window, Answer answer)
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        // The offscreen platform answers for X11 too, with no connection.
        xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
        if (QGuiApplication::platformName() != QLatin1String("xcb") || connection == nullptr)
            return nullptr;
        const auto client = static_cast<xcb_window_t>(window->winId());
        const xcb_query_tree_cookie_t treeAsked = xcb_query_tree(connection, client);
        const xcb_intern_atom_cookie_t requestAsked =
            AskAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
        const xcb_intern_atom_cookie_t supportedAsked = AskAtom(connection, "_NET_SUPPORTED");
        const xcb_intern_atom_cookie_t extentsAsked = AskAtom(connection, "_NET_FRAME_EXTENTS");
        xcb_generic_error_t* error = nullptr;
        const auto tree = Owned(xcb_query_tree_reply(connection, treeAsked, &error));
        std::free(error);
        const xcb_atom_t request = Atom(connection, requestAsked);
        const xcb_atom_t supportedName = Atom(connection, supportedAsked);
        const xcb_atom_t extents = Atom(connection, extentsAsked);
        if (!tree)
            return nullptr;

        const std::vector<uint32_t> supported =
            Values(connection, tree->root, supportedName, XCB_ATOM_ATOM);
        if (request == XCB_ATOM_NONE ||
            std::find(supported.cbegin(), supported.cend(), request) == supported.cend())
            return nullptr;

        // Listening before asking, so that no answer comes unheard.
        std::unique_ptr<XcbFrameQuestion> question(
            new XcbFrameQuestion(connection, client, extents, std::move(answer)));
        QCoreApplication::instance()->installNativeEventFilter(question.get());

        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = client;
        message.type = request;
        const xcb_void_cookie_t sent = xcb_send_event_checked(
            connection, 0, tree->root,
            XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
            reinterpret_cast<const char*>(&message));
        if (xcb_generic_error_t* refused = xcb_request_check(connection, sent)) {
            std::free(refused);
            return nullptr;
        }
        return question;
    }

    ~XcbFrameQuestion() override
    {
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (answered_ || eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->window != client_ || change->atom != extents_ ||
            change->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        const std::vector<uint32_t> frame =
            Values(connection_, client_, extents_, XCB_ATOM_CARDINAL);
        if (frame.size() != 4)
            return false;
        answered_ = true;
        // _NET_FRAME_EXTENTS is left, right, top, bottom.
        answer_(QMargins(static_cast<int>(frame[0]), static_cast<int>(frame[2]),
                         static_cast<int>(frame[1]), static_cast<int>(frame[3])));
        return false;
    }

private:
    XcbFrameQuestion(xcb_connection_t* connection, xcb_window_t client, xcb_atom_t extents,
                     Answer answer)
        : connection_(connection),
          client_(client),
          extents_(extents),
          answer_(std::move(answer))
    {
    }

    xcb_connection_t* connection_;
    xcb_window_t client_;
    xcb_atom_t extents_;
    Answer answer_;
    bool answered_ = false;
};

}  // namespace
#endif

std::unique_ptr<FrameExtentsQuestion> FrameExtentsQuestion::Ask(QWidget* window, Answer answer)
{
#ifdef FLIPSY_ASK_FRAME_EXTENTS
    return XcbFrameQuestion::Ask(window, std::move(answer));
#else
    // Nothing to ask without X11.
    static_cast<void>(window);
    static_cast<void>(answer);
    return nullptr;
#endif
}
