// SPDX-License-Identifier: MIT
// The coin row's menu: how it opens, its entries and keys, undo and redo as the row shows them,
// what clears the history, the hint in the pane, and the pane's own Ctrl+Z.

#include "tests/support/box_watcher.h"
#include "tests/support/clicks.h"
#include "tests/support/window_fixture.h"
#include "ui/U_Flipsy2.h"
#include "ui/widgets/spin_entry.h"
#include "ui/widgets/text_color.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Through the window, as the keyboard delivers: to whatever has the focus, shortcuts first.
void Key(const TForm1& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

// Finds an open menu among the window's children. Null means that none is open, which some tests
// expect and others treat as a failure.
QMenu* ShownMenu(const TForm1& window)
{
    for (QMenu* menu : window.findChildren<QMenu*>())
        if (menu->isVisible())
            return menu;
    return nullptr;
}

}  // namespace

// Each test, and each data row, runs between init() and cleanup() on a newly opened window: seven
// heads, five coins to a move, no history. Input goes in as mouse and key events, and the results
// are read back through row(), entries(), paneLines() and the counters of window.play().
class PlayMenuTest : public support::WindowTestObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensFromTheMouseAndTheKeys_data();
    void opensFromTheMouseAndTheKeys();
    void entriesApplyOnlyWhereTheyCan();
    void undoAndRedoByKeys();
    void undoWithdrawsTheSelectionFirst();
    void everyResetClearsTheHistory_data();
    void everyResetClearsTheHistory();
    void theBoxCountsTheFlipsThatStand();
    void hintFromTheRowAsItStands();
    void hintSaysWhyThereIsNone();
    void thePaneKeepsItsOwnUndo();

private:
    QString row() const;  // the shown letters, a selected one in lower case: "TTTTTHh"
    void click(std::initializer_list<int> coins) const;
    void focusCoin() const;  // F6: the focus onto a coin letter
    QStringList entries(bool enabledOnly);
    QStringList paneLines() const;

    support::WindowFixture window;
};

void PlayMenuTest::init()
{
    QVERIFY(window.open());
}

void PlayMenuTest::cleanup()
{
    // A failed check leaves its test at once, possibly with the menu still open, so the menu is
    // closed here before the window.
    if (QMenu* menu = ShownMenu(*window))
        menu->close();
    window.close();
}

QString PlayMenuTest::row() const
{
    QString text;
    // Hidden slots are skipped, so the length of the string is the number of coins shown. With
    // coin 2 of seven selected it reads "HhHHHHH".
    for (const CoinButton* letter : support::CoinLetters(*window))
        if (letter->isVisible())
            text +=
                TextColor(letter) == QColor(Qt::red) ? letter->face().toLower() : letter->face();
    return text;
}

void PlayMenuTest::click(std::initializer_list<int> coins) const
{
    // Coins are numbered from 1, the letters from 0. The click that brings the selection up to the
    // per-move count makes the move, so at five per move a list of ten coins plays two moves.
    for (int coin : coins)
        support::ClickAt(support::CoinLetters(*window)[coin - 1]);
}

void PlayMenuTest::focusCoin() const
{
    Key(*window, Qt::Key_F6);
    // The callers go on to send Ctrl+Z and the like to whatever has the focus, so it matters that
    // F6 really ended on a coin.
    QVERIFY(qobject_cast<CoinButton*>(QApplication::focusWidget()) != nullptr);
}

// The menu's entries, opened with a right-click on coin 1 and closed again.
QStringList PlayMenuTest::entries(bool enabledOnly)
{
    const CoinButton* coin = support::CoinLetters(*window)[0];
    // The event goes to the native window, hence the mapping from the coin's coordinates to the
    // window's. The menu has to be up when this call returns, without blocking it, because the
    // next lines read its entries.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      coin->mapTo(window.get(), coin->rect().center()));
    QStringList texts;
    QMenu* menu = ShownMenu(*window);
    // A marker instead of an empty list, so that a menu that never opened cannot be taken for one
    // with nothing enabled.
    if (menu == nullptr)
        return {QStringLiteral("<no menu>")};
    for (const QAction* action : menu->actions())
        if (action->isEnabled() || !enabledOnly)
            texts << action->text();
    // An open popup would take the clicks and keys that the caller sends next.
    menu->close();
    return texts;
}

QStringList PlayMenuTest::paneLines() const
{
    // Empty parts are kept: an empty pane gives one empty string, and a trailing newline would add
    // one at the end.
    return window->findChild<QPlainTextEdit*>("Memo1")->toPlainText().split(u'\n');
}

void PlayMenuTest::opensFromTheMouseAndTheKeys_data()
{
    // 0 is the mouse, 1 the Menu key, 2 Shift+F10. The value also decides below whether an entry
    // should be active on opening.
    QTest::addColumn<int>("how");
    QTest::newRow("right-click on coin 3") << 0;
    QTest::newRow("Menu key on a coin") << 1;
    QTest::newRow("Shift+F10 on a coin") << 2;
}

void PlayMenuTest::opensFromTheMouseAndTheKeys()
{
    QFETCH(int, how);
    const QString before = row();
    if (how == 0) {
        const CoinButton* coin = support::CoinLetters(*window)[2];
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          coin->mapTo(window.get(), coin->rect().center()));
    } else if (how == 1) {
        // The platform makes the Menu key a context menu event for the widget with the focus.
        focusCoin();
        QWidget* focus = QApplication::focusWidget();
        const QPoint at = focus->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
        // sendEvent() delivers before it returns, so the menu can be looked up straight away and
        // the event can live on the stack.
        QApplication::sendEvent(focus, &event);
    } else {
        focusCoin();
        Key(*window, Qt::Key_F10, Qt::ShiftModifier);
    }
    QMenu* menu = ShownMenu(*window);
    QVERIFY(menu != nullptr);
    QStringList texts, keys;
    for (const QAction* action : menu->actions()) {
        texts << action->text();
        // The portable form spells the keys the same on every platform and in every language. An
        // entry without a shortcut gives an empty string.
        keys << action->shortcut().toString(QKeySequence::PortableText);
    }
    // The order counts too: everyResetClearsTheHistory() picks the reset by its index, 3.
    QCOMPARE(texts, QStringList({"Undo move", "Redo move", "Hint", "Reset coins"}));
    QCOMPARE(keys, QStringList({"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+H", ""}));
    // From the keys it opens on its first entry that applies, nothing to undo yet, so that a
    // screen reader reads it at once; from the mouse on none.
    const QAction* active = menu->activeAction();
    QCOMPARE(active != nullptr ? active->text() : QString(), how == 0 ? QString() : "Hint");
    // Opening it selects nothing and turns nothing.
    QCOMPARE(row(), before);

    // Neither the keys nor a right-click elsewhere open it: the pane keeps its own.
    menu->close();
    window->findChild<QPlainTextEdit*>("Memo1")->setFocus();
    Key(*window, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(ShownMenu(*window), nullptr);
}

void PlayMenuTest::entriesApplyOnlyWhereTheyCan()
{
    QCOMPARE(entries(true), QStringList({"Hint", "Reset coins"}));
    // One selected coin is enough to enable undo, before any move has been made.
    click({1});
    QCOMPARE(entries(true), QStringList({"Undo move", "Hint", "Reset coins"}));
    // With coin 1 already selected, these four make five and complete the move.
    click({2, 3, 4, 5});
    QCOMPARE(entries(true), QStringList({"Undo move", "Hint", "Reset coins"}));
    focusCoin();
    Key(*window, Qt::Key_Z, Qt::ControlModifier);
    // A single undo leads back to the start, leaving nothing more to undo: the clicks that built
    // up the move are not steps of their own.
    QCOMPARE(entries(true), QStringList({"Redo move", "Hint", "Reset coins"}));

    // A solved row has no hint.
    window->findChild<SpinEntry*>("NbrCoinsEdt")->setValue(3);
    // Three coins, three per move: one move solves the row.
    window->findChild<SpinEntry*>("NbrReverseEdt")->setValue(3);
    const support::BoxWatcher boxes;
    click({1, 2, 3});
    QCOMPARE(row(), QStringLiteral("TTT"));
    QCOMPARE(entries(true), QStringList({"Undo move", "Reset coins"}));
}

void PlayMenuTest::undoAndRedoByKeys()
{
    // Coins 1 to 5 give TTTTTHH. Then 1 to 4 turn back to heads and 6 turns to tails, while 5
    // stays as it was: HHHHTTH.
    click({1, 2, 3, 4, 5, 1, 2, 3, 4, 6});
    QCOMPARE(row(), QStringLiteral("HHHHTTH"));
    QCOMPARE(window.play().MoveCount, 2);
    focusCoin();
    // clang-format off
    const struct {
        // The modifiers held with Z, then the row and the move count expected afterwards. The
        // steps build on one another. The third and the sixth press once more than the history
        // allows and must change nothing.
        Qt::KeyboardModifiers modifiers;
        const char* row;
        int moves;
    } steps[] = {
        {Qt::ControlModifier, "TTTTTHH", 1},
        {Qt::ControlModifier, "HHHHHHH", 0},
        {Qt::ControlModifier, "HHHHHHH", 0},
        {Qt::ControlModifier | Qt::ShiftModifier, "TTTTTHH", 1},
        {Qt::ControlModifier | Qt::ShiftModifier, "HHHHTTH", 2},
        {Qt::ControlModifier | Qt::ShiftModifier, "HHHHTTH", 2},
    };
    // clang-format on
    for (const auto& step : steps) {
        Key(*window, Qt::Key_Z, step.modifiers);
        QCOMPARE(row(), QString::fromLatin1(step.row));
        QCOMPARE(window.play().MoveCount, step.moves);
    }
}

void PlayMenuTest::undoWithdrawsTheSelectionFirst()
{
    // The first five clicks make a move; 6 and 7 stay selected, two short of nothing but their own
    // next move of five.
    click({1, 2, 3, 4, 5, 6, 7});
    QCOMPARE(row(), QStringLiteral("TTTTThh"));
    focusCoin();
    // One press withdraws both selected coins and leaves the move count at 1. Only the next press
    // takes the move back.
    Key(*window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(row(), QStringLiteral("TTTTTHH"));
    QCOMPARE(window.play().MoveCount, 1);
    Key(*window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(row(), QStringLiteral("HHHHHHH"));
    // A new selection leaves nothing to make again.
    click({2});
    // Had the undone move still been there to redo, the row would turn to TTTTTHH. Instead coin 2
    // just stays selected.
    Key(*window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(row(), QStringLiteral("HhHHHHH"));
}

void PlayMenuTest::everyResetClearsTheHistory_data()
{
    // Selects the case in the switch below; 2 also changes the length of the row expected after
    // the reset.
    QTest::addColumn<int>("how");
    QTest::newRow("the reset button") << 0;
    QTest::newRow("the menu's reset") << 1;
    QTest::newRow("a change of the coin count") << 2;
    QTest::newRow("a search") << 3;
}

void PlayMenuTest::everyResetClearsTheHistory()
{
    QFETCH(int, how);
    click({1, 2, 3, 4, 5, 1, 2, 3, 4, 6});
    focusCoin();
    Key(*window, Qt::Key_Z, Qt::ControlModifier);
    // Two moves made and one undone, so that undo and redo are both on offer before the reset.
    // Otherwise their absence afterwards would prove nothing.
    QCOMPARE(entries(true), QStringList({"Undo move", "Redo move", "Hint", "Reset coins"}));
    switch (how) {
    case 0: QTest::mouseClick(window->findChild<QPushButton*>("ResetBtn"), Qt::LeftButton); break;
    case 1: {
        const CoinButton* coin = support::CoinLetters(*window)[0];
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          coin->mapTo(window.get(), coin->rect().center()));
        QMenu* menu = ShownMenu(*window);
        QVERIFY(menu != nullptr);
        // Index 3 is "Reset coins". Triggering the action from code does not close the menu as a
        // click on it would, so that is done by hand.
        menu->actions().at(3)->trigger();
        menu->close();
        break;
    }
    case 2: window->findChild<SpinEntry*>("NbrCoinsEdt")->setValue(8); break;
    // The search leaves a row of heads even when it finds a solution: it reports the moves but
    // does not play them.
    case 3: QTest::mouseClick(window->findChild<QPushButton*>("SearchBtn"), Qt::LeftButton); break;
    }
    QCOMPARE(row(), QString(how == 2 ? 8 : 7, u'H'));
    QCOMPARE(window.play().MoveCount, 0);
    QCOMPARE(entries(true), QStringList({"Hint", "Reset coins"}));
}

void PlayMenuTest::theBoxCountsTheFlipsThatStand()
{
    const support::BoxWatcher boxes;
    click({1, 2, 3, 4, 5, 1, 2, 3, 4, 6});
    focusCoin();
    Key(*window, Qt::Key_Z, Qt::ControlModifier);
    Key(*window, Qt::Key_Z, Qt::ControlModifier);
    Key(*window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // Two moves, two undos and a redo leave one move standing, with the row at TTTTTHH. These two
    // moves lead through HHHHTTH to all tails, so four moves were clicked but three count.
    click({1, 2, 3, 4, 6, 1, 2, 3, 4, 7});
    QCOMPARE(row(), QStringLiteral("TTTTTTT"));
    QCOMPARE(boxes.seen().size(), std::size_t{1});
    QCOMPARE(boxes.seen().front().text,
             QStringLiteral("Congratulations, you solved it in 3 moves!"));

    // The box had the focus; the window's comes back to the coin.
    QApplication::setActiveWindow(window.get());
    // The keys below go to the focus widget, so the window has to be active again first.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Taking the winning flip back and making it again wins again, with the same count.
    Key(*window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(row(), QStringLiteral("HHHHTTH"));
    Key(*window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(boxes.seen().size(), std::size_t{2});
    QCOMPARE(boxes.seen().back().text,
             QStringLiteral("Congratulations, you solved it in 3 moves!"));
}

void PlayMenuTest::hintFromTheRowAsItStands()
{
    // Five clicks make the move and the sixth leaves coin 6 selected.
    click({1, 2, 3, 4, 5, 6});
    focusCoin();
    Key(*window, Qt::Key_H, Qt::ControlModifier);
    // The hint starts from the faces alone, TTTTTHH, and ignores the selected coin 6. Its first
    // move gives HHHHTTH, its second all tails.
    QCOMPARE(paneLines(),
             QStringList({"Fewest moves from here: 2", "Coins to flip: (1,2,3,4,6),(1,2,3,4,7),"}));
    // The row, its selection and the history stay: the hint can be played, and undone.
    QCOMPARE(row(), QStringLiteral("TTTTThH"));
    QCOMPARE(window.play().MoveCount, 1);
    // Coin 6 is still selected, so these four complete the first move of the hint.
    click({1, 2, 3, 4});
    QCOMPARE(row(), QStringLiteral("HHHHTTH"));
    Key(*window, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(paneLines(),
             QStringList({"Fewest moves from here: 1", "Coins to flip: (1,2,3,4,7),"}));
    // Asking for a hint is not a step in the history, so one undo takes back the move made before
    // it.
    Key(*window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(row(), QStringLiteral("TTTTTHH"));
}

void PlayMenuTest::hintSaysWhyThereIsNone()
{
    // Two coins at a time change the heads by 2 or not at all: 7, 5, 3, 1, but never 0.
    window->findChild<SpinEntry*>("NbrReverseEdt")->setValue(2);
    focusCoin();
    Key(*window, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(paneLines(),
             QStringList({"No solution: every move turns over 2 coins, an even number, so it "
                          "changes the number of heads by an even number, and the 7 heads of the "
                          "start, an odd number, never reach 0."}));
    QCOMPARE(row(), QStringLiteral("HHHHHHH"));
}

void PlayMenuTest::thePaneKeepsItsOwnUndo()
{
    // With a move in the history, a Ctrl+Z that reached the coins by mistake would show in the row
    // and the count.
    click({1, 2, 3, 4, 5});
    auto* pane = window->findChild<QPlainTextEdit*>("Memo1");
    pane->setFocus();
    // Typing at the end makes the expected text simply the old one plus "xyz".
    pane->moveCursor(QTextCursor::End);
    const QString help = pane->toPlainText();
    QTest::keyClicks(pane, QStringLiteral("xyz"));
    QCOMPARE(pane->toPlainText(), help + "xyz");
    // The editor joins letters typed in one run into a single undo step, so one press removes all
    // three.
    Key(*window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(pane->toPlainText(), help);
    // Ctrl+H there is the pane's too: no hint replaces the text.
    Key(*window, Qt::Key_H, Qt::ControlModifier);
    // The last character is left out of the comparison, since the pane may take Ctrl+H as a
    // backspace.
    QVERIFY(pane->toPlainText().startsWith(help.left(help.size() - 1)));
    QCOMPARE(row(), QStringLiteral("TTTTTHH"));
    QCOMPARE(window.play().MoveCount, 1);

    // And so does the per-move entry's, whose change keeps the row.
    auto* perMove = window->findChild<SpinEntry*>("NbrReverseEdt");
    perMove->setFocus();
    QLineEdit* text = perMove->findChild<QLineEdit*>();
    // With everything selected, the 4 replaces the 5 instead of joining it as a second digit.
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("4"));
    // The typed count takes effect at once, without the entry being left.
    QCOMPARE(window.play().NbrReverse, 4);
    Key(*window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text->text(), QStringLiteral("5"));
    QCOMPARE(row(), QStringLiteral("TTTTTHH"));
    QCOMPARE(window.play().MoveCount, 1);
}

QTEST_MAIN(PlayMenuTest)
#include "play_menu_test.moc"
