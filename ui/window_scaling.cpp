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
    FitToText(label, label->layoutDirection());
}

void FitToText(QLabel* label, Qt::LayoutDirection direction)
{
    const bool rightToLeft = direction == Qt::RightToLeft;
    const QRect before = label->geometry();
    // A wrapping label keeps the width the layout gave it; its lines take the height they need.
    if (label->wordWrap()) {
        label->resize(before.width(),
                      std::max(label->minimumHeight(), label->heightForWidth(before.width())));
        return;
    }
    label->adjustSize();
    // Right to left the label ends where it ended, and the room is to its left.
    const QRect inside = label->parentWidget()->contentsRect();
    const int room =
        rightToLeft ? before.right() + 1 - inside.left() : inside.right() + 1 - label->x();
    const int width = std::clamp(label->width(), 0, std::max(0, room));
    if (rightToLeft)
        label->setGeometry(before.right() + 1 - width, before.top(), width, label->height());
    else
        label->resize(width, label->height());
}
