// SPDX-License-Identifier: MIT
// The main window as laid out, measured at 120 dpi (QT_FONT_DPI=120), where the layout's pixel
// counts hold on the device.

#include "layout_geometry.h"
#include "tests/support/url_catcher.h"
#include "tests/support/window_fixture.h"
#include "ui/U_Flipsy2.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/spin_entry.h"
#include "ui/window_centring.h"

#include <QAccessible>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

#include <algorithm>

namespace {

// Every test gets a freshly opened window and looks its controls up by object name, so the typing,
// choosing and resizing in one test can't reach the next. layout_data() joins the shared table of
// rectangles with texts, fonts and colours, and layout() compares one control per row. The other
// tests cover what a table can't hold: stacking order, wrapping, focus, window size and position,
// and the credit link. TextOf(), FontText() and HasFocus() reduce different kinds of widget to
// values that can be compared.
QString TextOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    // The base class of all buttons, so that this covers radio buttons as well as push buttons
    // when startValues() runs through every widget in the window.
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (auto* entry = qobject_cast<const SpinEntry*>(widget))
        return entry->text();
    if (widget->isWindow())
        return widget->windowTitle();
    // Widgets of other kinds, such as the help pane, give a null string, which lets startValues()
    // pass in any widget at all.
    return QString();
}

// "12 bold italic underline": points, then the styles that are on.
QString FontText(const QFont& font)
{
    // pointSize() is -1 for a font that was set in pixels, so such a font fails the comparison
    // even if it looks the same.
    QString text = QString::number(font.pointSize());
    if (font.bold())
        text += QStringLiteral(" bold");
    if (font.italic())
        text += QStringLiteral(" italic");
    if (font.underline())
        text += QStringLiteral(" underline");
    return text;
}

// True also when the focus is in a child of the widget, as with a control built around an inner
// editor. With no focus anywhere it is false.
bool HasFocus(const QWidget* widget)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

}  // namespace

// Qt Test runs initTestCase() once, then init(), the test and cleanup() for each test or data row.
// The _data slots only fill tables for the test of the same name.
class WindowTest : public support::WindowTestObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void nestingAndStacking();
    void helpPane();
    void startValues();
    void longFlipRule();
    void tabCycle_data();
    void tabCycle();
    void fixedSize_data();
    void fixedSize();
    void centring_data();
    void centring();
    void creditLine();

private:
    // Opened in init() and closed in cleanup(), so pointers taken from it are good for one row
    // only.
    support::WindowFixture window;
};

void WindowTest::initTestCase()
{
    // Run with QT_FONT_DPI=120. Qt scales by whole factors only, here by 1, so the window's pixels
    // are the device's.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // At 120 dpi, 10 points are 10 * 120 / 72 = 16.7, so 17 pixels, and the table's other pixel
    // counts rest on the same density. If this fails, Qt Test runs none of the tests, rather than
    // reporting every row as wrong.
    QCOMPARE(screen->logicalDotsPerInch(), 120.0);
    QCOMPARE(screen->devicePixelRatio(), 1.0);
}

void WindowTest::init()
{
    // A failure here makes Qt Test skip the test itself, so the tests use the window without
    // checking again that it opened.
    QVERIFY(window.open());
}

void WindowTest::cleanup()
{
    window.close();
}

// One row per control, its tag being the control's object name, which layout() uses to find it.
// The columns must be filled in the order in which they are added.
void WindowTest::layout_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");         // relative to the parent
    QTest::addColumn<bool>("fitsText");      // the size is the text's, the table's is a guide
    QTest::addColumn<QString>("text");       // null: not a text of this table
    QTest::addColumn<QString>("font");       // Arial, points and styles
    QTest::addColumn<int>("fontPixels");     // the font's height in pixels
    QTest::addColumn<QColor>("foreground");  // invalid: the system's colour
    QTest::addColumn<QPoint>("probe");       // a point of plain background, relative
    QTest::addColumn<QColor>("background");  // invalid: not probed

    // A default QColor is invalid, which layout() takes as "the system's colour" in the foreground
    // column and as "don't probe" in the background column.
    const QColor system;
    const QColor blue(0, 0, 255);
    const QColor paleYellow(0xFF, 0xFF, 0xDD);
    const QColor paleGreen(0xE7, 0xFA, 0xEC);
    const QPoint none;
    const QString noText;
    // Starts a row with the parent, rectangle and fitsText from the shared table. The caller
    // streams the other six columns, from text to background, and each row needs all of them.
    const auto row = [](const char* name) -> QTestData& {
        const LayoutRect& layout = LayoutRectOf(QLatin1String(name));
        return QTest::newRow(name)
               << QString::fromLatin1(layout.parent) << layout.rect << layout.fitsText;
    };

    row("Form1") << "Flipsy V2.0"
                 << "10" << 17 << system << none << QColor();
    // No text here, as creditLine() checks the wording piece by piece.
    row("StaticText1") << noText << "10 bold underline" << 17 << blue << none << QColor();
    row("Panel1") << noText << "10" << 17 << system << none << QColor();
    row("Label1") << "Number of coins(3 to 10)"
                  << "10" << 17 << system << none << QColor();
    row("Label2") << "Number to reverse for each turn (2 to # of coins)"
                  << "10" << 17 << system << none << QColor();
    // 14 points at 120 dpi are 23.3, so 23 pixels; the 12 points of Label6 come to exactly 20.
    row("Proto") << "H"
                 << "14 bold" << 23 << system << none << QColor();
    row("Label3") << "Click letters to select coins to flip"
                  << "10 bold" << 17 << system << none << QColor();
    row("Label4") << "Flip will occur when 5 have been selected  "
                  << "10 bold" << 17 << system << none << QColor();
    row("Label5") << "Reclick a selected letter to unselect it.  "
                  << "10 bold" << 17 << system << none << QColor();
    row("Label6") << "Change all Heads to Tails"
                  << "12 bold italic underline" << 20 << system << none << QColor();
    // TextOf() doesn't read a text pane, so helpPane() checks the contents. The probe lies near
    // the lower left corner of the pane, where only its background is expected.
    row("Memo1") << noText << "10" << 17 << system << QPoint(4, 383) << paleYellow;
    row("NbrCoinsEdt") << "7"
                       << "10" << 17 << system << none << QColor();
    row("NbrReverseEdt") << "5"
                         << "10" << 17 << system << none << QColor();
    row("ResetBtn") << "Reset coins"
                    << "10" << 17 << system << none << QColor();
    row("GroupBox1") << "Program search"
                     << "10" << 17 << system << QPoint(310, 90) << paleGreen;
    row("NbrSolutionsGrp") << "Solutions to show"
                           << "10" << 17 << system << QPoint(184, 95) << paleGreen;
    row("SearchBtn") << "Search for solutions"
                     << "10" << 17 << system << none << QColor();
}

void WindowTest::layout()
{
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    QFETCH(bool, fitsText);
    QFETCH(QString, text);
    QFETCH(QString, font);
    QFETCH(int, fontPixels);
    QFETCH(QColor, foreground);
    QFETCH(QPoint, probe);
    QFETCH(QColor, background);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // findChild() searches below the window and can't return the window itself, so Form1 is a case
    // of its own.
    QWidget* widget =
        name == QLatin1String("Form1") ? window.get() : window->findChild<QWidget*>(name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    QCOMPARE(widget->isWindow() ? QString() : widget->parentWidget()->objectName(), parent);

    // Exactly the layout's pixels; a label that fits its text is as wide as the text, which
    // hinted text sets at the layout's width.
    const QRect actual =
        widget->isWindow() ? QRect(QPoint(0, 0), widget->size()) : widget->geometry();
    // The window's own rectangle is taken from 0,0, as its place on the screen is a matter for
    // centring(). The other controls are measured within their parent.
    QCOMPARE(actual, rect);
    if (fitsText)
        QCOMPARE(actual.width(), widget->sizeHint().width());

    // A null text means that the row has nothing to compare; an empty but non-null one would still
    // be checked.
    if (!text.isNull())
        QCOMPARE(TextOf(widget), text);
    QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
    QCOMPARE(FontText(widget->font()), font);
    // font() only tells what was asked for, while fontInfo() tells what the system found for it.
    // This catches a substitute or a wrong density that the two checks above would let through.
    QCOMPARE(widget->fontInfo().pixelSize(), fontPixels);

    const QPalette::ColorRole role = widget->foregroundRole();
    // The text role differs by kind of widget, such as button text or window text. Without a
    // colour of its own, a control must have the one the application's palette gives widgets of
    // its class.
    const QColor expectedForeground =
        foreground.isValid() ? foreground : QApplication::palette(widget).color(role);
    QCOMPARE(widget->palette().color(role), expectedForeground);

    if (background.isValid()) {
        // At this density a layout pixel is a device pixel, and so a pixel of the grab. The whole
        // window is grabbed, so that a frame inside a frame shows whatever both paint there.
        const QColor painted =
            window->grab().toImage().pixelColor(widget->mapTo(window.get(), probe));
        // name() gives "#rrggbb", so the comparison ignores alpha and the format in which the grab
        // stores its colours.
        QCOMPARE(painted.name(), background.name());
    }
}

// Compares the named children of each container in stacking order, then makes sure that no two
// siblings cover each other.
void WindowTest::nestingAndStacking()
{
    // Only direct children count, so the contents of GroupBox1 don't appear under Panel1. Unnamed
    // ones, such as helpers that Qt adds, are left out.
    const auto namedChildren = [](const QWidget* parent) {
        QStringList names;
        for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->objectName().isEmpty())
                names.append(child->objectName());
        return names;
    };
    // Qt keeps children bottom to top.
    QCOMPARE(namedChildren(window.get()), QStringList({"StaticText1", "Panel1"}));
    // The coin letters join the panel after its layout, so they lie on top.
    QCOMPARE(
        namedChildren(window->findChild<QFrame*>("Panel1")),
        QStringList({"Label1", "Label2", "Proto",       "Label3",        "Label4",   "Label5",
                     "Label6", "Memo1",  "NbrCoinsEdt", "NbrReverseEdt", "ResetBtn", "GroupBox1",
                     "Coin1",  "Coin2",  "Coin3",       "Coin4",         "Coin5",    "Coin6",
                     "Coin7",  "Coin8",  "Coin9",       "Coin10",        "MoveNote"}));
    // Ten letters are listed above although the game starts with seven coins: the letters exist
    // for the largest count from the start.
    QCOMPARE(namedChildren(window->findChild<QGroupBox*>("GroupBox1")),
             QStringList({"NbrSolutionsGrp", "SearchBtn"}));

    const QList<QWidget*> parents = {window.get(), window->findChild<QFrame*>("Panel1"),
                                     window->findChild<QGroupBox*>("GroupBox1")};
    for (const QWidget* parent : parents) {
        // This time unnamed and hidden children are included, so a control that appears later must
        // have a place of its own as well.
        const QList<QWidget*> siblings = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < siblings.size(); ++i)
            for (int j = i + 1; j < siblings.size(); ++j) {
                // The first coin letter covers the template on purpose.
                if (siblings[i] == window->findChild<ClickLabel*>("Proto") &&
                    siblings[j] == support::CoinLetters(*window)[0])
                    continue;
                // Controls may touch: one covering columns 0 to 9 and the next starting at column
                // 10 don't intersect. Starting j at i + 1 compares each pair once and no widget
                // with itself.
                QVERIFY2(!siblings[i]->geometry().intersects(siblings[j]->geometry()),
                         qPrintable(siblings[i]->objectName() + " overlaps " +
                                    siblings[j]->objectName()));
            }
    }
}

// Checks the help text and its line breaks first and types into the pane last, since the typing
// alters the text.
void WindowTest::helpPane()
{
    // Compared exactly, with the blanks at the line ends and the two empty lines.
    const QStringList lines = {
        "The objective of this puzzle is to reverse a set of coins ",
        "showing all heads so that they show all tails.  For each ",
        "move, two or more coins must be reversed (from Heads ",
        "to Tails or Tails to Heads). The number of coins and the ",
        "number which must be reversed for each move are ",
        "specified at right.",
        "",
        "In this version, the coins are represented by a row of \"H\" ",
        "or \"T\" characters.  To solve the problem yourself, click ",
        "on the each coin to be flipped in the current turn. ",
        "Selected coins will display in red.  When the correct ",
        "number have been selelected, those coins will be ",
        "automatically be reversed.",
        "",
        "Click the \"Search\" button to start a program search for ",
        "solutions.  Not all combinations of coin counts and ",
        "number to be reversed per move are solvable.  The ",
        "program will try up to 100,000 moves before giving up.",
    };
    QPlainTextEdit* memo = window->findChild<QPlainTextEdit*>("Memo1");
    QStringList shown;
    // A block is one line of the text as written, however it wraps; lineCount() in its layout is
    // the number of rows it takes on the screen. The test needs both, to tell a wrapped line from
    // two lines.
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        shown.append(block.text());
    QCOMPARE(shown, lines);
    // Each on a line of its own, as the layout's pane holds them at the layout's text widths.
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));

    QVERIFY(memo->verticalScrollBar()->isVisible());
    QVERIFY(!memo->horizontalScrollBar()->isVisible());
    // Zero is the top, so the player sees the beginning of the help even though it is longer than
    // the pane.
    QCOMPARE(memo->verticalScrollBar()->value(), 0);

    // Editable, and a line far wider than the pane wraps instead of scrolling sideways.
    QVERIFY(HasFocus(memo));
    QTest::keyClicks(memo, QString(200, QLatin1Char('x')));
    // The letters land in front of the first line, which shows that the cursor starts at the very
    // beginning of the text.
    QVERIFY(memo->document()->firstBlock().text().startsWith(QString(200, QLatin1Char('x'))));
    // A maximum of 0 leaves a scroll bar nowhere to go, so no part of the long line is out of
    // reach to the side.
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    QVERIFY(memo->document()->firstBlock().layout()->lineCount() > 1);
}

void WindowTest::startValues()
{
    QCOMPARE(window->findChild<SpinEntry*>("NbrCoinsEdt")->value(), 7);
    QCOMPARE(window->findChild<SpinEntry*>("NbrCoinsEdt")->minimum(), 3);
    QCOMPARE(window->findChild<SpinEntry*>("NbrCoinsEdt")->maximum(), 10);
    QCOMPARE(window->findChild<SpinEntry*>("NbrReverseEdt")->value(), 5);
    QCOMPARE(window->findChild<SpinEntry*>("NbrReverseEdt")->minimum(), 2);
    // The upper bound is the coin count, 7 at the start, and not a fixed number: more coins can't
    // be turned than there are.
    QCOMPARE(window->findChild<SpinEntry*>("NbrReverseEdt")->maximum(), 7);

    RadioGroup* choices = window->findChild<RadioGroup*>("NbrSolutionsGrp");
    QCOMPARE(choices->count(), 3);
    QCOMPARE(choices->item(0)->text(), QStringLiteral("Shortest  solution"));
    QCOMPARE(choices->item(1)->text(), QStringLiteral("First 10 solutions"));
    QCOMPARE(choices->item(2)->text(), QStringLiteral("First 100 solutions"));
    QCOMPARE(choices->currentIndex(), 0);

    // No accelerators, no hints, no default button.
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // Qt reads "&" in a button or label text as the mark of an accelerator key, so none may
        // appear. The loop takes in the widgets inside other controls too.
        QVERIFY2(!TextOf(widget).contains(QLatin1Char('&')), qPrintable(widget->objectName()));
        QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
        if (auto* button = qobject_cast<const QPushButton*>(widget))
            QVERIFY(!button->isDefault() && !button->autoDefault());
    }
}

// Label4 repeats the per-move count while it is being typed, so it has to cope with numbers the
// entry would not keep.
void WindowTest::longFlipRule()
{
    QLabel* rule = window->findChild<QLabel*>("Label4");
    SpinEntry* entry = window->findChild<SpinEntry*>("NbrReverseEdt");
    // Selecting everything first makes the typed digits replace the old count: typing 3 after 5
    // gives 3, not 53 or 35.
    const auto type = [entry](const QString& text) {
        entry->setFocus();
        entry->selectAll();
        QTest::keyClicks(entry, text);
    };
    // Typed, the count is not bounded until the entry is left.
    type(QStringLiteral("2147483647"));
    // This is the largest 32-bit int, ten digits long, and far above the entry's maximum of 7. The
    // label follows each key, without waiting for Enter or a change of focus.
    QCOMPARE(rule->text(), QStringLiteral("Coins will flip when 2147483647 have been selected"));
    // Cut off at the panel's inside edge rather than drawn over its frame and past the window.
    QVERIFY(rule->sizeHint().width() > rule->width());
    // Both sides are in the panel's coordinates, since Label4 is a child of Panel1. contentsRect()
    // leaves out the frame, so the label ends on the last column inside it.
    QCOMPARE(rule->geometry().right(),
             window->findChild<QFrame*>("Panel1")->contentsRect().right());

    // A count that fits gives the line its text's width again.
    type(QStringLiteral("3"));
    QCOMPARE(rule->text(), QStringLiteral("Coins will flip when 3 have been selected"));
    // The earlier cut must not stick: the width has to be worked out again from the new text, here
    // back to the full size hint.
    QCOMPARE(rule->width(), rule->sizeHint().width());
    QVERIFY(rule->geometry().right() <
            window->findChild<QFrame*>("Panel1")->contentsRect().right());
}

void WindowTest::tabCycle_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

// Six key presses must lead from the help pane through all the stops and back to it. The radio
// group counts as one stop, entered at its chosen item.
void WindowTest::tabCycle()
{
    QFETCH(bool, backwards);
    // With another item chosen, the cycle must pass through that one.
    window->findChild<RadioGroup*>("NbrSolutionsGrp")->setCurrentIndex(2);
    QList<QWidget*> cycle = {window->findChild<SpinEntry*>("NbrCoinsEdt"),
                             window->findChild<SpinEntry*>("NbrReverseEdt"),
                             window->findChild<QPushButton*>("ResetBtn"),
                             window->findChild<RadioGroup*>("NbrSolutionsGrp")->item(2),
                             window->findChild<QPushButton*>("SearchBtn"),
                             window->findChild<QPlainTextEdit*>("Memo1")};
    // The walk starts in Memo1 and ends there in both directions, so the last entry stays in place
    // and only the five before it are turned round. Backwards that gives SearchBtn first and
    // NbrCoinsEdt fifth.
    if (backwards)
        std::reverse(cycle.begin(), cycle.end() - 1);

    QVERIFY(HasFocus(window->findChild<QPlainTextEdit*>("Memo1")));
    for (QWidget* expected : cycle) {
        // The key goes to whatever has the focus now, so each step depends on the one before and
        // the first wrong stop ends the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY2(HasFocus(expected),
                 qPrintable(QStringLiteral("expected %1 (%2), focus in %3")
                                .arg(expected->objectName(), expected->metaObject()->className(),
                                     QApplication::focusWidget()->metaObject()->className())));
    }
    // A text pane takes Tab as a character by default. The first press is made in Memo1, so it
    // must have moved the focus without leaving a tab in the help.
    QVERIFY(
        !window->findChild<QPlainTextEdit*>("Memo1")->toPlainText().contains(QLatin1Char('\t')));
}

// The last row keeps the window's own height of 514 and asks only for more width, so each
// direction must be held by itself.
void WindowTest::fixedSize_data()
{
    QTest::addColumn<QSize>("request");
    QTest::newRow("smaller") << QSize(300, 200);
    QTest::newRow("larger") << QSize(1200, 900);
    QTest::newRow("wider only") << QSize(1000, 514);
}

void WindowTest::fixedSize()
{
    QFETCH(QSize, request);
    const QSize before = window->size();
    window->resize(request);
    // Gives the window system time to answer; a size that changed only after the call would be
    // missed without the wait.
    QTest::qWait(20);
    QCOMPARE(window->size(), before);
    // What a window manager reads to refuse a drag of the frame.
    QCOMPARE(window->windowHandle()->minimumSize(), before);
    // With minimum and maximum both equal to the present size there is nothing left to drag. They
    // are read from the QWindow, the object through which Qt passes limits to the platform.
    QCOMPARE(window->windowHandle()->maximumSize(), before);
}

void WindowTest::centring_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("topLeft");
    // Half of what the window leaves free: (1920 - 710) / 2 = 605 across and (1080 - 514) / 2 =
    // 283 down.
    QTest::newRow("roomy") << QRect(0, 0, 1920, 1080) << QPoint(605, 283);
    // Halves are rounded down: (1025 - 710) / 2 = 157.5 gives 157, and (769 - 514) / 2 = 127.5
    // gives 127.
    QTest::newRow("odd leftover") << QRect(0, 0, 1025, 769) << QPoint(157, 127);
    // The window is 70 pixels wider than this screen. Centring would put its left edge off the
    // screen, so that edge stays at 0 while the height is still centred; the next row is the same
    // thing for the other direction.
    QTest::newRow("narrower") << QRect(0, 0, 640, 1080) << QPoint(0, 283);
    QTest::newRow("lower") << QRect(0, 0, 1920, 400) << QPoint(605, 0);
    QTest::newRow("smaller both ways") << QRect(0, 0, 320, 240) << QPoint(0, 0);
    // The screen's own corner is added: 1920 + (1280 - 710) / 2 = 2205.
    QTest::newRow("beside another screen") << QRect(1920, 0, 1280, 1024) << QPoint(2205, 255);
    // Too small both ways, so the window goes to the corner of this screen, -640,100. A limit at 0
    // instead of the screen's edge would move it to the neighbouring screen.
    QTest::newRow("narrower, beside another") << QRect(-640, 100, 640, 480) << QPoint(-640, 100);
}

void WindowTest::centring()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, topLeft);
    // The rule is tried as a plain function with made-up screens, as a test run has just the one
    // real screen to place a window on.
    QCOMPARE(CentredTopLeft(QSize(710, 514), screen), topLeft);

    // The window itself went where the rule puts it on the primary screen, with its frame.
    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    // There must be a frame, or the next check couldn't tell whether the frame was counted in. For
    // a top-level widget pos() is the corner of the frame, not of the contents, so both sides
    // speak of the same rectangle.
    QVERIFY(window->frameGeometry().size() != window->size());
    QCOMPARE(window->pos(), CentredTopLeft(window->frameGeometry().size(), primary));
}

void WindowTest::creditLine()
{
    ClickLabel* credit = window->findChild<ClickLabel*>("StaticText1");
    // The parts are looked for one by one, so the words between them are free to change.
    QVERIFY(credit->text().contains(QStringLiteral("2026")));
    QVERIFY(credit->text().contains(QStringLiteral("Flipsy authors")));
    QVERIFY(credit->text().contains(QStringLiteral("flipsy.example.org")));
    // alignment() holds the vertical flags too; the mask leaves only the horizontal part to
    // compare.
    QCOMPARE(credit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(credit->cursor().shape(), Qt::PointingHandCursor);
    // The link takes no focus, so it is no stop in tabCycle() and a click leaves the cursor in the
    // help pane.
    QCOMPARE(credit->focusPolicy(), Qt::NoFocus);

    // Must be in place before the first click, so that the address is recorded here when the link
    // opens it.
    support::UrlCatcher catcher;
    QTest::mouseClick(credit, Qt::LeftButton, Qt::NoModifier, QPoint(credit->width() / 2, 5));
    const QList<QUrl> site = {QUrl(QStringLiteral("https://flipsy.example.org/"))};
    QCOMPARE(catcher.opened(), site);
    // Opening takes nothing from the window.
    QVERIFY(HasFocus(window->findChild<QPlainTextEdit*>("Memo1")));

    // A screen reader follows the link with its press action, which opens the same site once
    // the reader's call has returned.
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(credit);
    QCOMPARE(link->role(), QAccessible::Link);
    // Forgets the mouse click's address; otherwise the check for an empty list below would fail,
    // and the last one could pass on the old entry.
    catcher.clear();
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Empty right after the action, so the opening is put off to the event loop. QTRY_COMPARE then
    // runs that loop until the address arrives or its time is up.
    QVERIFY(catcher.opened().isEmpty());
    QTRY_COMPARE(catcher.opened(), site);
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
