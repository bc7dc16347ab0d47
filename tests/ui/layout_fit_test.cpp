// SPDX-License-Identifier: MIT
// The layout fitted to longer texts, on a small window of the main window's shape: a pane and a
// column of labels on a panel, a frame with a button, a credit line along the bottom.

#include "ui/layout_fit.h"

#include <QTest>

#include <vector>

using layout::FitControl;
using layout::Growth;

namespace {

FitControl Control(const char* name, const char* parent, Growth growth, const QRect& rect,
                   int textWidth = 0, int inset = 0)
{
    FitControl control;
    control.name = QString::fromLatin1(name);
    control.parent = QString::fromLatin1(parent);
    control.growth = growth;
    control.rect = rect;
    control.textWidth = textWidth;
    control.inset = inset;
    // Wrapped, a label takes one 10-pixel line for each width of its text.
    if (growth == Growth::Label)
        control.heightForWidth = [textWidth](int width) {
            return 10 * ((textWidth + width - 1) / width);
        };
    return control;
}

// Window 100 x 60: the panel 100 x 50, inside a frame 1 wide, above a credit line 10 high. The
// column's labels start at 40; the frame holds a button 30 wide, 10 from each of its sides.
std::vector<FitControl> SmallWindow(int labelA, int labelB, int button, int frameCaption)
{
    return {
        Control("Window", "", Growth::None, QRect(0, 0, 100, 60)),
        Control("Credit", "Window", Growth::Fill, QRect(0, 50, 100, 10)),
        Control("Panel", "Window", Growth::Fill, QRect(0, 0, 100, 50), 0, 1),
        Control("Pane", "Panel", Growth::None, QRect(5, 5, 30, 40)),
        Control("A", "Panel", Growth::Label, QRect(40, 5, 40, 10), labelA),
        Control("B", "Panel", Growth::Label, QRect(40, 15, 30, 10), labelB),
        Control("Frame", "Panel", Growth::Frame, QRect(40, 30, 50, 15), frameCaption),
        Control("Button", "Frame", Growth::Button, QRect(10, 2, 30, 10), button),
    };
}

// Where a label's text would end past 150, it wraps.
constexpr layout::FitLimits kLimits{5, 150};

std::vector<QRect> Fitted(const std::vector<FitControl>& controls)
{
    return layout::FitToTexts(controls, kLimits);
}

std::vector<QRect> Rects(const std::vector<FitControl>& controls)
{
    std::vector<QRect> rects;
    for (const FitControl& control : controls)
        rects.push_back(control.rect);
    return rects;
}

}  // namespace

class LayoutFitTest : public QObject {
    Q_OBJECT

private slots:
    void textsThatFitChangeNothing();
    void longLabelWidensTheWindow();
    void labelBeyondTheWidestWindowWraps();
    void tallerLineMovesWhatItReaches();
    void buttonStaysCentredInItsFrame();
    void frameWidensForItsCaption();
    void mirrored();
};

void LayoutFitTest::textsThatFitChangeNothing()
{
    // Shorter texts than the layout's too: a control never shrinks.
    const auto controls = SmallWindow(40, 20, 30, 0);
    QCOMPARE(Fitted(controls), Rects(controls));
    // One that ends inside the panel's frame fits, however little room it leaves.
    QCOMPARE(Fitted(SmallWindow(59, 20, 30, 0))[4], QRect(40, 5, 59, 10));
    QCOMPARE(Fitted(SmallWindow(59, 20, 30, 0))[0], QRect(0, 0, 100, 60));
    // One pixel into the frame, and the window widens to leave the margin.
    QCOMPARE(Fitted(SmallWindow(60, 20, 30, 0))[0], QRect(0, 0, 105, 60));
}

void LayoutFitTest::longLabelWidensTheWindow()
{
    const std::vector<QRect> rects = Fitted(SmallWindow(90, 20, 30, 0));
    QCOMPARE(rects[4], QRect(40, 5, 90, 10));
    // To the label's end and the margin; the credit line runs along the whole width.
    QCOMPARE(rects[2], QRect(0, 0, 135, 50));
    QCOMPARE(rects[1], QRect(0, 50, 135, 10));
    QCOMPARE(rects[0], QRect(0, 0, 135, 60));
    QCOMPARE(rects[5], QRect(40, 15, 30, 10));

    // A credit line longer than the window widens it, and the panel with it.
    std::vector<FitControl> controls = SmallWindow(40, 20, 30, 0);
    controls[1].textWidth = 120;
    const std::vector<QRect> credit = Fitted(controls);
    QCOMPARE(credit[0], QRect(0, 0, 120, 60));
    QCOMPARE(credit[1], QRect(0, 50, 120, 10));
    QCOMPARE(credit[2], QRect(0, 0, 120, 50));
    QCOMPARE(credit[4], QRect(40, 5, 40, 10));
}

void LayoutFitTest::labelBeyondTheWidestWindowWraps()
{
    // B's 220 pixels in the 105 left beside the pane: three lines.
    const std::vector<QRect> rects = Fitted(SmallWindow(40, 220, 30, 0));
    QCOMPARE(rects[5], QRect(40, 15, 105, 30));
    // What lies below it moves down as far as it now reaches; the label above and the pane stay.
    QCOMPARE(rects[6], QRect(40, 45, 50, 15));
    QCOMPARE(rects[4], QRect(40, 5, 40, 10));
    QCOMPARE(rects[3], QRect(5, 5, 30, 40));
    QCOMPARE(rects[2], QRect(0, 0, 150, 65));
    QCOMPARE(rects[1], QRect(0, 65, 150, 10));
    QCOMPARE(rects[0], QRect(0, 0, 150, 75));
}

void LayoutFitTest::tallerLineMovesWhatItReaches()
{
    // A's font sets its line 14 high: B, right under it, and all below B move down by 4.
    std::vector<FitControl> controls = SmallWindow(40, 20, 30, 0);
    controls[4].textHeight = 14;
    const std::vector<QRect> rects = Fitted(controls);
    QCOMPARE(rects[4], QRect(40, 5, 40, 14));
    QCOMPARE(rects[5], QRect(40, 19, 30, 10));
    QCOMPARE(rects[6], QRect(40, 34, 50, 15));
    QCOMPARE(rects[0], QRect(0, 0, 100, 64));
    // Higher than the layout's line, but clear of what lies below: nothing moves.
    controls[4].textHeight = 0;
    controls[5].textHeight = 14;
    QCOMPARE(Fitted(controls)[6], QRect(40, 30, 50, 15));
    QCOMPARE(Fitted(controls)[0], QRect(0, 0, 100, 60));
}

void LayoutFitTest::buttonStaysCentredInItsFrame()
{
    // 6 wider: within the frame's room, 3 further left.
    QCOMPARE(Fitted(SmallWindow(40, 20, 36, 0))[7], QRect(7, 2, 36, 10));
    QCOMPARE(Fitted(SmallWindow(40, 20, 36, 0))[6], QRect(40, 30, 50, 15));
    // 20 wider: the frame grows to keep the margin on both sides, and the panel with it.
    const std::vector<QRect> rects = Fitted(SmallWindow(40, 20, 50, 0));
    QCOMPARE(rects[6], QRect(40, 30, 60, 15));
    QCOMPARE(rects[7], QRect(5, 2, 50, 10));
    QCOMPARE(rects[2].width(), 105);
}

void LayoutFitTest::frameWidensForItsCaption()
{
    const std::vector<QRect> rects = Fitted(SmallWindow(40, 20, 30, 60));
    QCOMPARE(rects[6], QRect(40, 30, 60, 15));
    QCOMPARE(rects[7], QRect(15, 2, 30, 10));
}

void LayoutFitTest::mirrored()
{
    QCOMPARE(layout::Mirrored(QRect(10, 5, 30, 7), 100), QRect(60, 5, 30, 7));
    QCOMPARE(layout::Mirrored(layout::Mirrored(QRect(10, 5, 30, 7), 100), 100),
             QRect(10, 5, 30, 7));
}

QTEST_APPLESS_MAIN(LayoutFitTest)
#include "layout_fit_test.moc"
