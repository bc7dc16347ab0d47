// SPDX-License-Identifier: MIT
// Play by hand and the search command, driven through real mouse and key events and read back
// from the coin letters, as a player sees them.

#include "tests/support/box_watcher.h"
#include "tests/support/clicks.h"
#include "tests/support/window_fixture.h"
#include "ui/U_Flipsy2.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/spin_entry.h"
#include "ui/widgets/text_color.h"
#include "ui/window_centring.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <cstddef>

class PlayTest : public support::WindowTestObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstActivationShowsTheRow();
    void laterActivationsKeepTheBoard();
    void threeMoveGameEndsInTheBox();
    void oneMoveGame();
    void winsLeaveThePixmapCacheAsItWas();
    void reclickingWithdrawsASelection();
    void changingKKeepsTheSelection();
    void loweringNBelowK();
    void emptyAndOversizedCoinCounts();
    void arrowsAtTheBoundsLeaveTheBoard();
    void regrownSlotsReadBlackHeads();
    void doubleClickTogglesOnce();
    void theFirstLetterCoversTheTemplate();

    void defaultSearchReport();
    void searchDiscardsPlayAndReplacesTheReport();
    void stopRuleIsTheSelectionAtTheClick();
    void moreCoinsPerMoveThanCoins();
    void noSearchStartsInsideAnother_data();
    void noSearchStartsInsideAnother();
    void pressesWithoutFocusBoundTheEntry_data();
    void pressesWithoutFocusBoundTheEntry();

private:
    QString faces() const;       // captions of the shown letters, e.g. "TTHHH"
    QString selection() const;   // '*' for a red letter, '.' for a black one, over the shown ones
    void click(int coin) const;  // coin numbers from 1
    void clickAll(std::initializer_list<int> coins) const;
    void typeInto(SpinEntry* entry, const QString& text) const;
    void leave(SpinEntry* entry) const;
    QStringList paneLines() const;

    support::WindowFixture window;
};

void PlayTest::init()
{
    QVERIFY(window.open());
}

void PlayTest::cleanup()
{
    window.close();
}

QString PlayTest::faces() const
{
    QString text;
    for (const CoinButton* letter : support::CoinLetters(*window))
        if (letter->isVisible())
            text += letter->face();
    return text;
}

QString PlayTest::selection() const
{
    QString text;
    for (const CoinButton* letter : support::CoinLetters(*window)) {
        if (!letter->isVisible())
            continue;
        const QColor color = TextColor(letter);
        if (color == QColor(Qt::red))
            text += u'*';
        else if (color == QColor(Qt::black))
            text += u'.';
        else
            text += u'?';
    }
    return text;
}

// Through the window system, as a player's click comes: it reaches whatever lies on top there.
void PlayTest::click(int coin) const
{
    support::ClickAt(support::CoinLetters(*window)[coin - 1]);
}

void PlayTest::clickAll(std::initializer_list<int> coins) const
{
    for (int coin : coins)
        click(coin);
}

void PlayTest::typeInto(SpinEntry* entry, const QString& text) const
{
    entry->setFocus();
    entry->findChild<QLineEdit*>()->selectAll();
    QTest::keyClick(entry, Qt::Key_Delete);
    QTest::keyClicks(entry, text);
}

void PlayTest::leave(SpinEntry* entry) const
{
    Q_UNUSED(entry);
    window->findChild<QPushButton*>("ResetBtn")->setFocus(Qt::TabFocusReason);
}

QStringList PlayTest::paneLines() const
{
    return window->findChild<QPlainTextEdit*>("Memo1")->toPlainText().split(u'\n');
}

void PlayTest::firstActivationShowsTheRow()
{
    QCOMPARE(faces(), QStringLiteral("HHHHHHH"));
    QCOMPARE(selection(), QStringLiteral("......."));
    for (int slot = 7; slot < 10; ++slot)
        QVERIFY(!support::CoinLetters(*window)[slot]->isVisible());
    QCOMPARE(window.play().MoveCount, 0);
    QCOMPARE(window->findChild<QLabel*>("Label4")->text(),
             QStringLiteral("Flip will occur when 5 have been selected  "));

    // At 120 dpi (QT_FONT_DPI=120) a layout pixel is a device pixel: the letters stand one
    // template width, 17, and 10 pixels apart, from the template's place at 504, 328, each the
    // size of the template's "H".
    QCOMPARE(window->devicePixelRatioF(), 1.0);
    QCOMPARE(window->findChild<ClickLabel*>("Proto")->geometry(), QRect(504, 328, 17, 27));
    const int lefts[engine::kCoinSlots] = {504, 531, 558, 585, 612, 639, 666, 693, 720, 747};
    for (int slot = 0; slot < engine::kCoinSlots; ++slot)
        QCOMPARE(support::CoinLetters(*window)[slot]->geometry(), QRect(lefts[slot], 328, 17, 27));
}

void PlayTest::laterActivationsKeepTheBoard()
{
    clickAll({1, 2});
    // Another window takes the focus and gives it back, as a message box or another program does.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(selection(), QStringLiteral("**....."));
}

void PlayTest::threeMoveGameEndsInTheBox()
{
    clickAll({1, 2, 3, 4});
    QCOMPARE(faces(), QStringLiteral("HHHHHHH"));
    QCOMPARE(selection(), QStringLiteral("****..."));
    click(5);
    QCOMPARE(faces(), QStringLiteral("TTTTTHH"));
    QCOMPARE(selection(), QStringLiteral("......."));
    clickAll({1, 2, 3, 4, 6});
    QCOMPARE(faces(), QStringLiteral("HHHHTTH"));
    clickAll({1, 2, 3, 4});

    // Aside, where a box centred on the window would stand away from the screen's middle.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window->move(screen.topLeft());
    support::BoxWatcher boxes;
    click(7);
    QCOMPARE(boxes.seen().size(), std::size_t{1});
    const support::SeenBox& box = boxes.seen().front();
    QCOMPARE(box.text, QStringLiteral("Congratulations, you solved it in 3 moves!"));
    QCOMPARE(box.title, QGuiApplication::applicationDisplayName());
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, 1);
    QCOMPARE(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // In the middle of the screen, frame and all.
    QVERIFY(box.frame.size() != box.client);
    QCOMPARE(box.frame.topLeft(), CentredTopLeft(box.frame.size(), screen));

    // The box leaves the row as it is, and play goes on from there.
    QCOMPARE(faces(), QStringLiteral("TTTTTTT"));
    QCOMPARE(window.play().MoveCount, 3);
    boxes.clear();
    clickAll({1, 2, 3, 4, 5});
    QVERIFY(boxes.seen().empty());
    QCOMPARE(faces(), QStringLiteral("HHHHHTT"));
    QCOMPARE(window.play().MoveCount, 4);
}

void PlayTest::oneMoveGame()
{
    window->findChild<SpinEntry*>("NbrCoinsEdt")->setValue(3);
    window->findChild<SpinEntry*>("NbrReverseEdt")->setValue(3);
    clickAll({1, 2});
    support::BoxWatcher boxes(support::BoxAnswer::Return);
    click(3);
    QCOMPARE(boxes.seen().size(), std::size_t{1});
    QCOMPARE(boxes.seen().front().text,
             QStringLiteral("Congratulations, you solved it in 1 moves!"));
    QCOMPARE(faces(), QStringLiteral("TTT"));
}

// The style caches what it draws under keys that take the widget's palette into account: boxes
// that each drew their button under new keys would fill the cache, and, the cache being full,
// push out what was there. After the first win, the next wins draw from the cache alone.
void PlayTest::winsLeaveThePixmapCacheAsItWas()
{
    window->findChild<SpinEntry*>("NbrCoinsEdt")->setValue(3);
    window->findChild<SpinEntry*>("NbrReverseEdt")->setValue(3);
    const support::BoxWatcher boxes;
    const auto win = [this] {
        QTest::mouseClick(window->findChild<QPushButton*>("ResetBtn"), Qt::LeftButton);
        clickAll({1, 2, 3});
    };
    win();
    QCOMPARE(boxes.seen().size(), std::size_t{1});

    // A small cache, with something in it that would be the first to go.
    const int limit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(64);
    QPixmap kept(32, 32);
    kept.fill(Qt::green);
    const QString key = QStringLiteral("play_test-kept");
    QVERIFY(QPixmapCache::insert(key, kept));
    for (int game = 0; game < 60; ++game)
        win();
    QCOMPARE(boxes.seen().size(), std::size_t{61});
    QPixmap found;
    const bool stayed = QPixmapCache::find(key, &found);
    QPixmapCache::remove(key);
    QPixmapCache::setCacheLimit(limit);
    QVERIFY(stayed);
}

void PlayTest::reclickingWithdrawsASelection()
{
    clickAll({2, 2, 3});
    QCOMPARE(selection(), QStringLiteral("..*...."));
    // Four red, one withdrawn, another added: still no move, as only four are red.
    clickAll({1, 2, 4, 4, 6});
    QCOMPARE(selection(), QStringLiteral("***..*."));
    QCOMPARE(faces(), QStringLiteral("HHHHHHH"));
    QCOMPARE(window.play().MoveCount, 0);
    click(7);
    QCOMPARE(faces(), QStringLiteral("TTTHHTT"));
    QCOMPARE(window.play().MoveCount, 1);
}

void PlayTest::changingKKeepsTheSelection()
{
    clickAll({1, 2, 3});
    window->findChild<SpinEntry*>("NbrReverseEdt")->setValue(2);
    QCOMPARE(window->findChild<QLabel*>("Label4")->text(),
             QStringLiteral("Coins will flip when 2 have been selected"));
    QCOMPARE(selection(), QStringLiteral("***...."));
    // Unselecting one leaves two red: that completes the move.
    click(2);
    QCOMPARE(faces(), QStringLiteral("THTHHHH"));
    QCOMPARE(selection(), QStringLiteral("......."));
}

void PlayTest::loweringNBelowK()
{
    window->findChild<SpinEntry*>("NbrCoinsEdt")->setValue(4);
    QCOMPARE(faces(), QStringLiteral("HHHH"));
    QCOMPARE(window->findChild<SpinEntry*>("NbrReverseEdt")->text(), QStringLiteral("5"));
    QCOMPARE(window.play().NbrReverse, 5);
    clickAll({1, 2, 3, 4});
    QCOMPARE(faces(), QStringLiteral("HHHH"));
    QCOMPARE(selection(), QStringLiteral("****"));

    window->findChild<SpinEntry*>("NbrReverseEdt")->setFocus();
    QTest::keyClick(window->findChild<SpinEntry*>("NbrReverseEdt"), Qt::Key_Down);
    QCOMPARE(window->findChild<SpinEntry*>("NbrReverseEdt")->text(), QStringLiteral("4"));
    QCOMPARE(window.play().NbrReverse, 4);
    QCOMPARE(window->findChild<QLabel*>("Label4")->text(),
             QStringLiteral("Coins will flip when 4 have been selected"));
}

void PlayTest::emptyAndOversizedCoinCounts()
{
    typeInto(window->findChild<SpinEntry*>("NbrCoinsEdt"), QString());
    QCOMPARE(faces(), QStringLiteral("HHH"));
    leave(window->findChild<SpinEntry*>("NbrCoinsEdt"));
    QCOMPARE(window->findChild<SpinEntry*>("NbrCoinsEdt")->text(), QString());
    QCOMPARE(faces(), QStringLiteral("HHH"));

    typeInto(window->findChild<SpinEntry*>("NbrCoinsEdt"),
             QStringLiteral("4") +
                 window->findChild<SpinEntry*>("NbrCoinsEdt")->locale().decimalPoint());
    QCOMPARE(faces(), QStringLiteral("HHH"));

    typeInto(window->findChild<SpinEntry*>("NbrCoinsEdt"), QStringLiteral("15"));
    // Taking effect at once, unbounded: ten slots are all there is to show.
    QCOMPARE(faces(), QStringLiteral("HHHHHHHHHH"));
    QCOMPARE(window.play().NbrCoins, 15);
    // Nothing looks past the tenth slot, and the row cannot be finished while n is 15.
    window->findChild<SpinEntry*>("NbrReverseEdt")->setValue(10);
    const support::BoxWatcher boxes;
    clickAll({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    QVERIFY(boxes.seen().empty());
    QCOMPARE(faces(), QStringLiteral("TTTTTTTTTT"));

    leave(window->findChild<SpinEntry*>("NbrCoinsEdt"));
    QCOMPARE(window->findChild<SpinEntry*>("NbrCoinsEdt")->text(), QStringLiteral("10"));
    QCOMPARE(window.play().NbrCoins, 10);
    QCOMPARE(faces(), QStringLiteral("HHHHHHHHHH"));
}

void PlayTest::arrowsAtTheBoundsLeaveTheBoard()
{
    const struct {
        int coins;
        Qt::Key key;
    } cases[] = {{10, Qt::Key_Up}, {3, Qt::Key_Down}};
    for (const auto& c : cases) {
        window->findChild<SpinEntry*>("NbrCoinsEdt")->setValue(c.coins);
        window->findChild<SpinEntry*>("NbrReverseEdt")->setValue(2);
        clickAll({1, 2, 3});
        QCOMPARE(window.play().MoveCount, 1);
        window->findChild<SpinEntry*>("NbrCoinsEdt")->setFocus();
        QTest::keyClick(window->findChild<SpinEntry*>("NbrCoinsEdt"), c.key);
        QCOMPARE(window->findChild<SpinEntry*>("NbrCoinsEdt")->text(), QString::number(c.coins));
        QCOMPARE(window.play().MoveCount, 1);
        QCOMPARE(selection().left(3), QStringLiteral("..*"));
    }
}

void PlayTest::regrownSlotsReadBlackHeads()
{
    window->findChild<SpinEntry*>("NbrCoinsEdt")->setValue(10);
    window->findChild<SpinEntry*>("NbrReverseEdt")->setValue(2);
    clickAll({9, 10, 8});
    window->findChild<SpinEntry*>("NbrCoinsEdt")->setValue(5);
    window->findChild<SpinEntry*>("NbrCoinsEdt")->setValue(10);
    QCOMPARE(faces(), QStringLiteral("HHHHHHHHHH"));
    QCOMPARE(selection(), QStringLiteral(".........."));
}

void PlayTest::doubleClickTogglesOnce()
{
    support::DoubleClickAt(support::CoinLetters(*window)[0]);
    QCOMPARE(selection().left(1), QStringLiteral("*"));
    click(1);
    QCOMPARE(selection().left(1), QStringLiteral("."));
}

void PlayTest::theFirstLetterCoversTheTemplate()
{
    CoinButton* first = support::CoinLetters(*window)[0];
    QCOMPARE(first->geometry().topLeft(),
             window->findChild<ClickLabel*>("Proto")->geometry().topLeft());
    QVERIFY(first->autoFillBackground());
    const QPalette before = window->findChild<ClickLabel*>("Proto")->palette();

    support::ClickAt(window->findChild<ClickLabel*>("Proto"));
    QCOMPARE(selection().left(1), QStringLiteral("*"));
    QCOMPARE(window->findChild<ClickLabel*>("Proto")->palette(), before);
}

void PlayTest::defaultSearchReport()
{
    QTest::mouseClick(window->findChild<QPushButton*>("SearchBtn"), Qt::LeftButton);
    QCOMPARE(paneLines(), QStringList({"Solution found in 3 steps",
                                       "Coins to flip: (1,2,3,4,5),(1,2,3,4,6),(1,2,3,4,7),"}));
    QCOMPARE(window.play().Queued, 481);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void PlayTest::searchDiscardsPlayAndReplacesTheReport()
{
    clickAll({1, 2, 3, 4, 5, 6});
    QCOMPARE(window.play().MoveCount, 1);
    QTest::mouseClick(window->findChild<QPushButton*>("SearchBtn"), Qt::LeftButton);
    QCOMPARE(faces(), QStringLiteral("HHHHHHH"));
    QCOMPARE(selection(), QStringLiteral("......."));
    QCOMPARE(window.play().MoveCount, 0);

    // The second search starts from an empty queue and pane.
    window->findChild<SpinEntry*>("NbrCoinsEdt")->setValue(4);
    window->findChild<SpinEntry*>("NbrReverseEdt")->setValue(2);
    QTest::mouseClick(window->findChild<QPushButton*>("SearchBtn"), Qt::LeftButton);
    QCOMPARE(paneLines(),
             QStringList({"Solution found in 2 steps", "Coins to flip: (1,2),(3,4),"}));
    QCOMPARE(window.play().Queued, 11);

    // Play after a search starts from all heads; the reset frees what the search left.
    QTest::mouseClick(window->findChild<QPushButton*>("ResetBtn"), Qt::LeftButton);
    QCOMPARE(window.play().Queued, 0);
}

void PlayTest::stopRuleIsTheSelectionAtTheClick()
{
    window->findChild<RadioGroup*>("NbrSolutionsGrp")->setCurrentIndex(1);
    QTest::mouseClick(window->findChild<QPushButton*>("SearchBtn"), Qt::LeftButton);
    const QStringList lines = paneLines();
    QCOMPARE(lines.size(), 20);
    QCOMPARE(lines.last(), QStringLiteral("Coins to flip: (1,2,3,4,5),(2,3,4,5,7),(2,3,4,5,6),"));
    QCOMPARE(window.play().Queued, 661);
}

void PlayTest::moreCoinsPerMoveThanCoins()
{
    // Typed, not stepped: the per-move entry holds 7 over a row of 5 when the search starts.
    window->findChild<SpinEntry*>("NbrCoinsEdt")->setValue(5);
    window->findChild<SpinEntry*>("NbrReverseEdt")->setValue(7);
    QTest::mouseClick(window->findChild<QPushButton*>("SearchBtn"), Qt::LeftButton);
    QCOMPARE(paneLines(), QStringList({"No solutions found in the first 100,000 arrangements"}));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

namespace {

// As a screen reader presses a push button: Qt's interface clicks it 100 ms later, from a timer,
// and the focus stays where it is.
void PressAsAScreenReader(QPushButton* button)
{
    QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
}

QStringList boxTexts(const support::BoxWatcher& boxes)
{
    QStringList texts;
    for (const support::SeenBox& box : boxes.seen())
        texts << box.text;
    return texts;
}

}  // namespace

void PlayTest::noSearchStartsInsideAnother_data()
{
    QTest::addColumn<bool>("posted");  // else pressed by a screen reader
    QTest::newRow("a click posted before the click") << true;
    QTest::newRow("a screen reader's press before the click") << false;
}

// The search lets pending events run once, which runs due timers and posted events too: the
// click that waits among them must not start a search inside this one.
void PlayTest::noSearchStartsInsideAnother()
{
    QFETCH(bool, posted);
    const support::BoxWatcher boxes;
    if (posted) {
        QMetaObject::invokeMethod(window->findChild<QPushButton*>("SearchBtn"), "click",
                                  Qt::QueuedConnection);
    } else {
        PressAsAScreenReader(window->findChild<QPushButton*>("SearchBtn"));
        // Due, but not run: the search's own pass over pending events finds the press's timer.
        QThread::msleep(150);
    }
    QTest::mouseClick(window->findChild<QPushButton*>("SearchBtn"), Qt::LeftButton);
    QTest::qWait(200);
    QCOMPARE(boxTexts(boxes), QStringList());
    QCOMPARE(paneLines(), QStringList({"Solution found in 3 steps",
                                       "Coins to flip: (1,2,3,4,5),(1,2,3,4,6),(1,2,3,4,7),"}));
    QCOMPARE(window.play().Queued, 481);
}

void PlayTest::pressesWithoutFocusBoundTheEntry_data()
{
    QTest::addColumn<bool>("coinCount");  // typed into the coin count, else the per-move entry
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("search");  // the search button pressed, else the reset button
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("coins");
    QTest::addColumn<int>("perMove");
    QTest::newRow("search past the search's limit") << true << "99" << true << "10" << 10 << 5;
    QTest::newRow("search past the row") << true << "20" << true << "10" << 10 << 5;
    QTest::newRow("search below the least") << true << "1" << true << "3" << 3 << 5;
    QTest::newRow("search past the per-move maximum") << false << "9" << true << "7" << 7 << 7;
    QTest::newRow("reset past the row") << true << "15" << false << "10" << 10 << 5;
    QTest::newRow("reset below the least per move") << false << "0" << false << "2" << 7 << 2;
}

// A screen reader's press moves no focus, so the entry holding typed text is never left: the press
// bounds it all the same, as leaving does, and the counts read are those that it then shows.
void PlayTest::pressesWithoutFocusBoundTheEntry()
{
    QFETCH(bool, coinCount);
    QFETCH(QString, typed);
    QFETCH(bool, search);
    QFETCH(QString, shown);
    QFETCH(int, coins);
    QFETCH(int, perMove);

    SpinEntry* entry = coinCount ? window->findChild<SpinEntry*>("NbrCoinsEdt")
                                 : window->findChild<SpinEntry*>("NbrReverseEdt");
    typeInto(entry, typed);
    clickAll({1});
    const support::BoxWatcher boxes;
    PressAsAScreenReader(search ? window->findChild<QPushButton*>("SearchBtn")
                                : window->findChild<QPushButton*>("ResetBtn"));
    QTRY_COMPARE(entry->text(), shown);
    QTRY_COMPARE(selection(), QString(coins, u'.'));
    QVERIFY(entry->hasFocus());
    QCOMPARE(boxTexts(boxes), QStringList());
    QCOMPARE(window.play().NbrCoins, coins);
    QCOMPARE(window.play().NbrReverse, perMove);
    QCOMPARE(faces(), QString(coins, u'H'));
    if (!coinCount)
        QCOMPARE(window->findChild<QLabel*>("Label4")->text(),
                 QStringLiteral("Coins will flip when %1 have been selected").arg(perMove));
    if (!search)
        return;
    // The report is the one that a click, which takes the focus from the entry, gives.
    QTRY_VERIFY(!paneLines().isEmpty());
    const QStringList pressed = paneLines();
    typeInto(entry, typed);
    QTest::mouseClick(window->findChild<QPushButton*>("SearchBtn"), Qt::LeftButton);
    QCOMPARE(paneLines(), pressed);
}

QTEST_MAIN(PlayTest)
#include "play_test.moc"
