#include "ui/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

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
    window->installEventFilter(this);
}

void FrameCentring::centre(const QMargins& frame)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint frameTopLeft = CentredTopLeft(window_->size().grownBy(frame), screen);
    // The client area is placed, and the window manager puts the frame around it there.
    window_->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window_->size()));
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* event)
{
    // The frame comes with the window manager's move of the window into it, or at the latest with
    // the activation that follows.
    const bool mayBeFramed =
        event->type() == QEvent::Move || event->type() == QEvent::ActivationChange;
    if (watched == window_ && !settled_ && mayBeFramed && window_->isVisible()) {
        const QMargins frame = window_->windowHandle()->frameMargins();
        if (!frame.isNull()) {
            settled_ = true;
            centre(frame);
        }
    }
    return QObject::eventFilter(watched, event);
}

ScreenCentredBox::ScreenCentredBox(QMessageBox::Icon icon, const QString& title,
                                   const QString& text, QWidget* parent)
    : QMessageBox(icon, title, text, QMessageBox::Ok, parent),
      centring_(new FrameCentring(this))
{
}

void ScreenCentredBox::showEvent(QShowEvent* event)
{
    // The box takes its size from its text here, and is placed over its parent.
    QMessageBox::showEvent(event);
    if (!event->spontaneous())
        centring_->centre(ExpectedFrame(this));
}
