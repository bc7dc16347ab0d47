// SPDX-License-Identifier: MIT
// Clicks and keys handed to widgets through their windows, for the tests.

#include "tests/support/clicks.h"

#include <QAbstractSpinBox>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWidget>

namespace support {

// Maps a point from a widget's own coordinates to its top-level window's and sends the test click
// to that window's QWindow, not to the widget, so that Qt picks the receiver. The overloads
// without a point pass the centre of the widget's rectangle. The window must already have a native
// handle, for windowHandle() is null until then.
void ClickAt(const QWidget* widget, const QPoint& local)
{
    const QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, local));
}

void ClickAt(const QWidget* widget)
{
    ClickAt(widget, widget->rect().center());
}

void DoubleClickAt(const QWidget* widget, const QPoint& local)
{
    const QWidget* window = widget->window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, local));
}

void DoubleClickAt(const QWidget* widget)
{
    DoubleClickAt(widget, widget->rect().center());
}

QRect SpinButtonRect(const QAbstractSpinBox& box, QStyle::SubControl button)
{
    // initStyleOption() is protected, so the option is filled from outside.
    QStyleOptionSpinBox option;
    option.initFrom(&box);
    option.frame = box.hasFrame();
    option.buttonSymbols = box.buttonSymbols();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField |
                         QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return box.style()->subControlRect(QStyle::CC_SpinBox, &option, button, &box);
}

}  // namespace support
