// SPDX-License-Identifier: MIT
// Where the program's top-level windows go on the screen: frame and all, in the middle of the
// primary screen.

#pragma once

#include "ui/frame_extents.h"

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <memory>

class QEvent;
class QWidget;

// Where a window of the given frame size goes on the given screen area: in the middle, but never
// above or left of the area, so that its caption and left edge stay reachable.
QPoint CentredTopLeft(const QSize& frame, const QRect& screen);

// Keeps a top-level window's frame, not only its client area, in the middle of the primary screen
// when it is first shown. A window manager adds the frame only once the window is on the screen,
// so the window is placed, as it is shown, with the frame the window manager says it is going to
// give it (EWMH), or else is expected to get and placed again, once, when its own frame is known
// and differs. Later moves are the user's. Where windows cannot be placed (Wayland) it does
// nothing. The window holds it, as a member or a child.
//
// The window asks the window manager through askAhead() while it is being built, and its
// setVisible asks holdBackShowing() first. Where the answer has not come by then, it is awaited
// with the event loop running: holdBackShowing() returns true, and the window is shown again, by
// this object, once the answer has come or a short wait has passed.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget* window);
    ~FrameCentring() override;

    void centre(const QMargins& frame);
    // The frame that the window was last centred with.
    QMargins frame() const { return frame_; }

    // Under X11 with a window manager that offers to tell the frame beforehand, asks for it. The
    // window calls it once its kind, size and title are set.
    void askAhead();
    // The window's setVisible asks it first. On the first showing it centres the window without
    // a frame; then, where the frame was asked for and the answer has not come yet, it returns
    // true, and the showing is to wait. Else false.
    bool holdBackShowing();
    // The longest wait for the window manager's answer.
    static constexpr int kAnswerWaitMs = 200;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answered(const QMargins& frame);

    QWidget* window_;
    QMargins frame_;
    QMargins asked_;        // the window manager's answer, null without one
    bool showing_ = false;  // the first showing has begun
    bool placed_ = false;
    bool settled_ = false;
    std::unique_ptr<FrameExtentsQuestion> question_;
    QTimer answerWait_;
};
