// SPDX-License-Identifier: MIT
// The base of the Qt Test objects that drive the window.

#pragma once

#include "engine/coin_row.h"
#include "ui/U_Flipsy2.h"
#include "ui/flipsy_application.h"
#include "ui/widgets/coin_button.h"

#include <QObject>

#include <array>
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

    // Where play stood at the window's last report of it.
    const PlayState& play() const { return play_; }

private:
    std::unique_ptr<TForm1> window_;
    PlayState play_;
};

// The coin letters, slot 0 to 9, found by the names that the window gives them.
std::array<CoinButton*, engine::kCoinSlots> CoinLetters(const QWidget& window);

}  // namespace support
