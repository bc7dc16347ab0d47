// SPDX-License-Identifier: MIT
// Keeping a window of fixed size out of the maximised state.

#include "ui/maximise_refusal.h"

#include <QEvent>
#include <QWidget>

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
