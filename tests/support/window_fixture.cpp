// SPDX-License-Identifier: MIT
// The base of the Qt Test objects that drive the window.

#include "tests/support/window_fixture.h"

#include <QTest>

#include <stdexcept>
#include <string>

namespace support {

WindowFixture::~WindowFixture()
{
    // Members are destroyed in reverse order, play_ before window_, so the window has to go here,
    // while its reports can still be stored.
    close();
}

bool WindowFixture::open()
{
    if (window_)
        throw std::logic_error("WindowFixture::open: a window is open already");
    // As the program's application object has it.
    FlipsyApplication::useLightLook();
    window_ = std::make_unique<TForm1>();
    // A reopened fixture would otherwise still show the last window's play.
    play_ = PlayState();
    // Connected before the window shows, so a report made while showing is kept. The connection
    // ends with the window.
    QObject::connect(window_.get(), &TForm1::playChanged,
                     [this](const PlayState& state) { play_ = state; });
    Form1 = window_.get();
    window_->show();
    return QTest::qWaitForWindowActive(window_.get());
}

void WindowFixture::close()
{
    if (!window_)
        return;
    Form1 = nullptr;
    window_.reset();
}

std::array<CoinButton*, engine::kCoinSlots> CoinLetters(const QWidget& window)
{
    std::array<CoinButton*, engine::kCoinSlots> letters{};
    for (CoinButton* letter : window.findChildren<CoinButton*>()) {
        bool numbered = false;
        // Drops the four letters of "Coin": "Coin10" gives 10, so slot 9. Without a number after
        // them, numbered stays false.
        const int number = letter->objectName().mid(4).toInt(&numbered);
        if (letter->objectName().startsWith(QLatin1String("Coin")) && numbered && number >= 1 &&
            number <= engine::kCoinSlots)
            letters[number - 1] = letter;
    }
    // Hidden letters are found too, so coins out of play also fill their slots.
    for (int slot = 0; slot < engine::kCoinSlots; ++slot) {
        if (letters[slot] == nullptr)
            throw std::logic_error("CoinLetters: the window has no coin letter " +
                                   std::to_string(slot + 1));
    }
    return letters;
}

}  // namespace support
