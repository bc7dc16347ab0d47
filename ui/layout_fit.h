// SPDX-License-Identifier: MIT
// The window's rectangles grown for texts longer than the layout's, and mirrored right to left.
#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

namespace layout {

// How a control answers a text longer than its rectangle has room for.
enum class Growth {
    None,    // no text of its own, or one that never grows (the pane, the entries, the template)
    Label,   // keeps its top-left corner; widens, or wraps where the window may grow no wider
    Button,  // widens; in a frame it stays centred
    Frame,   // widens for its caption and its children, and keeps them centred
    Fill,    // as wide as its parent, which grows for its text; as high as its children need
};

// One control of the layout, in the window's pixels, relative to its parent's client area.
struct FitControl {
    QString name;
    QString parent;  // empty for the window
    Growth growth = Growth::None;
    QRect rect;
    // The width its text needs on one line: a frame's the widest of its caption and its items.
    int textWidth = 0;
    // A label's height on one line, where its font sets lines higher than the layout's.
    int textHeight = 0;
    // A label's height wrapped at a width; only asked of labels that must wrap.
    std::function<int(int)> heightForWidth;
    // Where the parent's frame leaves its children room: a child that ends more than this far
    // from the parent's right edge fits.
    int inset = 0;
};

struct FitLimits {
    // What a grown control keeps free to its parent's right edge.
    int margin = 0;
    // No label makes the window wider than this; the ones that would, wrap.
    int maxWindowWidth = 0;
};

// The controls' rectangles, in the order given, once every text has room: a control grows only
// as far as its text needs, a label grown over the controls below it moves them down, and a
// parent grows with what it holds. Where every text fits its rectangle the result is the rectangles
// given.
std::vector<QRect> FitToTexts(const std::vector<FitControl>& controls, const FitLimits& limits);

// rect, relative to a parent this wide, where right to left puts it.
QRect Mirrored(const QRect& rect, int parentWidth);

}  // namespace layout
