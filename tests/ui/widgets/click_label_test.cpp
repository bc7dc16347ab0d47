// SPDX-License-Identifier: MIT
// Tests of the clickable label.

#include "tests/support/clicks.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/coin_button.h"
#include "ui/widgets/text_color.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

// Scripts mouse input against the clickable label and the coin button and checks how many clicks
// each reports, then how the coin button sizes itself and how a text colour reaches the pixels. A
// table of step lists feeds one test that sends events straight to each widget, while two further
// tests work on a shown window. A step holds no coordinates, only whether the pointer is over the
// widget, so one script suits widgets of different sizes.
struct MouseStep {
    QTest::MouseAction action;
    Qt::MouseButton button;
    bool inside;
};

using MouseSteps = QList<MouseStep>;

MouseStep Press(bool inside = true, Qt::MouseButton button = Qt::LeftButton)
{
    return {QTest::MousePress, button, inside};
}

MouseStep Release(bool inside = true, Qt::MouseButton button = Qt::LeftButton)
{
    return {QTest::MouseRelease, button, inside};
}

MouseStep DoubleClick(Qt::MouseButton button = Qt::LeftButton)
{
    return {QTest::MouseDClick, button, true};
}

MouseStep MoveTo(bool inside)
{
    return {QTest::MouseMove, Qt::NoButton, inside};
}

// The mask drops alpha, so only red, green and blue are compared, and they must match exactly. A
// blended pixel at the edge of a glyph does not count: the text needs at least one fully covered
// pixel to be found.
bool HasPixelOf(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK))
                return true;
        }
    }
    return false;
}

// A letter in a window of its own, where clicks come through the window system.
struct LabelWindow {
    QWidget window;
    // The window is the parent and deletes the label. It must stay declared above this member,
    // because its address is used here during construction.
    ClickLabel* label = new ClickLabel(QStringLiteral("H"), &window);

    LabelWindow()
    {
        // The size leaves room beside the label: the tests put a coin button at (100, 20) and use
        // (150, 80) as a point off the label.
        window.resize(200, 100);
        label->move(20, 20);
    }

    // False means the window was not exposed in time, so callers check the result before sending
    // events. Child widgets are added before this call, since a child created after its parent is
    // shown stays hidden until shown itself.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

}  // namespace

// Lets a list of steps travel through the test table as a QVariant. It has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(MouseStep)

class ClickLabelTest : public QObject {
    Q_OBJECT

private slots:
    void mouseSequences_data();
    void mouseSequences();
    void doubleClickThroughTheWindowSystem();
    void releaseOutsideThroughTheWindowSystem();
    void coinFitsItsFaceAndFont();
    void textColorPaintsTheText();
};

void ClickLabelTest::mouseSequences_data()
{
    QTest::addColumn<MouseSteps>("steps");
    QTest::addColumn<int>("clicks");

    QTest::newRow("press and release") << MouseSteps{Press(), Release()} << 1;
    QTest::newRow("two clicks") << MouseSteps{Press(), Release(), Press(), Release()} << 2;
    QTest::newRow("release outside") << MouseSteps{Press(), Release(false)} << 0;
    // Leaving the widget with the button held does not cancel the click; what counts is where the
    // release happens.
    QTest::newRow("out and back in")
        << MouseSteps{Press(), MoveTo(false), MoveTo(true), Release()} << 1;
    QTest::newRow("release alone") << MouseSteps{Release()} << 0;
    // Qt delivers the second press of a double click as a double-click event, not a press. The
    // release after it adds nothing, so the four steps give 1 click.
    QTest::newRow("double click") << MouseSteps{Press(), Release(), DoubleClick(), Release()} << 1;
    // The third press arrives as an ordinary press again, so it counts: 1 for the first pair, 0
    // for the double click, 1 for the last pair, 2 in all.
    QTest::newRow("triple click") << MouseSteps{Press(),   Release(), DoubleClick(),
                                                Release(), Press(),   Release()}
                                  << 2;
    QTest::newRow("right button") << MouseSteps{Press(true, Qt::RightButton),
                                                Release(true, Qt::RightButton)}
                                  << 0;
    QTest::newRow("right double click")
        << MouseSteps{Press(true, Qt::RightButton), Release(true, Qt::RightButton),
                      DoubleClick(Qt::RightButton), Release(true, Qt::RightButton)}
        << 0;
    QTest::newRow("middle button")
        << MouseSteps{Press(true, Qt::MiddleButton), Release(true, Qt::MiddleButton)} << 0;
}

void ClickLabelTest::mouseSequences()
{
    QFETCH(MouseSteps, steps);
    QFETCH(int, clicks);

    // The coin letters count clicks as the label does.
    ClickLabel label(QStringLiteral("H"));
    CoinButton coin(QStringLiteral("H"));
    QSignalSpy labelClicked(&label, &ClickLabel::clicked);
    QSignalSpy coinClicked(&coin, &CoinButton::clicked);
    // The whole script runs on the label first and then on the coin button. Each has its own spy,
    // so the counts do not mix.
    for (QWidget* widget : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&coin)}) {
        const QPoint inside = widget->rect().center();
        // Ten pixels past the far corner in both directions: a widget of 20 by 16 gives (30, 26).
        const QPoint outside(widget->width() + 10, widget->height() + 10);
        for (const MouseStep& step : steps) {
            const QPoint pos = step.inside ? inside : outside;
            // The move call takes no button, which is why a move step stores NoButton.
            if (step.action == QTest::MouseMove)
                QTest::mouseMove(widget, pos);
            else
                QTest::mouseEvent(step.action, widget, step.button, Qt::NoModifier, pos);
        }
    }

    QCOMPARE(labelClicked.count(), clicks);
    QCOMPARE(coinClicked.count(), clicks);
    // A click selects nothing by itself: the owner sets the checked state.
    QVERIFY(!coin.isChecked());
}

void ClickLabelTest::doubleClickThroughTheWindowSystem()
{
    LabelWindow fixture;
    auto* coin = new CoinButton(QStringLiteral("H"), &fixture.window);
    coin->move(100, 20);
    QVERIFY(fixture.show());
    QSignalSpy clicked(fixture.label, &ClickLabel::clicked);
    QSignalSpy coinClicked(coin, &CoinButton::clicked);

    support::ClickAt(fixture.label);
    support::ClickAt(coin);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(coinClicked.count(), 1);

    // The spies are not cleared in between, so the expected total is 1 from the single click plus
    // 1 for the whole double click.
    support::DoubleClickAt(fixture.label);
    support::DoubleClickAt(coin);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(coinClicked.count(), 2);
}

void ClickLabelTest::releaseOutsideThroughTheWindowSystem()
{
    LabelWindow fixture;
    QVERIFY(fixture.show());
    QSignalSpy clicked(fixture.label, &ClickLabel::clicked);

    // The native window handle exists only once the widget has been shown, so this comes after
    // show().
    QWindow* window = fixture.window.windowHandle();
    // The label's geometry is relative to its parent, which is the top-level window, so the centre
    // is already in window coordinates.
    const QPoint onLabel = fixture.label->geometry().center();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, onLabel);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 80));
    QCOMPARE(clicked.count(), 0);

    // A press elsewhere does not make a release over the label a click.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 80));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, onLabel);
    QCOMPARE(clicked.count(), 0);
}

void ClickLabelTest::coinFitsItsFaceAndFont()
{
    QWidget parent;
    auto* coin = new CoinButton(QStringLiteral("H"), &parent);
    coin->move(30, 40);
    const QSize narrow = coin->size();
    QCOMPARE(narrow, coin->sizeHint());
    QVERIFY(narrow.width() >= coin->fontMetrics().horizontalAdvance(QStringLiteral("H")));

    // A longer face must resize the button at once, with no layout to do it, and leave its top
    // left corner in place.
    coin->setFace(QStringLiteral("HHHHHH"));
    QCOMPARE(coin->face(), QStringLiteral("HHHHHH"));
    QCOMPARE(coin->pos(), QPoint(30, 40));
    QCOMPARE(coin->size(), coin->sizeHint());
    QVERIFY(coin->width() >= coin->fontMetrics().horizontalAdvance(QStringLiteral("HHHHHH")));
    const QSize wide = coin->size();

    QFont bigger = coin->font();
    // QFont::pixelSize() is -1 for a font set in points, so the real size comes from QFontInfo: 13
    // pixels become 39.
    bigger.setPixelSize(3 * QFontInfo(bigger).pixelSize());
    coin->setFont(bigger);
    QCOMPARE(coin->pos(), QPoint(30, 40));
    QVERIFY(coin->width() > wide.width());
    QVERIFY(coin->height() > wide.height());
}

void ClickLabelTest::textColorPaintsTheText()
{
    ClickLabel label(QStringLiteral("H"));
    QFont font = label.font();
    // Large bold strokes give pixels of the pure text colour, which the exact match needs.
    font.setPixelSize(40);
    font.setBold(true);
    label.setFont(font);

    const QColor red(255, 0, 0);
    // Without this baseline, red found later would not prove that the colour call painted it.
    QVERIFY(!HasPixelOf(label.grab().toImage(), red.rgb()));

    SetTextColor(&label, red);
    QCOMPARE(TextColor(&label), red);
    // All three groups must hold the colour, or the text would change when the window loses focus
    // or the label is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(label.palette().color(group, QPalette::WindowText), red);
    QVERIFY(HasPixelOf(label.grab().toImage(), red.rgb()));

    SetTextColor(&label, Qt::black);
    QCOMPARE(TextColor(&label), QColor(Qt::black));
    QVERIFY(!HasPixelOf(label.grab().toImage(), red.rgb()));
}

QTEST_MAIN(ClickLabelTest)
#include "click_label_test.moc"
