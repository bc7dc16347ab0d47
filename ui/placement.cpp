// SPDX-License-Identifier: MIT
// Centring top-level windows frame and all.

#include "ui/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#ifdef FLIPSY_HAVE_XCB
#if QT_CONFIG(xcb)
#define FLIPSY_ASK_FRAME_EXTENTS 1
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#endif
#endif

namespace {

// Wayland compositors place windows themselves; a position asked for there is ignored at best.
bool CanPlaceWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The frame that a top-level window is expected to get: its own once the window manager has given
// it one, else that of another window of the program, as the window manager frames them alike.
QMargins ExpectedFrame(const QWidget* window)
{
    if (const QWindow* handle = window->windowHandle();
        handle != nullptr && !handle->frameMargins().isNull())
        return handle->frameMargins();
    for (const QWindow* other : QGuiApplication::topLevelWindows()) {
        if (other->isVisible() && !other->frameMargins().isNull())
            return other->frameMargins();
    }
    return QMargins();
}

#ifdef FLIPSY_ASK_FRAME_EXTENTS
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> Owned(Reply* reply)
{
    return XcbReply<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The property's 32-bit values; empty when the window has none of that name and type.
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

// The frame that an EWMH window manager is going to give the window, asked before the window is
// mapped: null without an X server, where the window manager does not offer the question, or
// where it does not answer within 200 ms.
QMargins AskedFrame(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers for X11 too, with no connection.
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || connection == nullptr)
        return QMargins();
    const auto client = static_cast<xcb_window_t>(window->winId());
    const auto tree =
        Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, client), nullptr));
    if (!tree)
        return QMargins();

    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const std::vector<uint32_t> supported =
        Values(connection, tree->root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (request == XCB_ATOM_NONE ||
        std::find(supported.cbegin(), supported.cend(), request) == supported.cend())
        return QMargins();

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = client;
    message.type = request;
    xcb_send_event(connection, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The answer comes as a property of the window, within milliseconds where it comes at all.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    do {
        const std::vector<uint32_t> frame = Values(connection, client, extents, XCB_ATOM_CARDINAL);
        if (frame.size() == 4)
            return QMargins(static_cast<int>(frame[0]), static_cast<int>(frame[2]),
                            static_cast<int>(frame[1]), static_cast<int>(frame[3]));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < deadline);
    return QMargins();
}
#endif

// The frame to centre the window with when it is about to appear.
QMargins FrameBeforeMapping(QWidget* window)
{
#ifdef FLIPSY_ASK_FRAME_EXTENTS
    if (const QMargins asked = AskedFrame(window); !asked.isNull())
        return asked;
#endif
    return ExpectedFrame(window);
}

}  // namespace

QPoint CentredTopLeft(const QSize& frame, const QRect& screen)
{
    return QPoint(screen.left() + std::max(0, (screen.width() - frame.width()) / 2),
                  screen.top() + std::max(0, (screen.height() - frame.height()) / 2));
}

FrameCentring::FrameCentring(QWidget* window)
    : QObject(window),
      window_(window)
{
    window->installEventFilter(this);
}

void FrameCentring::centre(const QMargins& frame)
{
    frame_ = frame;
    if (!CanPlaceWindows())
        return;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint frameTopLeft = CentredTopLeft(window_->size().grownBy(frame), screen);
    // The client area is placed, and the window manager puts the frame around it there.
    window_->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window_->size()));
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return QObject::eventFilter(watched, event);
    // Shown, the window is not yet on the screen: placed now with the frame it is going to get,
    // it appears where it stays.
    if (event->type() == QEvent::Show && !event->spontaneous() && !asked_) {
        asked_ = true;
        centre(FrameBeforeMapping(window_));
    }
    // Where the window manager did not tell, the frame comes with its move of the window into
    // it, or at the latest with the activation that follows.
    const bool mayBeFramed =
        event->type() == QEvent::Move || event->type() == QEvent::ActivationChange;
    if (!settled_ && mayBeFramed && window_->isVisible()) {
        const QMargins frame = window_->windowHandle()->frameMargins();
        if (!frame.isNull()) {
            settled_ = true;
            if (frame != frame_)
                centre(frame);
        }
    }
    return QObject::eventFilter(watched, event);
}
