// SPDX-License-Identifier: MIT
// Tests of the numeric entry.

#include "tests/support/clicks.h"
#include "ui/widgets/spin_entry.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <limits>

namespace {

// Drives a SpinEntry through synthetic keys, clicks, wheel turns, focus changes and direct calls,
// and checks its text, its value and its signals. Rows from the _data slots feed the slots of the
// same name, and the entry is built anew inside the test function, so no state passes between
// rows. Prepare writes the starting text straight into the inner QLineEdit, and the QSignalSpy is
// created after that, so the counts cover only the action under test. The tests that depend on
// focus put the entry in a FocusWindow and must activate it first, since a widget has focus only
// in the active window.
constexpr int32_t int32Min = std::numeric_limits<int32_t>::min();
constexpr int32_t int32Max = std::numeric_limits<int32_t>::max();

// Searches the entry's children for its inner line edit. The callers dereference the result
// unchecked, so the entry must keep a QLineEdit among its descendants. Text set through it skips
// the key filter and the bounds, which is how the tests plant texts such as "abc" or "50".
QLineEdit* EditOf(SpinEntry& entry)
{
    return entry.findChild<QLineEdit*>();
}

// Fixes the locale to C so that the accepted decimal separator does not depend on the machine. A
// test that needs another locale must set it after this call, or it is overwritten. The text goes
// in as given, even if it is no number or lies outside the bounds.
void Prepare(SpinEntry& entry, int32_t minimum, int32_t maximum, const QString& text)
{
    entry.setLocale(QLocale::c());
    entry.setMinimum(minimum);
    entry.setMaximum(maximum);
    EditOf(entry)->setText(text);
}

// A window holding the entry and another control that can take the focus from it.
struct FocusWindow {
    QWidget window;
    // Created without a parent; adding both widgets to the layout makes them children of the
    // window, whose destructor then deletes them.
    SpinEntry* entry = new SpinEntry;
    QLineEdit* other = new QLineEdit;

    FocusWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(entry);
        layout->addWidget(other);
    }

    // Waits for the window system to make the window active and returns false on timeout. Callers
    // wrap it in QVERIFY, because the focus checks that follow would mean nothing in an inactive
    // window.
    bool activate()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

}  // namespace

// Qt Test runs the private slots as tests in the order declared, and calls a slot ending in _data
// first to build the rows for its namesake.
class SpinEntryTest : public QObject {
    Q_OBJECT

private slots:
    void reading_data();
    void reading();

    void typingAcceptsNumberCharacters_data();
    void typingAcceptsNumberCharacters();
    void typingRefusesOtherKeys_data();
    void typingRefusesOtherKeys();
    void editingKeysChangeTheText();
    void cutAndPasteMoveAnyText();
    void inputMethodTextIsFilteredLikeTyping();

    void stepKeys_data();
    void stepKeys();
    void wheelStepsWholeNotchesOnly();
    void spinButtonStepsAndTakesFocus_data();
    void spinButtonStepsAndTakesFocus();

    void leavingBoundsTheText_data();
    void leavingBoundsTheText();
    void switchingWindowsIsNotLeaving();

    void setValueFiresOnlyOnChange();
    void boundsChangeNeitherTextNorSignal();
};

// A text counts as a number only if all of it is an optional sign followed by ASCII digits and the
// result fits int32; otherwise the minimum stands in. The minimum is mostly 3, so that a fallback
// differs from a parsed 0. The bounds do not limit reading: "50" reads as 50 although the entry's
// maximum is 10.
void SpinEntryTest::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("expected");

    QTest::newRow("plain") << "7" << 3 << 7;
    QTest::newRow("zero") << "0" << 3 << 0;
    QTest::newRow("plus sign") << "+5" << 3 << 5;
    QTest::newRow("minus sign") << "-12" << 3 << -12;
    QTest::newRow("minus zero") << "-0" << 3 << 0;
    QTest::newRow("leading zeros") << "007" << 3 << 7;
    // Longer than any int32 written plainly, yet its value is 42, so overflow must be judged by
    // value and not by length.
    QTest::newRow("many leading zeros") << "0000000000000000000042" << 3 << 42;
    QTest::newRow("above range") << "50" << 3 << 50;
    QTest::newRow("below range") << "-4" << 3 << -4;
    QTest::newRow("int32 max") << "2147483647" << 3 << int32Max;
    QTest::newRow("int32 min") << "-2147483648" << 3 << int32Min;
    // One past the limit gives the minimum, neither a wrapped nor a clamped number.
    QTest::newRow("one above int32") << "2147483648" << 3 << 3;
    QTest::newRow("one below int32") << "-2147483649" << 3 << 3;
    // Too large even for 64 bits, so parsing into a wider integer must detect overflow as well.
    QTest::newRow("far beyond int32") << "99999999999999999999" << 3 << 3;
    QTest::newRow("empty") << "" << 3 << 3;
    QTest::newRow("lone plus") << "+" << 3 << 3;
    // A different minimum shows that the fallback is the one passed in, not a fixed number.
    QTest::newRow("lone minus") << "-" << -7 << -7;
    QTest::newRow("two signs") << "+-5" << 3 << 3;
    QTest::newRow("sign after digits") << "5-" << 3 << 3;
    QTest::newRow("sign inside") << "1-2" << 3 << 3;
    QTest::newRow("decimal point") << "3.5" << 3 << 3;
    QTest::newRow("decimal comma") << "3,5" << 3 << 3;
    QTest::newRow("trailing point") << "4." << 3 << 3;
    QTest::newRow("exponent") << "1e3" << 3 << 3;
    QTest::newRow("hex") << "0x10" << 3 << 3;
    QTest::newRow("leading blank") << " 5" << 3 << 3;
    QTest::newRow("trailing blank") << "5 " << 3 << 3;
    QTest::newRow("letters") << "abc" << 2 << 2;
    QTest::newRow("digits then letter") << "12a" << 3 << 3;
    // Unicode classes this character and the next row's as decimal digits, so a test such as
    // QChar::isDigit would let them through; only ASCII digits may count.
    QTest::newRow("full-width digit") << QString(QChar(0xFF15)) << 3 << 3;
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0665)) << 3 << 3;
    QTest::newRow("unicode minus") << QString(QChar(0x2212)) + "5" << 3 << 3;
    QTest::newRow("negative minimum") << "x" << int32Min << int32Min;
}

void SpinEntryTest::reading()
{
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, expected);

    // The free function and the widget must agree on the same text. Reading must also leave the
    // text alone: "007" gives 7 but stays "007".
    QCOMPARE(ReadEntryValue(text, minimum), expected);

    SpinEntry entry;
    // The maximum is derived from the minimum to keep the two apart; even with int32Min the sum
    // does not overflow.
    Prepare(entry, minimum, minimum + 7, text);
    QCOMPARE(entry.value(), expected);
    QCOMPARE(entry.text(), text);
}

// Typing is filtered by character, not by whether the whole text is a number. "+-0123456789-+" can
// be typed although it would read as the minimum, and "99" stays above the maximum of 10 while the
// entry is being edited.
void SpinEntryTest::typingAcceptsNumberCharacters_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("keys");

    QTest::newRow("digits and signs") << QLocale::c() << "+-0123456789-+";
    QTest::newRow("point in C locale") << QLocale::c() << "3.5";
    // The locale decides which separator can be typed, but not how the text is read: "3,5" is
    // still no number.
    QTest::newRow("comma in German locale") << QLocale(QLocale::German, QLocale::Germany) << "3,5";
    QTest::newRow("out of range stays") << QLocale::c() << "99";
}

void SpinEntryTest::typingAcceptsNumberCharacters()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, keys);

    SpinEntry entry;
    Prepare(entry, 3, 10, QString());
    // Must follow Prepare, which sets the C locale.
    entry.setLocale(locale);
    QSignalSpy changed(&entry, &SpinEntry::textChanged);

    // The keys go to the entry itself and not to its inner edit, so the entry's own filtering and
    // forwarding are tested.
    QTest::keyClicks(&entry, keys);

    QCOMPARE(entry.text(), keys);
    // One signal for a key: "3.5" gives three.
    QCOMPARE(changed.count(), keys.size());
}

void SpinEntryTest::typingRefusesOtherKeys_data()
{
    QTest::addColumn<QLocale>("locale");
    // Keys travel as int, so the rows convert the enum explicitly; Qt Test rejects a row value
    // whose type differs from its column's.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("letter") << c << int(Qt::Key_A) << Qt::KeyboardModifiers();
    QTest::newRow("capital letter")
        << c << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("exponent letter") << c << int(Qt::Key_E) << Qt::KeyboardModifiers();
    QTest::newRow("space") << c << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("return") << c << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad enter") << c << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("slash") << c << int(Qt::Key_Slash) << Qt::KeyboardModifiers();
    QTest::newRow("equals") << c << int(Qt::Key_Equal) << Qt::KeyboardModifiers();
    QTest::newRow("comma in C locale") << c << int(Qt::Key_Comma) << Qt::KeyboardModifiers();
    QTest::newRow("point in German locale")
        << german << int(Qt::Key_Period) << Qt::KeyboardModifiers();
}

void SpinEntryTest::typingRefusesOtherKeys()
{
    QFETCH(QLocale, locale);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    SpinEntry entry;
    Prepare(entry, 3, 10, QStringLiteral("12"));
    entry.setLocale(locale);
    // With the cursor between "1" and "2", a refused key that still inserted, deleted or moved
    // something would show up in the text or in the position.
    EditOf(entry)->setCursorPosition(1);
    QSignalSpy changed(&entry, &SpinEntry::textChanged);
    // Return and keypad Enter are among the refused keys, and must not report the editing as
    // finished either.
    QSignalSpy finished(&entry, &SpinEntry::editingFinished);

    QTest::keyClick(&entry, Qt::Key(key), modifiers);

    QCOMPARE(entry.text(), QStringLiteral("12"));
    QCOMPARE(EditOf(entry)->cursorPosition(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(finished.count(), 0);
}

// Follows one text through "123", "12", "2", "9" and empty, with the signal count rising only when
// the text changes. Moving the cursor and selecting leave it as it was.
void SpinEntryTest::editingKeysChangeTheText()
{
    SpinEntry entry;
    Prepare(entry, 3, 10, QStringLiteral("123"));
    QSignalSpy changed(&entry, &SpinEntry::textChanged);

    QTest::keyClick(&entry, Qt::Key_Backspace);
    QCOMPARE(entry.text(), QStringLiteral("12"));
    QCOMPARE(changed.count(), 1);

    QTest::keyClick(&entry, Qt::Key_Home);
    QTest::keyClick(&entry, Qt::Key_Delete);
    QCOMPARE(entry.text(), QStringLiteral("2"));
    QCOMPARE(changed.count(), 2);

    QTest::keyClick(&entry, Qt::Key_End);
    QTest::keyClick(&entry, Qt::Key_Left);
    QTest::keyClick(&entry, Qt::Key_Right);
    QCOMPARE(changed.count(), 2);

    QTest::keyClick(&entry, Qt::Key_A, Qt::ControlModifier);
    // Typing over the selection replaces "2" by "9" in one change, so one signal comes, not one
    // for the removal and another for the insertion.
    QTest::keyClick(&entry, Qt::Key_9);
    QCOMPARE(entry.text(), QStringLiteral("9"));
    QCOMPARE(changed.count(), 3);

    QTest::keyClick(&entry, Qt::Key_Backspace);
    QCOMPARE(entry.text(), QString());
    QCOMPARE(entry.value(), 3);
    QCOMPARE(changed.count(), 4);
}

// The clipboard goes round the filter that applies to typed keys: letters, blanks and a tab are
// pasted unchanged, and the value then falls back to the minimum.
void SpinEntryTest::cutAndPasteMoveAnyText()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString junk = QStringLiteral("a b.c\t+1");
    // Writes and reads back a probe first, because on some platforms the clipboard does not hold
    // text and the test could prove nothing.
    clipboard->setText(junk);
    if (clipboard->text() != junk)
        QSKIP("This platform keeps no clipboard text");

    SpinEntry entry;
    Prepare(entry, 3, 10, QStringLiteral("7"));
    QSignalSpy changed(&entry, &SpinEntry::textChanged);

    QTest::keyClick(&entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&entry, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(entry.text(), junk);
    QCOMPARE(entry.value(), 3);
    QCOMPARE(changed.count(), 1);

    // Puts a different text on the clipboard before the cut. Otherwise the junk left from the
    // paste would satisfy the last check even if the cut copied nothing.
    clipboard->setText(QStringLiteral("8"));
    QTest::keyClick(&entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&entry, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(entry.text(), QString());
    QCOMPARE(clipboard->text(), junk);
    QCOMPARE(changed.count(), 2);
}

// A committed string is accepted or refused as a whole. "4x" inserts nothing, not even the 4,
// while "-42" goes in after the "1" with a single signal for its three characters.
void SpinEntryTest::inputMethodTextIsFilteredLikeTyping()
{
    SpinEntry entry;
    Prepare(entry, 3, 10, QStringLiteral("1"));
    QSignalSpy changed(&entry, &SpinEntry::textChanged);

    QInputMethodEvent letters;
    letters.setCommitString(QStringLiteral("4x"));
    QApplication::sendEvent(&entry, &letters);
    QCOMPARE(entry.text(), QStringLiteral("1"));
    QCOMPARE(changed.count(), 0);

    QInputMethodEvent digits;
    digits.setCommitString(QStringLiteral("-42"));
    QApplication::sendEvent(&entry, &digits);
    QCOMPARE(entry.text(), QStringLiteral("1-42"));
    QCOMPARE(changed.count(), 1);
}

// A step reads the text, adds the step, then bounds the sum. With 3 to 10, "50" down is 49 and
// becomes 10, and "abc" up starts from the minimum and gives 4. Equal bounds switch the bounding
// off. The signal count is 1 exactly where the text differs afterwards.
void SpinEntryTest::stepKeys_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("signalCount");

    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    QTest::newRow("up inside") << 3 << 10 << "7" << up << "8" << 1;
    QTest::newRow("down inside") << 3 << 10 << "7" << down << "6" << 1;
    QTest::newRow("up to the maximum") << 3 << 10 << "9" << up << "10" << 1;
    QTest::newRow("up at the maximum") << 3 << 10 << "10" << up << "10" << 0;
    QTest::newRow("down at the minimum") << 3 << 10 << "3" << down << "3" << 0;
    QTest::newRow("down from above the range") << 3 << 10 << "50" << down << "10" << 1;
    QTest::newRow("up from above the range") << 3 << 10 << "50" << up << "10" << 1;
    QTest::newRow("up from below the range") << 3 << 10 << "-4" << up << "3" << 1;
    QTest::newRow("up from a non-number") << 3 << 10 << "abc" << up << "4" << 1;
    QTest::newRow("down from a non-number") << 3 << 10 << "abc" << down << "3" << 1;
    QTest::newRow("down from empty") << 3 << 10 << "" << down << "3" << 1;
    // 10 + 1 is bounded back to 10, but the text changes from "010" to "10", so the signal fires
    // although the number is the same.
    QTest::newRow("up at the maximum, other spelling") << 3 << 10 << "010" << up << "10" << 1;
    QTest::newRow("equal bounds, up") << 5 << 5 << "5" << up << "6" << 1;
    QTest::newRow("equal bounds, down") << 5 << 5 << "5" << down << "4" << 1;
    QTest::newRow("equal bounds, far outside") << 5 << 5 << "100" << up << "101" << 1;
    QTest::newRow("equal bounds wrap at int32")
        << 0 << 0 << "2147483647" << up << "-2147483648" << 1;
    // The sum wraps to the lowest int32 before it is bounded, so the result is the minimum 3 and
    // not the maximum 10.
    QTest::newRow("wrap at int32, then bounded") << 3 << 10 << "2147483647" << up << "3" << 1;
    QTest::newRow("page up is ten steps") << -20 << 20 << "4" << int(Qt::Key_PageUp) << "14" << 1;
    QTest::newRow("page up bounded") << 3 << 10 << "4" << int(Qt::Key_PageUp) << "10" << 1;
    QTest::newRow("page down bounded") << 3 << 10 << "9" << int(Qt::Key_PageDown) << "3" << 1;
}

void SpinEntryTest::stepKeys()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, expected);
    QFETCH(int, signalCount);

    SpinEntry entry;
    Prepare(entry, minimum, maximum, text);
    QSignalSpy changed(&entry, &SpinEntry::textChanged);

    QTest::keyClick(&entry, Qt::Key(key));

    QCOMPARE(entry.text(), expected);
    QCOMPARE(changed.count(), signalCount);
    // Stepping must not move the bounds, even when the text started outside them.
    QCOMPARE(entry.minimum(), minimum);
    QCOMPARE(entry.maximum(), maximum);
}

void SpinEntryTest::wheelStepsWholeNotchesOnly()
{
    SpinEntry entry;
    Prepare(entry, 3, 10, QStringLiteral("7"));
    QSignalSpy changed(&entry, &SpinEntry::textChanged);

    // Sends a wheel event with only an angle and no pixel delta; a positive angle steps up.
    auto turn = [&entry](int angle) {
        QWheelEvent event(QPointF(2, 2), entry.mapToGlobal(QPointF(2, 2)), QPoint(),
                          QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&entry, &event);
    };

    turn(QWheelEvent::DefaultDeltasPerStep);
    QCOMPARE(entry.text(), QStringLiteral("8"));
    QCOMPARE(changed.count(), 1);

    // Part of a notch must not touch an out-of-range text.
    EditOf(entry)->setText(QStringLiteral("50"));
    // Drops the signal caused by planting "50", so that the counts below start from zero.
    changed.clear();
    turn(30);
    QCOMPARE(entry.text(), QStringLiteral("50"));
    QCOMPARE(changed.count(), 0);

    // Completes the notch begun by the turn of 30. The entry must add up the parts: only now does
    // one step occur, 50 + 1 bounded to 10.
    turn(QWheelEvent::DefaultDeltasPerStep - 30);
    QCOMPARE(entry.text(), QStringLiteral("10"));
    QCOMPARE(changed.count(), 1);

    // A full notch back gives exactly one step, 10 to 9, so nothing may be left over from the
    // notch before.
    turn(-QWheelEvent::DefaultDeltasPerStep);
    QCOMPARE(entry.text(), QStringLiteral("9"));
    QCOMPARE(changed.count(), 2);
}

// The test uses bounds 3 to 10, and the buttons follow the same rule as the arrow keys: "-" is no
// number, so up starts from 3 and gives 4.
void SpinEntryTest::spinButtonStepsAndTakesFocus_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("signalCount");

    QTest::newRow("up inside") << "7" << true << "8" << 1;
    QTest::newRow("down inside") << "7" << false << "6" << 1;
    QTest::newRow("up at the maximum") << "10" << true << "10" << 0;
    QTest::newRow("down at the minimum") << "3" << false << "3" << 0;
    QTest::newRow("down from above the range") << "50" << false << "10" << 1;
    QTest::newRow("up from a non-number") << "-" << true << "4" << 1;
}

void SpinEntryTest::spinButtonStepsAndTakesFocus()
{
    QFETCH(QString, text);
    QFETCH(bool, up);
    QFETCH(QString, expected);
    QFETCH(int, signalCount);

    FocusWindow fixture;
    QVERIFY(fixture.activate());
    // Moves the focus away first, so that the entry can have it at the end only through the click.
    fixture.other->setFocus(Qt::TabFocusReason);
    QVERIFY(fixture.other->hasFocus());
    // Only now, so that the entry's loss of focus on activation bounds nothing.
    Prepare(*fixture.entry, 3, 10, text);
    QSignalSpy changed(fixture.entry, &SpinEntry::textChanged);

    const QRect button =
        support::SpinButtonRect(*fixture.entry, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
    // An empty rectangle has no usable centre, and the click would miss the button.
    QVERIFY(!button.isEmpty());
    QTest::mouseClick(fixture.entry, Qt::LeftButton, Qt::NoModifier, button.center());

    QVERIFY(fixture.entry->hasFocus());
    QCOMPARE(fixture.entry->text(), expected);
    QCOMPARE(changed.count(), signalCount);
}

// Leaving rewrites only a number outside the bounds. A number inside keeps its spelling ("+07"), a
// text that is no number stays even if it looks too large ("12.5"), and equal bounds leave any
// number alone, as in stepping.
void SpinEntryTest::leavingBoundsTheText_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<QString>("expected");

    QTest::newRow("above the range") << 3 << 10 << "50" << false << "10";
    QTest::newRow("just above") << 3 << 10 << "11" << false << "10";
    QTest::newRow("below the range") << 3 << 10 << "-3" << false << "3";
    QTest::newRow("just below") << 3 << 10 << "2" << false << "3";
    QTest::newRow("above, left by mouse") << 3 << 10 << "50" << true << "10";
    QTest::newRow("inside") << 3 << 10 << "7" << false << "7";
    QTest::newRow("inside, other spelling") << 3 << 10 << "+07" << false << "+07";
    QTest::newRow("at a bound") << 3 << 10 << "10" << false << "10";
    QTest::newRow("non-number") << 3 << 10 << "abc" << false << "abc";
    QTest::newRow("decimal") << 3 << 10 << "12.5" << false << "12.5";
    QTest::newRow("empty") << 3 << 10 << "" << true << "";
    QTest::newRow("equal bounds, above") << 5 << 5 << "50" << false << "50";
    QTest::newRow("equal bounds, below") << 5 << 5 << "-50" << true << "-50";
}

void SpinEntryTest::leavingBoundsTheText()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, text);
    QFETCH(bool, byMouse);
    QFETCH(QString, expected);

    FocusWindow fixture;
    Prepare(*fixture.entry, minimum, maximum, text);
    QVERIFY(fixture.activate());
    fixture.entry->setFocus(Qt::TabFocusReason);
    QVERIFY(fixture.entry->hasFocus());
    // Created once the entry has focus, so only the leaving itself is counted.
    QSignalSpy changed(fixture.entry, &SpinEntry::textChanged);

    if (byMouse)
        QTest::mouseClick(fixture.other, Qt::LeftButton);
    else
        QTest::keyClick(fixture.entry, Qt::Key_Tab);

    QVERIFY(fixture.other->hasFocus());
    QCOMPARE(fixture.entry->text(), expected);
    // Leaving signals only if it rewrites the text, and then once.
    QCOMPARE(changed.count(), expected == text ? 0 : 1);
}

// Losing focus because another window becomes active does not bound the text; moving to another
// control in the same window does. Without this difference, a half-typed number would change
// whenever the user looked something up elsewhere.
void SpinEntryTest::switchingWindowsIsNotLeaving()
{
    FocusWindow fixture;
    Prepare(*fixture.entry, 3, 10, QStringLiteral("50"));
    QVERIFY(fixture.activate());
    fixture.entry->setFocus(Qt::TabFocusReason);
    QSignalSpy changed(fixture.entry, &SpinEntry::textChanged);

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    // Shows that the focus really was lost, so the unchanged "50" is not just the result of the
    // entry having kept it.
    QVERIFY(!fixture.entry->hasFocus());
    QCOMPARE(fixture.entry->text(), QStringLiteral("50"));
    QCOMPARE(changed.count(), 0);

    QVERIFY(fixture.activate());
    // Qt gives the focus back to the widget that had it when the window is activated again, so the
    // Tab below leaves from the entry.
    QVERIFY(fixture.entry->hasFocus());
    QTest::keyClick(fixture.entry, Qt::Key_Tab);
    QCOMPARE(fixture.entry->text(), QStringLiteral("10"));
    QCOMPARE(changed.count(), 1);
}

// Setting a value ignores the bounds: with 3 to 10 in force, int32Min is kept and shown in full.
// Setting the number already shown changes no text and so sends no signal.
void SpinEntryTest::setValueFiresOnlyOnChange()
{
    SpinEntry entry;
    QCOMPARE(entry.text(), QStringLiteral("0"));
    entry.setMinimum(3);
    entry.setMaximum(10);
    QSignalSpy changed(&entry, &SpinEntry::textChanged);

    entry.setValue(7);
    QCOMPARE(entry.text(), QStringLiteral("7"));
    QCOMPARE(changed.count(), 1);

    entry.setValue(7);
    QCOMPARE(changed.count(), 1);

    entry.setValue(int32Min);
    QCOMPARE(entry.text(), QStringLiteral("-2147483648"));
    QCOMPARE(entry.value(), int32Min);
    QCOMPARE(changed.count(), 2);
}

// New bounds take effect lazily. Lowering the maximum to 5 leaves "9" both as text and as value,
// until Down computes 8 and bounds it to 5.
void SpinEntryTest::boundsChangeNeitherTextNorSignal()
{
    SpinEntry entry;
    Prepare(entry, 3, 10, QStringLiteral("9"));
    QSignalSpy changed(&entry, &SpinEntry::textChanged);

    entry.setMaximum(5);
    QCOMPARE(entry.maximum(), 5);
    QCOMPARE(entry.text(), QStringLiteral("9"));
    QCOMPARE(entry.value(), 9);
    QCOMPARE(changed.count(), 0);

    // The new bound applies at the next step.
    QTest::keyClick(&entry, Qt::Key_Down);
    QCOMPARE(entry.text(), QStringLiteral("5"));
    QCOMPARE(changed.count(), 1);

    // A non-number follows the minimum, yet its text stays.
    EditOf(entry)->setText(QStringLiteral("x"));
    changed.clear();
    // The value goes from 3 to 4 with no signal, since only the fallback moved; a listener on
    // textChanged does not hear of it.
    entry.setMinimum(4);
    QCOMPARE(entry.minimum(), 4);
    QCOMPARE(entry.value(), 4);
    QCOMPARE(entry.text(), QStringLiteral("x"));
    QCOMPARE(changed.count(), 0);
}

// Supplies a main that creates the QApplication, which must exist before any widget. As the class
// is defined in a source file, its moc output has to be included after it.
QTEST_MAIN(SpinEntryTest)
#include "spin_entry_test.moc"
