// SPDX-License-Identifier: MIT
// The window's rectangles grown for texts longer than the layout's, and mirrored right to left.
#include "ui/layout_fit.h"

#include <algorithm>
#include <stdexcept>

namespace layout {

namespace {

// Grows laid-out rectangles until their texts fit, in two passes over each tree of controls. The
// first goes from the children up, so that a parent is sized from children already grown; the
// second goes from the parent down and hands final widths to the filling children. controls_ keeps
// the layout as given and rects_ the grown result under the same index, and the growth is measured
// as the difference between the two. Parents are found by name, so names have to be unique and not
// empty.
class Fitting {
public:
    // Both arguments are kept by reference and have to outlive the object.
    Fitting(const std::vector<FitControl>& controls, const FitLimits& limits)
        : controls_(controls),
          limits_(limits)
    {
        for (const FitControl& control : controls)
            rects_.push_back(control.rect);
    }

    std::vector<QRect> run()
    {
        for (int i = 0; i < count(); ++i) {
            if (controls_[i].parent.isEmpty()) {
                fit(i);
                spreadFills(i);
            }
        }
        return rects_;
    }

private:
    int count() const { return static_cast<int>(controls_.size()); }

    std::vector<int> childrenOf(int parent) const
    {
        std::vector<int> children;
        for (int i = 0; i < count(); ++i)
            if (controls_[i].parent == controls_[parent].name)
                children.push_back(i);
        return children;
    }

    int indexOf(const QString& name) const
    {
        for (int i = 0; i < count(); ++i)
            if (controls_[i].name == name)
                return i;
        throw std::invalid_argument("FitToTexts: no control is called " + name.toStdString());
    }

    // In the window's client area, as laid out.
    int windowLeft(int i) const
    {
        // Sums the laid-out positions, since the parents are fitted after their children. A root's
        // own left is left out, being no offset inside the window.
        int left = 0;
        for (int at = i; !controls_[at].parent.isEmpty(); at = indexOf(controls_[at].parent))
            left += controls_[at].rect.left();
        return left;
    }

    void fit(int i)
    {
        const std::vector<int> children = childrenOf(i);
        for (int child : children)
            fit(child);
        const FitControl& control = controls_[i];
        QRect& rect = rects_[i];
        switch (control.growth) {
        case Growth::None:
        case Growth::Fill:
            // With children, their extent decides the size and the control's own textWidth is not
            // consulted.
            if (!children.empty())
                holdChildren(i, children);
            else if (control.growth == Growth::Fill)
                rect.setWidth(std::max(rect.width(), control.textWidth));
            break;
        case Growth::Label: fitLabel(i); break;
        case Growth::Button: rect.setWidth(std::max(rect.width(), control.textWidth)); break;
        case Growth::Frame: centreInFrame(i, children); break;
        }
    }

    void fitLabel(int i)
    {
        const FitControl& control = controls_[i];
        QRect& rect = rects_[i];
        rect.setSize({std::max(rect.width(), control.textWidth),
                      std::max(rect.height(), control.textHeight)});
        // Beside the pane there is room up to the widest window; beyond it the label wraps.
        const int room = limits_.maxWindowWidth - limits_.margin - windowLeft(i);
        if (rect.width() > room && control.heightForWidth) {
            // With 290 of room, a label laid out 200 wide whose text needs 350 becomes 290 wide
            // and takes the height for that width. One laid out wider than the room keeps its
            // width.
            rect.setWidth(std::max(control.rect.width(), room));
            rect.setHeight(std::max(rect.height(), control.heightForWidth(rect.width())));
        }
    }

    void centreInFrame(int i, const std::vector<int>& children)
    {
        const FitControl& frame = controls_[i];
        int width = std::max(frame.rect.width(), frame.textWidth);
        // A child keeps at least the margin free on either side.
        for (int child : children)
            width = std::max(width, rects_[child].width() + 2 * limits_.margin);
        rects_[i].setWidth(width);
        for (int child : children) {
            // Keeps the child's centre where it was relative to the frame's. With a margin of 10,
            // a child at 20 growing from 60 to 100 widens a frame of 100 to 120 and moves to 20 +
            // 10 - 20 = 10.
            const int grown = rects_[child].width() - controls_[child].rect.width();
            rects_[child].moveLeft(controls_[child].rect.left() + (width - frame.rect.width()) / 2 -
                                   grown / 2);
        }
    }

    // A child that grew taller over the children that the layout puts below it pushes them down
    // as far as it reaches, and the parent grows with them; a child that no longer fits its
    // parent's inside widens it.
    void holdChildren(int i, const std::vector<int>& children)
    {
        const FitControl& parent = controls_[i];
        std::vector<int> byTop = children;
        std::stable_sort(byTop.begin(), byTop.end(), [this](int a, int b) {
            return controls_[a].rect.top() < controls_[b].rect.top();
        });
        // From the top down, so that a lower child's turn starts from where the upper ones have
        // pushed it.
        for (int grown : byTop) {
            const QRect& laidOut = controls_[grown].rect;
            if (rects_[grown].height() <= laidOut.height())
                continue;
            std::vector<int> below;
            int top = rects_[grown].top() + rects_[grown].height();
            for (int child : children) {
                if (controls_[child].rect.top() >= laidOut.top() + laidOut.height()) {
                    below.push_back(child);
                    top = std::min(top, rects_[child].top());
                }
            }
            // The gap below takes up growth first: a child at 10 growing from 20 to 50 high ends
            // at 60, so a neighbour at 40 moves by 20. All those below move alike and keep their
            // spacing.
            const int reach = rects_[grown].top() + rects_[grown].height() - top;
            for (int child : below)
                rects_[child].translate(0, std::max(0, reach));
        }

        int width = parent.rect.width();
        int right = 0;
        bool over = false;
        int laidOutBottom = 0;
        int bottom = 0;
        for (int child : children) {
            const QRect& rect = rects_[child];
            if (controls_[child].growth == Growth::Fill) {
                width = std::max(width, rect.width());
            } else {
                // Left plus width, as QRect::right() is one less.
                right = std::max(right, rect.left() + rect.width());
                over = over || rect.left() + rect.width() > parent.rect.width() - parent.inset;
            }
            laidOutBottom = std::max(laidOutBottom,
                                     controls_[child].rect.top() + controls_[child].rect.height());
            bottom = std::max(bottom, rect.top() + rect.height());
        }
        if (over)
            width = std::max(width, right + limits_.margin);
        // The height grows by as much as the lowest edge moved, which keeps the space beneath it.
        rects_[i].setSize({width, parent.rect.height() + std::max(0, bottom - laidOutBottom)});
    }

    // A filling child takes its parent's width, which may have grown for a sibling.
    void spreadFills(int i)
    {
        for (int child : childrenOf(i)) {
            // Set before descending, so that nested fills take the final width.
            if (controls_[child].growth == Growth::Fill)
                rects_[child].setWidth(rects_[i].width());
            spreadFills(child);
        }
    }

    const std::vector<FitControl>& controls_;
    const FitLimits& limits_;
    std::vector<QRect> rects_;
};

}  // namespace

std::vector<QRect> FitToTexts(const std::vector<FitControl>& controls, const FitLimits& limits)
{
    return Fitting(controls, limits).run();
}

// The gap on the right becomes the left: 10 with width 30 in 100 gives 60, and mirroring again
// gives 10.
QRect Mirrored(const QRect& rect, int parentWidth)
{
    return QRect(parentWidth - rect.left() - rect.width(), rect.top(), rect.width(), rect.height());
}

}  // namespace layout
