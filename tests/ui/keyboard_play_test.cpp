// SPDX-License-Identifier: MIT
// Playing by keys alone: into the coin row and out of it, moving along it, selecting, and the
// game won; the focus mark; the focus never on a hidden coin and never taken by a click.
#include "tests/support/box_watcher.h"
#include "tests/support/clicks.h"
#include "tests/support/window_fixture.h"
#include "ui/U_Flipsy2.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/spin_entry.h"
#include "ui/widgets/text_color.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

namespace {

QWidget* Focus()
{
    return QApplication::focusWidget();
}

QString NameOf(const QWidget* widget)
{
    return widget != nullptr ? widget->objectName() : QStringLiteral("<none>");
}

// Through the window, as the keyboard delivers: to whatever has the focus, shortcuts first.
void Key(const TForm1& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

}  // namespace

class KeyboardPlayTest : public support::WindowTestObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void intoAlongAndOutOfTheRow();
    void arrowsGoTheWayTheRowRunsRightToLeft();
    void threeMoveGameByKeys();
    void focusSurvivesFlipAndResetButNotHiding();
    void clickLeavesTheFocus();
    void focusMarkKeepsLetterAndColour();

private:
    support::WindowFixture window;
};

void KeyboardPlayTest::init()
{
    QVERIFY(window.open());
}

void KeyboardPlayTest::cleanup()
{
    window.close();
}

void KeyboardPlayTest::intoAlongAndOutOfTheRow()
{
    const auto coin = [this](int number) -> QWidget* {
        return support::CoinLetters(*window)[number - 1];
    };
    // clang-format off
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* to;
    } steps[] = {
        {"F6 from the pane", Qt::Key_F6, Qt::NoModifier, coin(1)},
        {"Left at the first coin", Qt::Key_Left, Qt::NoModifier, coin(1)},
        {"Right", Qt::Key_Right, Qt::NoModifier, coin(2)},
        {"End: the last shown coin, not a hidden one", Qt::Key_End, Qt::NoModifier, coin(7)},
        {"Right at the last shown coin", Qt::Key_Right, Qt::NoModifier, coin(7)},
        {"Home", Qt::Key_Home, Qt::NoModifier, coin(1)},
        {"Right again", Qt::Key_Right, Qt::NoModifier, coin(2)},
        {"Tab leaves for the reset button", Qt::Key_Tab, Qt::NoModifier, window->findChild<QPushButton*>("ResetBtn")},
        {"Tab goes on in the cycle", Qt::Key_Tab, Qt::NoModifier, window->findChild<RadioGroup*>("NbrSolutionsGrp")->item(0)},
        {"F6 comes back to the coin it left", Qt::Key_F6, Qt::NoModifier, coin(2)},
        {"Shift+Tab leaves for the per-move entry", Qt::Key_Tab, Qt::ShiftModifier,
         window->findChild<SpinEntry*>("NbrReverseEdt")},
        {"F6 from an entry", Qt::Key_F6, Qt::NoModifier, coin(2)},
        {"Escape goes back where F6 came from", Qt::Key_Escape, Qt::NoModifier,
         window->findChild<SpinEntry*>("NbrReverseEdt")},
        {"Tab from the entry, as before", Qt::Key_Tab, Qt::NoModifier, window->findChild<QPushButton*>("ResetBtn")},
    };
    // clang-format on
    QCOMPARE(Focus(), window->findChild<QPlainTextEdit*>("Memo1"));
    for (const auto& step : steps) {
        Key(*window, step.key, step.modifiers);
        QVERIFY2(Focus() == step.to,
                 qPrintable(QStringLiteral("%1: focus on %2, not %3")
                                .arg(step.what, NameOf(Focus()), NameOf(step.to))));
    }
    // F6 a second time leaves as it came in; the keys typed nothing anywhere.
    window->findChild<QPushButton*>("SearchBtn")->setFocus(Qt::TabFocusReason);
    Key(*window, Qt::Key_F6);
    QCOMPARE(Focus(), coin(2));
    Key(*window, Qt::Key_F6);
    QCOMPARE(Focus(), window->findChild<QPushButton*>("SearchBtn"));
    QCOMPARE(window->findChild<SpinEntry*>("NbrReverseEdt")->text(), QStringLiteral("5"));
    QCOMPARE(window.play().MoveCount, 0);
}

void KeyboardPlayTest::arrowsGoTheWayTheRowRunsRightToLeft()
{
    window.close();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore =
        qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto); });
    QVERIFY(window.open());
    const auto coins = support::CoinLetters(*window);
    // Coin 1 stands rightmost: Left goes on to coin 2, Right back to coin 1.
    Key(*window, Qt::Key_F6);
    QCOMPARE(Focus(), coins[0]);
    Key(*window, Qt::Key_Left);
    QCOMPARE(Focus(), coins[1]);
    QVERIFY(coins[1]->x() < coins[0]->x());
    Key(*window, Qt::Key_Right);
    QCOMPARE(Focus(), coins[0]);
}

void KeyboardPlayTest::threeMoveGameByKeys()
{
    Key(*window, Qt::Key_F6);
    const auto select = [this](int coin, Qt::Key key) {
        Key(*window, Qt::Key_Home);
        for (int i = 1; i < coin; ++i)
            Key(*window, Qt::Key_Right);
        Key(*window, key);
    };
    // Space and Return both select; a second press withdraws, as a second click does.
    select(3, Qt::Key_Space);
    QVERIFY(support::CoinLetters(*window)[2]->isChecked());
    select(3, Qt::Key_Return);
    QVERIFY(!support::CoinLetters(*window)[2]->isChecked());
    QCOMPARE(TextColor(support::CoinLetters(*window)[2]), QColor(Qt::black));

    support::BoxWatcher boxes(support::BoxAnswer::Return);
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return};
    int press = 0;
    for (const auto& move :
         {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, std::initializer_list<int>{1, 2, 3, 4, 7}})
        for (const int coin : move)
            select(coin, keys[press++ % 2]);
    QCOMPARE(boxes.seen().size(), std::size_t{1});
    QCOMPARE(boxes.seen().front().text,
             QStringLiteral("Congratulations, you solved it in 3 moves!"));
    QCOMPARE(window.play().MoveCount, 3);
    for (const CoinButton* letter : support::CoinLetters(*window))
        if (letter->isVisible())
            QVERIFY(letter->face() == QLatin1String("T") && !letter->isChecked());
    // The window gives the focus back to the coin that won when it is active again.
    QCOMPARE(window->focusWidget(), support::CoinLetters(*window)[6]);
}

void KeyboardPlayTest::focusSurvivesFlipAndResetButNotHiding()
{
    window->findChild<SpinEntry*>("NbrReverseEdt")->setValue(2);
    Key(*window, Qt::Key_F6);
    Key(*window, Qt::Key_Space);
    Key(*window, Qt::Key_Right);
    Key(*window, Qt::Key_Space);
    QCOMPARE(support::CoinLetters(*window)[1]->face(), QStringLiteral("T"));
    QCOMPARE(Focus(), support::CoinLetters(*window)[1]);

    // A reset from the reset button's action, the keyboard focus staying where it is.
    window->findChild<QPushButton*>("ResetBtn")->click();
    QCOMPARE(support::CoinLetters(*window)[1]->face(), QStringLiteral("H"));
    QCOMPARE(Focus(), support::CoinLetters(*window)[1]);

    // Coin 7 focused, then the row shrinks to three: the focus leaves the hidden coin.
    Key(*window, Qt::Key_End);
    QCOMPARE(Focus(), support::CoinLetters(*window)[6]);
    window->findChild<SpinEntry*>("NbrCoinsEdt")->setValue(3);
    QVERIFY(support::CoinLetters(*window)[6]->isHidden());
    QVERIFY(Focus() != nullptr);
    QVERIFY2(Focus() != support::CoinLetters(*window)[6], qPrintable(NameOf(Focus())));
    // Back into the row, the key finds a shown coin rather than the hidden one it left.
    window->findChild<QPlainTextEdit*>("Memo1")->setFocus(Qt::TabFocusReason);
    Key(*window, Qt::Key_F6);
    QCOMPARE(Focus(), support::CoinLetters(*window)[0]);
    Key(*window, Qt::Key_End);
    QCOMPARE(Focus(), support::CoinLetters(*window)[2]);
}

void KeyboardPlayTest::clickLeavesTheFocus()
{
    QCOMPARE(Focus(), window->findChild<QPlainTextEdit*>("Memo1"));
    support::ClickAt(support::CoinLetters(*window)[3]);
    QCOMPARE(TextColor(support::CoinLetters(*window)[3]), QColor(Qt::red));
    QCOMPARE(Focus(), window->findChild<QPlainTextEdit*>("Memo1"));
    // Within the row too: a click selects, the keyboard's coin stays.
    Key(*window, Qt::Key_F6);
    support::ClickAt(support::CoinLetters(*window)[4]);
    QCOMPARE(TextColor(support::CoinLetters(*window)[4]), QColor(Qt::red));
    QCOMPARE(Focus(), support::CoinLetters(*window)[0]);
}

void KeyboardPlayTest::focusMarkKeepsLetterAndColour()
{
    CoinButton* coin = support::CoinLetters(*window)[0];
    SetTextColor(coin, Qt::red);
    const QImage unfocused = coin->grab().toImage();
    Key(*window, Qt::Key_F6);
    QCOMPARE(Focus(), coin);
    const QImage focused = coin->grab().toImage();
    QCOMPARE(focused.size(), unfocused.size());
    // The mark changes some pixels, and only pixels that did not show the letter.
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                ++changed;
                QCOMPARE(unfocused.pixelColor(x, y), coin->palette().color(QPalette::Window));
            }
    QVERIFY(changed >= focused.width());
}

QTEST_MAIN(KeyboardPlayTest)
#include "keyboard_play_test.moc"
