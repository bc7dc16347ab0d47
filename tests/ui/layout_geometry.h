// SPDX-License-Identifier: MIT
// The layout's rectangles at 120 dpi, the tests' own copy.

#pragma once

// The window's layout: each control's rectangle in pixels at the design density of 120 dpi,
// relative to its parent's client area. A label that fits itself to its text has the table's
// size only in the layout's own font; its top-left corner holds in any.

#include <QRect>
#include <QString>

#include <stdexcept>

struct LayoutRect {
    const char* name;
    const char* parent;  // empty for the window
    QRect rect;
    bool fitsText;
};

inline constexpr LayoutRect kLayoutRects[] = {
    {"Form1", "", QRect(0, 0, 888, 643), false},
    {"StaticText1", "Form1", QRect(0, 620, 888, 23), false},
    {"Panel1", "Form1", QRect(0, 0, 888, 620), false},
    {"Label1", "Panel1", QRect(512, 64, 182, 19), true},
    {"Label2", "Panel1", QRect(512, 136, 354, 19), true},
    {"Proto", "Panel1", QRect(504, 328, 17, 27), false},
    {"Label3", "Panel1", QRect(504, 256, 261, 19), true},
    {"Label4", "Panel1", QRect(504, 276, 334, 19), true},
    {"Label5", "Panel1", QRect(504, 296, 308, 19), true},
    {"Label6", "Panel1", QRect(504, 216, 240, 24), true},
    {"Memo1", "Panel1", QRect(24, 54, 449, 387), false},
    {"NbrCoinsEdt", "Panel1", QRect(512, 88, 57, 29), false},
    {"NbrReverseEdt", "Panel1", QRect(512, 160, 57, 29), false},
    {"ResetBtn", "Panel1", QRect(500, 371, 117, 29), false},
    {"GroupBox1", "Panel1", QRect(512, 424, 345, 185), false},
    {"NbrSolutionsGrp", "GroupBox1", QRect(72, 24, 193, 105), false},
    {"SearchBtn", "GroupBox1", QRect(68, 140, 205, 29), false},
};

inline const LayoutRect& LayoutRectOf(const QString& name)
{
    for (const LayoutRect& entry : kLayoutRects)
        if (name == QLatin1String(entry.name))
            return entry;
    throw std::invalid_argument("no control of the layout is called " + name.toStdString());
}
