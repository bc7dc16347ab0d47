// SPDX-License-Identifier: MIT
// The base of the Qt Test objects that drive the window.

#include "tests/support/window_fixture.h"

#include <QTest>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

#include <stdexcept>

namespace support {

bool RunsUnderWine()
{
#if defined(Q_OS_WIN)
    // Wine's ntdll has an export of its own that Windows' lacks.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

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
