// SPDX-License-Identifier: MIT
// LabelClickFilter: how a letter or a label counts the mouse's clicks.
#include "ui/widgets/label_click_filter.h"

#include <QMouseEvent>
#include <QWidget>

LabelClickFilter::LabelClickFilter(QWidget* widget)
    : QObject(widget),
      widget_(widget)
{
    widget->installEventFilter(this);
}

bool LabelClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched != widget_ ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
         type != QEvent::MouseButtonDblClick))
        return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return QObject::eventFilter(watched, event);

    if (type == QEvent::MouseButtonPress) {
        pressed_ = true;
    } else if (type == QEvent::MouseButtonDblClick) {
        // A widget would take it for another press, and its release for another click.
        pressed_ = false;
    } else {
        // The release reaches the widget wherever the pointer is, since the press grabbed the
        // mouse.
        const bool isClick = pressed_ && widget_->rect().contains(mouse->position().toPoint());
        pressed_ = false;
        if (isClick)
            emit clicked();
    }
    return true;
}
