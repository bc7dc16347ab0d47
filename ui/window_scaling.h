// SPDX-License-Identifier: MIT
// The layout's rectangles scaled to the screen, and labels fitted to their text.
#pragma once

#include "ui/window_layout.h"

#include <QRect>

class QLabel;
class QWidget;

// Device pixels per design pixel for widget's screen.
double LayoutScale(const QWidget* widget);

// Edges rather than sizes are rounded, so that controls which touch in the layout still touch.
QRect ScaledRect(double scale, const DesignRect& rect);

// Gives widget its layout rectangle, scaled for its screen.
void Place(QWidget* widget, const DesignRect& rect);

// A label as wide as its text, but no wider than its parent's inside: a text longer than the
// layout has room for is cut off at the panel's edge rather than drawn over the window's. Right
// to left it keeps its right edge. A wrapping label keeps its width and takes its text's height.
void FitToText(QLabel* label);
// As laid out in direction, whichever way the label reads.
void FitToText(QLabel* label, Qt::LayoutDirection direction);
