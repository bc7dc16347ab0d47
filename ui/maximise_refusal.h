// SPDX-License-Identifier: MIT
// Keeping a window of fixed size out of the maximised state.

#pragma once

#include <QObject>

class QEvent;
class QWidget;

// Refuses to maximise a window of fixed size. Where the program draws the title bar itself
// (Wayland without the compositor's decorations), the title bar offers maximising whatever the
// window's size; and a compositor may maximise any window on a key of its own. Either leaves the
// window in a maximised state its size cannot fill, and some compositors end the connection over
// it. The window asks to be restored at once, so its size and place stay as they were. The
// window holds it, as a member or a child.
class MaximiseRefusal : public QObject {
public:
    explicit MaximiseRefusal(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};
