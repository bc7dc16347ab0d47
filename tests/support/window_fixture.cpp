// SPDX-License-Identifier: MIT
// The base of the Qt Test objects that drive the window.

#include "tests/support/window_fixture.h"

#include <QTest>

#include <stdexcept>

namespace support {

WindowFixture::~WindowFixture()
{
    close();
}

bool WindowFixture::open()
{
    if (window_)
        throw std::logic_error("WindowFixture::open: a window is open already");
    // As the program's application object has it.
    FlipsyApplication::useLightLook();
    window_ = std::make_unique<TForm1>();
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

}  // namespace support
