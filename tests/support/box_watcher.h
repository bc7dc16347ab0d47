// SPDX-License-Identifier: MIT
// Watches for message boxes in tests and answers them.

#pragma once

#include <QMessageBox>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

namespace support {

// What a message box showed, as it was when it opened.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons standardButtons;
    int buttons = 0;
    QRect frame;  // on the screen, frame included
    QSize client;
};

// The ways a user closes a box.
enum class BoxAnswer { Escape, Return, ClickButton };

// Closes box as a user does: with a key, or with a click on its first button through the window
// system.
void Answer(QMessageBox& box, BoxAnswer how);

// While it lives, notes every message box each time it opens, and answers it so that the modal
// loop the box runs returns. It looks every few milliseconds, from inside that loop.
class BoxWatcher {
public:
    using Responder = std::function<void(QMessageBox&)>;

    explicit BoxWatcher(BoxAnswer how = BoxAnswer::Escape);
    explicit BoxWatcher(Responder respond);

    // In the order they opened.
    const std::vector<SeenBox>& seen() const { return seen_; }
    void clear() { seen_.clear(); }

private:
    void poll();

    Responder respond_;
    std::vector<SeenBox> seen_;
    QTimer timer_;
};

}  // namespace support
