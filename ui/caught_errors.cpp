// SPDX-License-Identifier: MIT
// Errors stopped where the window's handlers run, and told of there.
#include "ui/caught_errors.h"

#include "ui/message_boxes.h"

#include <QCoreApplication>

#include <cstdio>
#include <new>

QString ErrorText(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
        return QCoreApplication::translate("Flipsy", "There is not enough memory.");
    return QString::fromLocal8Bit(error.what());
}

void ShowCaughtError(QWidget* parent, const std::exception& error) noexcept
{
    try {
        ShowErrorBox(parent, ErrorText(error));
    } catch (const std::exception&) {
        std::fprintf(stderr, "flipsy2: %s\n", error.what());
    }
}
