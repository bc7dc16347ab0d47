// SPDX-License-Identifier: MIT
// Where the program's top-level windows go on the screen: frame and all, in the middle of the
// primary screen.

#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QEvent;
class QWidget;

// Where a window of the given frame size goes on the given screen area: in the middle, but never
// above or left of the area, so that its caption and left edge stay reachable.
QPoint CentredTopLeft(const QSize& frame, const QRect& screen);

// Keeps a top-level window's frame, not only its client area, in the middle of the primary screen
// when it is first shown. A window manager adds the frame only once the window is on the screen,
// so the window is placed, as it is shown, with the frame the window manager says it is going to
// give it (EWMH), or else is expected to get, and placed again, once, when its own frame is known
// and differs. Later moves are the user's. Where windows cannot be placed (Wayland) it does
// nothing. The window holds it, as a member or a child.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget* window);

    void centre(const QMargins& frame);
    // The frame that the window was last centred with.
    QMargins frame() const { return frame_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QMargins frame_;
    bool asked_ = false;
    bool settled_ = false;
};
