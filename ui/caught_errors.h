// SPDX-License-Identifier: MIT
// Errors stopped where the window's handlers run, and told of there.
#pragma once

#include <QString>

#include <exception>

class QWidget;

// What the error says, for a person: a failed allocation says that memory ran short.
QString ErrorText(const std::exception& error);

// Shows error in the error box over parent; should the box itself fail, as it may where memory has
// run short, the text goes to stderr instead.
void ShowCaughtError(QWidget* parent, const std::exception& error) noexcept;

// Runs handler, an event handler's body, and stops any error that leaves it there, with its box:
// Qt's own frames above a handler are not to be unwound.
template <typename Handler>
void RunCatching(QWidget* parent, Handler&& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowCaughtError(parent, error);
    }
}
