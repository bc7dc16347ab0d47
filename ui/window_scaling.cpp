// SPDX-License-Identifier: MIT
// The layout's rectangles scaled to the screen, and labels fitted to their text.
#include "ui/window_scaling.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

double LayoutScale(const QWidget* widget)
{
    // Qt scales by whole factors only (see FlipsyApplication::prepare) and reports the
    // density that is left in its logical dpi; scaling by that keeps the layout's proportions,
    // and at 120 dpi, where Qt scales by 1, gives the design's pixel counts on the device.
    return widget->logicalDpiY() / layout::kDesignDpi;
}

QRect ScaledRect(double scale, const DesignRect& rect)
{
    const auto edge = [scale](int design) { return static_cast<int>(std::lround(design * scale)); };
    return QRect(QPoint(edge(rect.left), edge(rect.top)),
                 QPoint(edge(rect.left + rect.width) - 1, edge(rect.top + rect.height) - 1));
}

void Place(QWidget* widget, const DesignRect& rect)
{
    widget->setGeometry(ScaledRect(LayoutScale(widget), rect));
}

void FitToText(QLabel* label)
{
    label->adjustSize();
    const int room = label->parentWidget()->contentsRect().right() + 1 - label->x();
    if (label->width() > room)
        label->resize(std::max(0, room), label->height());
}
