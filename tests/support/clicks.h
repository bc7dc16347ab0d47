// SPDX-License-Identifier: MIT
// Clicks and keys handed to widgets through their windows, for the tests.

#pragma once

#include <QPoint>
#include <QRect>
#include <QStyle>

class QAbstractSpinBox;
class QWidget;

namespace support {

// A left click or double-click at local (by default the centre) of widget, handed to its window
// as the window system hands on a user's click: it reaches whatever lies on top there, and a
// hidden widget's place gets whatever lies beneath it.
void ClickAt(const QWidget* widget, const QPoint& local);
void ClickAt(const QWidget* widget);
void DoubleClickAt(const QWidget* widget, const QPoint& local);
void DoubleClickAt(const QWidget* widget);

// Where the style draws a spin box's up or down button (SC_SpinBoxUp, SC_SpinBoxDown), in the
// box's own coordinates.
QRect SpinButtonRect(const QAbstractSpinBox& box, QStyle::SubControl button);

}  // namespace support
