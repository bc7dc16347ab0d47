// SPDX-License-Identifier: MIT
// Centring top-level windows frame and all.

#include "ui/window_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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

void FrameCentring::askAhead()
{
    // The answer is handed over from the next turn of the event loop, where it may end the
    // question that brought it.
    question_ = FrameExtentsQuestion::AskAhead(window_, [this](const QMargins& frame) {
        QMetaObject::invokeMethod(
            this, [this, frame] { answered(frame); }, Qt::QueuedConnection);
    });
}

bool FrameCentring::holdBackShowing()
{
    if (showing_)
        return false;
    showing_ = true;
    // Centred with no frame for now, and with its own once the window manager has given it one.
    centre(QMargins());
    if (!question_)
        return false;
    if (const std::optional<QMargins> frame = question_->answerNow()) {
        question_.reset();
        asked_ = *frame;
        return false;
    }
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
    window_->show();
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
        // Told about the stand-in, the window gets its own _NET_FRAME_EXTENTS only as the window
        // manager frames it; until then Qt works its frame out from a frame still being built.
        settled_ = !asked_.isNull();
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
