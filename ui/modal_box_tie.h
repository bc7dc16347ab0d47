// SPDX-License-Identifier: MIT
// Keeps a modal box and the window that it blocks on the screen together.
#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;
class QWindow;

// Keeps a modal box and the window that it blocks on the screen together. Desktops offer to
// minimise a modal box (KWin's frames, Qt's own title bar on Wayland), and the window, blocked
// while the box is open, would then take no click with the box out of sight. Where the box is
// minimised the window goes with it; where either is restored, or the window is activated while
// the box is open, both come back with the box on top and active. X11 window managers tell of
// minimising; Wayland compositors tell nothing of it, but activate the window that the box was
// over, and the box asks to be activated back, which brings it out again. The box holds it, as a
// member or a child.
class ModalBoxTie : public QObject {
public:
    explicit ModalBoxTie(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The box's parent's window, which the box blocks; null for a box without parent.
    QWidget* blockedWindow() const;
    bool boxIsOpen() const;
    void focused(QWindow* window);
    void stateChanged(QWidget* changed, bool wasMinimised);
    void bringBoxBackSoon();
    void bringBoxBack();

    QWidget* box_;
    QPointer<QWidget> watched_;  // the blocked window whose restoring is watched
};
