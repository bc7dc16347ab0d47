// SPDX-License-Identifier: MIT
// WaitCursor: the hourglass while a long step runs.

#pragma once

#include <QGuiApplication>

// The hourglass for as long as it lives, whichever way the step ends.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
