// SPDX-License-Identifier: MIT
// The colour a label or a coin letter draws its text in: its palette's window-text colour.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

inline QColor TextColor(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// In every colour group, so that the text keeps its colour while the window is inactive.
inline void SetTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}
