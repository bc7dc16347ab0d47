// SPDX-License-Identifier: MIT
// The base of the Qt Test objects that drive the window.

#pragma once

#include "ui/U_Flipsy2.h"
#include "ui/flipsy_application.h"

#include <QObject>

#include <memory>

namespace support {

// The base of a Qt Test object that drives the window under a plain application object: Qt Test
// calls initMain before it makes that object, which is when Qt reads how to scale, so the window
// is scaled and its text hinted as the program's is.
class WindowTestObject : public QObject {
    Q_OBJECT

public:
    static void initMain() { FlipsyApplication::prepare(); }
};

// The program's window for one test or one test case: made, shown and active as the program
// shows it, with the process-wide Form1 pointing at it until it is closed.
class WindowFixture {
public:
    WindowFixture() = default;
    ~WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    // Makes and shows the window and waits for it to become active; false when it did not.
    // Throws std::logic_error when a window is open already.
    [[nodiscard]] bool open();
    // Leaves Form1 empty and destroys the window; nothing when none is open.
    void close();

    TForm1* get() const { return window_.get(); }
    TForm1* operator->() const { return window_.get(); }
    TForm1& operator*() const { return *window_; }

private:
    std::unique_ptr<TForm1> window_;
};

}  // namespace support
