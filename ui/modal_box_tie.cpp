// SPDX-License-Identifier: MIT
// Bringing a minimised modal box back with its window, and its window with it.
#include "ui/modal_box_tie.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#ifdef FLIPSY_HAVE_QPA
#include <qpa/qplatformwindow.h>
#endif

namespace {

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

ModalBoxTie::ModalBoxTie(QWidget* box)
    : QObject(box),
      box_(box)
{
    box->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &ModalBoxTie::focused);
}

QWidget* ModalBoxTie::blockedWindow() const
{
    const QWidget* parent = box_->parentWidget();
    return parent != nullptr ? parent->window() : nullptr;
}

bool ModalBoxTie::boxIsOpen() const
{
    return box_->isVisible() && box_->isModal();
}

bool ModalBoxTie::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::Show) {
        QWidget* window = blockedWindow();
        if (window != watched_) {
            if (watched_)
                watched_->removeEventFilter(this);
            watched_ = window;
            if (window != nullptr)
                window->installEventFilter(this);
        }
    }
    if (event->type() == QEvent::WindowStateChange && (watched == box_ || watched == watched_)) {
        const auto* change = static_cast<const QWindowStateChangeEvent*>(event);
        stateChanged(static_cast<QWidget*>(watched), change->oldState() & Qt::WindowMinimized);
    }
    return QObject::eventFilter(watched, event);
}

void ModalBoxTie::stateChanged(QWidget* changed, bool wasMinimised)
{
    if (!boxIsOpen())
        return;
    QWidget* window = blockedWindow();
    if (changed == box_ && box_->isMinimized()) {
        if (window != nullptr && !window->isMinimized())
            window->setWindowState(window->windowState() | Qt::WindowMinimized);
    } else if (wasMinimised && !changed->isMinimized()) {
        bringBoxBackSoon();
    }
}

void ModalBoxTie::focused(QWindow* window)
{
    // The window that the box blocks has taken the focus from it: the box is out of sight.
    const QWidget* blocked = blockedWindow();
    if (window != nullptr && boxIsOpen() && blocked != nullptr && window == blocked->windowHandle())
        bringBoxBackSoon();
}

void ModalBoxTie::bringBoxBackSoon()
{
    // Not from inside the window system's event that told of the change.
    QMetaObject::invokeMethod(this, &ModalBoxTie::bringBoxBack, Qt::QueuedConnection);
}

void ModalBoxTie::bringBoxBack()
{
    if (!boxIsOpen())
        return;
    if (QWidget* window = blockedWindow(); window != nullptr && window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (box_->isMinimized())
        box_->setWindowState(box_->windowState() & ~Qt::WindowMinimized);
#ifdef FLIPSY_HAVE_QPA
    // A Wayland client can neither restore a minimised surface nor, on every compositor, take
    // the focus back: the box's surface is made anew, which the compositor shows on top and
    // active. Its widget stays shown, so its modal loop goes on.
    if (OnWayland()) {
        if (QPlatformWindow* surface = box_->windowHandle()->handle()) {
            surface->setVisible(false);
            surface->setVisible(true);
            return;
        }
    }
#endif
    box_->raise();
    box_->activateWindow();
}
