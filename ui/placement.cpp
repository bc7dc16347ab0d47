// SPDX-License-Identifier: MIT
// Centring top-level windows frame and all, and refusing to maximise them.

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
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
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

}  // namespace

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
// queue would reach Qt as a stray error of a request it never made.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_generic_error_t* error = nullptr;
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        &error));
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

}  // namespace

// The question to an EWMH window manager of the frame it is going to give a window not yet
// mapped. The answer comes as a property of the window, which the event loop brings in.
class FrameCentring::FrameQuestion : public QAbstractNativeEventFilter {
public:
    using Answer = std::function<void(const QMargins&)>;

    // Asks, and hands the answer to answer from the event loop; null where there is no X server
    // or the window manager does not offer the question.
    static std::unique_ptr<FrameQuestion> Ask(QWidget* window, Answer answer)
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        // The offscreen platform answers for X11 too, with no connection.
        xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
        if (QGuiApplication::platformName() != QLatin1String("xcb") || connection == nullptr)
            return nullptr;
        const auto client = static_cast<xcb_window_t>(window->winId());
        xcb_generic_error_t* error = nullptr;
        const auto tree =
            Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, client), &error));
        std::free(error);
        if (!tree)
            return nullptr;

        const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
        const std::vector<uint32_t> supported =
            Values(connection, tree->root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
        if (request == XCB_ATOM_NONE ||
            std::find(supported.cbegin(), supported.cend(), request) == supported.cend())
            return nullptr;

        // Listening before asking, so that no answer comes unheard.
        std::unique_ptr<FrameQuestion> question(new FrameQuestion(
            connection, client, Atom(connection, "_NET_FRAME_EXTENTS"), std::move(answer)));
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

    // The answer, where it is already on the window: the event that brings it may still wait in
    // the event queue.
    std::optional<QMargins> answerSoFar()
    {
        if (answered_)
            return std::nullopt;
        const std::vector<uint32_t> frame =
            Values(connection_, client_, extents_, XCB_ATOM_CARDINAL);
        if (frame.size() != 4)
            return std::nullopt;
        answered_ = true;
        return Margins(frame);
    }

    ~FrameQuestion() override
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
        answer_(Margins(frame));
        return false;
    }

private:
    // _NET_FRAME_EXTENTS is left, right, top, bottom.
    static QMargins Margins(const std::vector<uint32_t>& frame)
    {
        return QMargins(static_cast<int>(frame[0]), static_cast<int>(frame[2]),
                        static_cast<int>(frame[1]), static_cast<int>(frame[3]));
    }

    FrameQuestion(xcb_connection_t* connection, xcb_window_t client, xcb_atom_t extents,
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
#else
// Nothing to ask without X11.
class FrameCentring::FrameQuestion {
public:
    template <typename Answer>
    static std::unique_ptr<FrameQuestion> Ask(QWidget* /*window*/, Answer /*answer*/)
    {
        return nullptr;
    }
    std::optional<QMargins> answerSoFar() { return std::nullopt; }
};
#endif

QPoint CentredTopLeft(const QSize& frame, const QRect& screen)
{
    return QPoint(screen.left() + std::max(0, (screen.width() - frame.width()) / 2),
                  screen.top() + std::max(0, (screen.height() - frame.height()) / 2));
}

FrameCentring::FrameCentring(QWidget* window)
    : QObject(window),
      window_(window)
{
    answerWait_.setSingleShot(true);
    answerWait_.setInterval(kAnswerWaitMs);
    connect(&answerWait_, &QTimer::timeout, this, [this] { answered(QMargins()); });
    window->installEventFilter(this);
}

FrameCentring::~FrameCentring() = default;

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

void FrameCentring::askFrame()
{
    if (asking_)
        return;
    asking_ = true;
    // The answer is handed over from the next turn of the event loop, where it may end the
    // question that brought it.
    question_ = FrameQuestion::Ask(window_, [this](const QMargins& frame) {
        QMetaObject::invokeMethod(
            this, [this, frame] { answered(frame); }, Qt::QueuedConnection);
    });
}

bool FrameCentring::holdBackShowing()
{
    if (showing_)
        return false;
    showing_ = true;
    askFrame();
    if (!question_)
        return false;
    // Asked early, the window manager has often answered by now.
    if (const std::optional<QMargins> frame = question_->answerSoFar()) {
        question_.reset();
        asked_ = *frame;
        return false;
    }
    held_ = true;
    answerWait_.start();
    return true;
}

void FrameCentring::answered(const QMargins& frame)
{
    if (!question_)
        return;
    question_.reset();
    answerWait_.stop();
    asked_ = frame;
    if (held_) {
        held_ = false;
        window_->show();
    }
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return QObject::eventFilter(watched, event);
    // Shown, the window is not yet on the screen: placed now with the frame it is going to get,
    // it appears where it stays.
    if (event->type() == QEvent::Show && !event->spontaneous() && !placed_) {
        placed_ = true;
        centre(!asked_.isNull() ? asked_ : ExpectedFrame(window_));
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

MaximiseRefusal::MaximiseRefusal(QWidget* window)
    : QObject(window),
      window_(window)
{
    window->installEventFilter(this);
}

bool MaximiseRefusal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::WindowStateChange &&
        window_->isMaximized() && window_->minimumSize() == window_->maximumSize())
        window_->setWindowState(window_->windowState() & ~Qt::WindowMaximized);
    return QObject::eventFilter(watched, event);
}
