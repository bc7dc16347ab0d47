// SPDX-License-Identifier: MIT
// Thousands of random user actions on the real window, each followed by a check of what play, the
// count entries, the reset and the search promise. The actions are seeded: FLIPSY_RANDOM_SEED picks
// another run, FLIPSY_RANDOM_ACTIONS a longer one, and a failure names the seed and the last
// actions. The test runs under the same application object as the program, so an error escaping a
// handler ends in an error box here too, which fails the run.

#include "engine/coin_row.h"
#include "tests/support/box_watcher.h"
#include "tests/support/clicks.h"
#include "tests/support/report_check.h"
#include "tests/support/url_catcher.h"
#include "tests/support/window_fixture.h"
#include "ui/U_Flipsy2.h"
#include "ui/flipsy_application.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/spin_entry.h"
#include "ui/widgets/text_color.h"
#include "ui/window_texts.h"

#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <array>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// The seed is fixed, so a run without the environment variable draws the same numbers as the last
// one and can be compared with it.
constexpr quint32 kDefaultSeed = 20260501;
constexpr int kDefaultActions = 5000;
// Searches are the slow actions; a search never follows another within this many actions.
constexpr int kActionsPerSearch = 40;

// The caption Label4 must hold until the per-move entry's text first changes. The comparison is
// exact, so the two trailing spaces count.
constexpr char kLayoutFlipRule[] = "Flip will occur when 5 have been selected  ";

// Reads an unsigned decimal number from the environment. An unset, empty, negative, oversized or
// otherwise unreadable value gives the fallback: "12x" does, while "0" is a number and is returned
// as 0.
quint32 EnvNumber(const char* name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// The row as the letters show it; the letters are the only record of the board.
struct Board {
    // Bit s of tails and of selected belongs to slot s, so coin 1 is bit 0.
    engine::CoinRow row;
    // Comes from the window's play state, since the letters cannot show it.
    int moves = 0;

    // The move count is part of equality, so a row that looks right still fails when a move was
    // counted twice or not at all.
    bool operator==(const Board& other) const { return row == other.row && moves == other.moves; }
    bool operator!=(const Board& other) const { return !(*this == other); }

    // One letter for each slot, hidden ones included, with slot 0 first. The shift binds tighter
    // than the mask, so each test reads a single bit. With tails 0b0010 and selected 0b0011 the
    // text starts "htHH": coin 1 is a selected head, coin 2 a selected tail, the others plain
    // heads.
    QString text() const
    {
        QString faces;
        for (int slot = 0; slot < engine::kCoinSlots; ++slot) {
            const bool tails = (row.tails >> slot & 1u) != 0;
            const bool red = (row.selected >> slot & 1u) != 0;
            faces += red ? (tails ? u't' : u'h') : (tails ? u'T' : u'H');
        }
        return QStringLiteral("%1, %2 moves (lower case: selected)").arg(faces).arg(moves);
    }
};

}  // namespace

// Drives the window with simulated input and judges each action by two sources: the signals the
// window sent meanwhile, counted in the members below, and the state it shows afterwards.
// randomActions draws an action, predicts the board from the letters that reported a click, then
// has invariantProblem compare prediction and window. The counters are cleared before each action
// and must not be touched between the action and its check.
class RandomPlayTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void randomActions();

private:
    // The actions. Each says in its description what it did, for the failure message.
    QString clickLetter(bool twice);
    // The template counts as a letter in the play prediction, recorded as -1.
    QString clickTemplate();
    QString clickSpinButton();
    QString pressKey(bool searchAllowed);
    QString typeJunk();
    QString pasteJunk();
    QString clickElsewhere();
    QString chooseRadio();
    QString clickButton(QPushButton* button);

    // Needs the entry, letter and play state as the action left it, so it is called before the
    // next action is drawn.
    QString invariantProblem(const Board& expected, bool reset, bool searched) const;
    Board readBoard() const;
    void answerBox(QMessageBox& box);
    SpinEntry* randomEntry();
    QString junk();
    QPoint randomPointIn(const QRect& rect);
    // A number from 0 to n - 1; n must be positive, as zero would divide by zero. The C++ standard
    // fixes the output of mt19937, which it does not do for its distributions, so a seed draws the
    // same numbers with any standard library.
    int below(int n) { return static_cast<int>(rng() % static_cast<quint32>(n)); }

    support::WindowFixture window;
    std::mt19937 rng;
    std::mt19937 boxRng;  // apart, so that closing boxes does not shift the actions

    // What the window did during the current action, from its own signals.
    std::vector<int> clickedLetters;  // slot, or -1 for the template
    // The counters hold signals, not differences in value: an entry that changes and changes back
    // within one action still counts as changed.
    int coinCountChanges = 0;
    int flipRuleChanges = 0;
    int resets = 0;
    int searches = 0;
    // Unlike the counters above, this lasts from action to action: once the caption has been
    // rewritten, the layout's wording is not expected again.
    bool flipRuleEverChanged = false;
};

// Qt Test calls this before each test function. The connections are made after the window has
// opened, so text set while it opens is not taken for a user's change.
void RandomPlayTest::init()
{
    QVERIFY(window.open());
    // Builds one handler for each letter. The slot is copied into it, so each handler keeps its
    // own number after the loop has moved on.
    const auto note = [this](int slot) { return [this, slot] { clickedLetters.push_back(slot); }; };
    for (int slot = 0; slot < engine::kCoinSlots; ++slot)
        connect(support::CoinLetters(*window)[slot], &CoinButton::clicked, this, note(slot));
    // Slots start at 0, so -1 cannot be mistaken for a coin; randomActions turns it into
    // engine::kNoSlot.
    connect(window->findChild<ClickLabel*>("Proto"), &ClickLabel::clicked, this, note(-1));
    // Any text change here makes randomActions expect a reset row, even if the number ends up
    // where it was.
    connect(window->findChild<SpinEntry*>("NbrCoinsEdt"), &SpinEntry::textChanged, this,
            [this] { ++coinCountChanges; });
    connect(window->findChild<SpinEntry*>("NbrReverseEdt"), &SpinEntry::textChanged, this,
            [this] { ++flipRuleChanges; });
    connect(window->findChild<QPushButton*>("ResetBtn"), &QPushButton::clicked, this,
            [this] { ++resets; });
    connect(window->findChild<QPushButton*>("SearchBtn"), &QPushButton::clicked, this,
            [this] { ++searches; });
}

void RandomPlayTest::cleanup()
{
    window.close();
}

// A point inside rect, in the coordinates rect is given in. For a rectangle at 10,20 of 30 by 40
// pixels, x runs from 10 to 39 and y from 20 to 59. An empty rectangle gives its top left corner,
// because the width and height passed to below are raised to at least 1.
QPoint RandomPlayTest::randomPointIn(const QRect& rect)
{
    return QPoint(rect.left() + below(std::max(1, rect.width())),
                  rect.top() + below(std::max(1, rect.height())));
}

// A slot's place, shown or not: a hidden letter's place gets whatever lies beneath it.
QString RandomPlayTest::clickLetter(bool twice)
{
    const int slot = below(engine::kCoinSlots);
    const CoinButton* letter = support::CoinLetters(*window)[slot];
    // geometry() is in the parent's coordinates, so the click is sent to the parent at this point
    // and not to the letter, which may be hidden.
    const QPoint at = randomPointIn(letter->geometry());
    if (twice)
        support::DoubleClickAt(letter->parentWidget(), at);
    else
        support::ClickAt(letter->parentWidget(), at);
    return QStringLiteral("%1 the place of coin %2")
        .arg(twice ? "double-click" : "click")
        .arg(slot + 1);
}

// Where coin 1 is narrower than the template, a click reaches the template itself.
QString RandomPlayTest::clickTemplate()
{
    // rect() is in the template's own coordinates, which fits the click sent to that widget below.
    const QPoint at = randomPointIn(window->findChild<ClickLabel*>("Proto")->rect());
    support::ClickAt(window->findChild<ClickLabel*>("Proto"), at);
    return QStringLiteral("click the template's place at %1,%2").arg(at.x()).arg(at.y());
}

QString RandomPlayTest::clickSpinButton()
{
    SpinEntry* entry = randomEntry();
    const bool up = below(2) == 0;
    // The style decides where the arrows lie, so their place is asked for and not computed from
    // the entry's size.
    const QRect button =
        support::SpinButtonRect(*entry, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
    support::ClickAt(entry, button.center());
    return QStringLiteral("click %1 of %2").arg(up ? "up" : "down", entry->objectName());
}

QString RandomPlayTest::pressKey(bool searchAllowed)
{
    // The name serves only the action log; key and modifiers are what is sent.
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    // clang-format off
    static const Key keys[] = {
        {Qt::Key_Up, {}, "Up"},           {Qt::Key_Down, {}, "Down"},
        {Qt::Key_PageUp, {}, "PageUp"},   {Qt::Key_PageDown, {}, "PageDown"},
        {Qt::Key_Tab, {}, "Tab"},         {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Space, {}, "Space"},     {Qt::Key_Return, {}, "Return"},
        {Qt::Key_Home, {}, "Home"},       {Qt::Key_End, {}, "End"},
        {Qt::Key_Backspace, {}, "Backspace"}, {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_Left, {}, "Left"},       {Qt::Key_Right, {}, "Right"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    };
    // clang-format on
    const Key* key = &keys[below(std::size(keys))];
    // A key that would press the search button waits for the search budget.
    const bool onSearch = window->focusWidget() == window->findChild<QPushButton*>("SearchBtn");
    // Entry 4 is Tab, which moves the focus off the button. Swapping the key instead of drawing
    // again keeps the count of random numbers used the same.
    if (onSearch && !searchAllowed && (key->key == Qt::Key_Space || key->key == Qt::Key_Return))
        key = &keys[4];
    // Sent to the window and not to a widget, so Qt passes the key to whatever has the focus, as
    // it does with a real keyboard.
    QTest::keyClick(window->windowHandle(), key->key, key->modifiers);
    return QStringLiteral("key %1").arg(QLatin1String(key->name));
}

// Either entry with equal chance. This takes one number from rng, so a call more or less shifts
// all later actions of a seed.
SpinEntry* RandomPlayTest::randomEntry()
{
    return below(2) == 0 ? window->findChild<SpinEntry*>("NbrCoinsEdt")
                         : window->findChild<SpinEntry*>("NbrReverseEdt");
}

QString RandomPlayTest::junk()
{
    // Taken from the entry's own locale, so the text holds the separator that this entry would
    // read as a decimal point.
    const QString point = window->findChild<SpinEntry*>("NbrCoinsEdt")->locale().decimalPoint();
    // Besides usable digits there are signs, separators, letters and numbers at the edge of a
    // 32-bit int: 2147483647 is the largest one and 2147483648 is one too many. The empty piece
    // lets the whole text come out empty.
    const QString pieces[] = {
        QString(),
        QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("2"),
        QStringLiteral("3"),
        QStringLiteral("5"),
        QStringLiteral("7"),
        QStringLiteral("9"),
        QStringLiteral("10"),
        QStringLiteral("11"),
        QStringLiteral("-"),
        QStringLiteral("+"),
        QStringLiteral("-3"),
        QStringLiteral("+4"),
        point,
        QStringLiteral("4") + point,
        QStringLiteral("2147483647"),
        QStringLiteral("2147483648"),
        QStringLiteral("-2147483648"),
        QStringLiteral("99999999999999999999"),
        QStringLiteral("abc"),
        QStringLiteral("x"),
        QStringLiteral(" "),
        QStringLiteral("1e3"),
        QStringLiteral("0x1F"),
        QStringLiteral("\u0663"),
        QStringLiteral("\u2212"
                       "5"),
        QStringLiteral("\u00BD"),
    };
    // Half the time a count that play can use, so that games get somewhere between the junk.
    if (below(2) == 0)
        return QString::number(2 + below(9));
    // One to three pieces are joined, so valid parts can form invalid wholes and the reverse: "-"
    // and "10" give "-10", while "1" and "0" give "10".
    QString text;
    for (int i = below(3) + 1; i > 0; --i)
        text += pieces[below(std::size(pieces))];
    return text;
}

// A click into the entry's text, some editing, then keystrokes; refused ones only beep.
QString RandomPlayTest::typeJunk()
{
    SpinEntry* entry = randomEntry();
    // The click goes to the line edit inside the entry, at a random point, so the typing that
    // follows starts at a random cursor position.
    const QLineEdit* edit = entry->findChild<QLineEdit*>();
    support::ClickAt(edit, randomPointIn(edit->rect()));
    if (below(2) == 0)
        QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    // None, one or two deletions. After Ctrl+A the first of them empties the entry, so the typing
    // can also start from nothing.
    for (int i = below(3); i > 0; --i)
        QTest::keyClick(window->windowHandle(), below(2) == 0 ? Qt::Key_Backspace : Qt::Key_Delete);
    const QString text = junk();
    // One key per character, as a keyboard layout that has the character gives it.
    for (const QChar c : text) {
        // For ASCII letters and digits Qt's key code is the upper-case character code, so 'x'
        // becomes Qt::Key_X. Other characters have no such code here and travel only in the
        // event's text.
        const auto key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, entry, key, QString(c), Qt::NoModifier);
    }
    return QStringLiteral("type \"%1\" into %2").arg(text, entry->objectName());
}

// Here the entry gets the text in one piece, where typeJunk gives it character by character.
// Without Ctrl+A the text goes in at the cursor, among the digits already there.
QString RandomPlayTest::pasteJunk()
{
    SpinEntry* entry = randomEntry();
    const QLineEdit* edit = entry->findChild<QLineEdit*>();
    support::ClickAt(edit, randomPointIn(edit->rect()));
    const QString text = junk();
    QGuiApplication::clipboard()->setText(text);
    if (below(2) == 0)
        QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    return QStringLiteral("paste \"%1\" into %2").arg(text, entry->objectName());
}

// Controls that take the focus and some that do not, and the credit line.
QString RandomPlayTest::clickElsewhere()
{
    const std::vector<QWidget*> targets = {
        window->findChild<QPlainTextEdit*>("Memo1"),  window->findChild<QLabel*>("Label1"),
        window->findChild<QLabel*>("Label2"),         window->findChild<QLabel*>("Label3"),
        window->findChild<QLabel*>("Label4"),         window->findChild<QLabel*>("Label6"),
        window->findChild<QGroupBox*>("GroupBox1"),   window->findChild<QFrame*>("Panel1"),
        window->findChild<ClickLabel*>("StaticText1")};
    QWidget* target = targets[below(static_cast<int>(targets.size()))];
    // The frame and the panel are hit only where no control lies: near their bottom right corner.
    const bool container = target == window->findChild<QGroupBox*>("GroupBox1") ||
                           target == window->findChild<QFrame*>("Panel1");
    // The other targets take a random point in their own coordinates. The log names the target but
    // not the point.
    const QPoint at =
        container ? target->rect().bottomRight() - QPoint(4, 4) : randomPointIn(target->rect());
    support::ClickAt(target, at);
    return QStringLiteral("click %1").arg(target->objectName());
}

// May pick the item that is already chosen. The choice matters to the checks only after a search,
// whose report is judged by the group's current index.
QString RandomPlayTest::chooseRadio()
{
    const int item = below(window->findChild<RadioGroup*>("NbrSolutionsGrp")->count());
    QRadioButton* button = window->findChild<RadioGroup*>("NbrSolutionsGrp")->item(item);
    support::ClickAt(button, button->rect().center());
    return QStringLiteral("choose \"%1\"").arg(button->text());
}

QString RandomPlayTest::clickButton(QPushButton* button)
{
    // Drawn inside a margin of two pixels, to stay off the button's outer edge.
    support::ClickAt(button, randomPointIn(button->rect().adjusted(2, 2, -2, -2)));
    return QStringLiteral("click \"%1\"").arg(button->text());
}

// Reads all slots, hidden ones too. A caption other than T counts as heads and a colour other than
// red as not selected; invariantProblem rules out other captions and colours before it relies on
// the result.
Board RandomPlayTest::readBoard() const
{
    Board board;
    for (int slot = 0; slot < engine::kCoinSlots; ++slot) {
        if (support::CoinLetters(*window)[slot]->face() == QLatin1String("T"))
            board.row.tails |= 1u << slot;
        if (TextColor(support::CoinLetters(*window)[slot]) == QColor(Qt::red))
            board.row.selected |= 1u << slot;
    }
    board.moves = window.play().MoveCount;
    return board;
}

// Each way the box can be closed: Escape, Enter, or a click on its button.
void RandomPlayTest::answerBox(QMessageBox& box)
{
    const support::BoxAnswer answers[] = {support::BoxAnswer::Escape, support::BoxAnswer::Return,
                                          support::BoxAnswer::ClickButton};
    // Draws from boxRng, so the number of boxes that appear leaves the sequence of actions alone.
    support::Answer(box, answers[boxRng() % std::size(answers)]);
}

// The first broken promise after an action, or empty. expected is the board that play predicts,
// used when the action reset nothing.
QString RandomPlayTest::invariantProblem(const Board& expected, bool reset, bool searched) const
{
    const TForm1& w = *window;
    // The counts that play uses. The next checks tie them to the entries, so the later ones can
    // use n and k for both.
    const int n = window.play().NbrCoins;
    const int k = window.play().NbrReverse;
    // Any override cursor still set after an action means that some handler did not restore it.
    if (QGuiApplication::overrideCursor() != nullptr)
        return QStringLiteral("the hourglass stays");
    if (n != w.findChild<SpinEntry*>("NbrCoinsEdt")->value() ||
        k != w.findChild<SpinEntry*>("NbrReverseEdt")->value())
        return QStringLiteral("n = %1, k = %2, but the entries read %3 and %4")
            .arg(n)
            .arg(k)
            .arg(w.findChild<SpinEntry*>("NbrCoinsEdt")->value())
            .arg(w.findChild<SpinEntry*>("NbrReverseEdt")->value());
    // The per-move count cannot exceed the number of coins, so this limit has to follow n even
    // while n is still being typed.
    if (w.findChild<SpinEntry*>("NbrReverseEdt")->maximum() != n)
        return QStringLiteral("the per-move entry's maximum is %1, n is %2")
            .arg(w.findChild<SpinEntry*>("NbrReverseEdt")->maximum())
            .arg(n);
    // Left entries are bounded, as leaving them bounds them. A search starts only once the focus is
    // on its button, so its per-move count is never below 2, which the engine requires.
    if (w.focusWidget() != w.findChild<SpinEntry*>("NbrCoinsEdt") &&
        (w.findChild<SpinEntry*>("NbrCoinsEdt")->value() < 3 ||
         w.findChild<SpinEntry*>("NbrCoinsEdt")->value() > 10))
        return QStringLiteral("the coin count entry was left at \"%1\"")
            .arg(w.findChild<SpinEntry*>("NbrCoinsEdt")->text());
    if (w.focusWidget() != w.findChild<SpinEntry*>("NbrReverseEdt") &&
        (w.findChild<SpinEntry*>("NbrReverseEdt")->value() < 2 ||
         w.findChild<SpinEntry*>("NbrReverseEdt")->value() > 10))
        return QStringLiteral("the per-move entry was left at \"%1\"")
            .arg(w.findChild<SpinEntry*>("NbrReverseEdt")->text());
    // After the first change the caption carries the current count: with k = 3 it reads "Coins
    // will flip when 3 have been selected".
    const QString flipRule =
        flipRuleEverChanged ? QStringLiteral("Coins will flip when %1 have been selected").arg(k)
                            : QString::fromLatin1(kLayoutFlipRule);
    if (w.findChild<QLabel*>("Label4")->text() != flipRule)
        return QStringLiteral("the flip rule reads \"%1\"")
            .arg(w.findChild<QLabel*>("Label4")->text());
    if (w.findChild<ClickLabel*>("Proto")->isHidden() ||
        w.findChild<ClickLabel*>("Proto")->text() != QLatin1String("H"))
        return QStringLiteral("the template changed");

    // While the coin count is being typed n can lie outside the row, so it is clamped as the
    // display must be: n = 4 shows slots 0 to 3, n = -3 shows none, and a huge n shows the whole
    // row.
    const int shown = std::clamp(n, 0, static_cast<int>(engine::kCoinSlots));
    for (int slot = 0; slot < engine::kCoinSlots; ++slot) {
        const CoinButton* letter = support::CoinLetters(w)[slot];
        const QString caption = letter->face();
        const QColor colour = TextColor(letter);
        const QString coin =
            QStringLiteral("coin %1 (\"%2\", %3)").arg(slot + 1).arg(caption, colour.name());
        // isHidden tells whether this letter itself was hidden, whatever the state of its parents.
        if (letter->isHidden() != (slot >= shown))
            return QStringLiteral("%1 is %2 with n = %3")
                .arg(coin, letter->isHidden() ? "hidden" : "shown")
                .arg(n);
        if (caption != QLatin1String("H") && caption != QLatin1String("T"))
            return coin + QStringLiteral(" has a caption other than H or T");
        if (colour != QColor(Qt::black) && colour != QColor(Qt::red))
            return coin + QStringLiteral(" is neither black nor red");
        // A letter that is out of play must keep no trace of the game, or it would come back as
        // tails or selected when n grows.
        if (slot >= shown && (caption != QLatin1String("H") || colour != QColor(Qt::black)))
            return coin + QStringLiteral(" is hidden but not a black H");
        // The wording a screen reader must get, built from what the letter shows: slot 2 with a
        // red T is "Coin 3, tails, selected".
        const QString name = QStringLiteral("Coin %1, %2, %3")
                                 .arg(slot + 1)
                                 .arg(caption == QLatin1String("T") ? "tails" : "heads")
                                 .arg(colour == QColor(Qt::red) ? "selected" : "not selected");
        // Qt's query takes a non-const object, hence the cast; only the name is read.
        const QString spoken =
            QAccessible::queryAccessibleInterface(const_cast<CoinButton*>(letter))
                ->text(QAccessible::Name);
        if (spoken != name)
            return QStringLiteral("%1 is read out as \"%2\"").arg(coin, spoken);
    }

    // Read only after the loop above, so an odd caption or colour is reported as such and not as a
    // wrong row.
    const Board board = readBoard();
    if (reset) {
        if (board != Board{})
            return QStringLiteral("after a reset the row is %1").arg(board.text());
        // A search leaves its own node count here, which the report check below compares with the
        // text, so only a plain reset must leave zero.
        if (!searched && window.play().Queued != 0)
            return QStringLiteral("after a reset %1 nodes are queued").arg(window.play().Queued);
    } else if (board != expected) {
        return QStringLiteral("the row is %1, expected %2").arg(board.text(), expected.text());
    }

    if (searched) {
        // The checker takes standard strings, one for each line. Empty lines are kept, and an
        // empty memo gives a single empty line.
        std::vector<std::string> lines;
        for (const QString& line :
             w.findChild<QPlainTextEdit*>("Memo1")->toPlainText().split(u'\n'))
            lines.push_back(line.toStdString());
        const std::string report = support::ReportProblem(
            lines, n, k, w.findChild<RadioGroup*>("NbrSolutionsGrp")->currentIndex(),
            window.play().Queued);
        if (!report.empty())
            return QStringLiteral("search with n = %1, k = %2: %3")
                .arg(n)
                .arg(k)
                .arg(QString::fromStdString(report));
    }
    return {};
}

// Each round reads the board, acts once, predicts the result and compares. The first mismatch ends
// the test, because QVERIFY2 returns from this function.
void RandomPlayTest::randomActions()
{
    const quint32 seed = EnvNumber("FLIPSY_RANDOM_SEED", kDefaultSeed);
    const int actions = static_cast<int>(EnvNumber("FLIPSY_RANDOM_ACTIONS", kDefaultActions));
    rng.seed(seed);
    // Derived from the one seed, so the printed number repeats the box answers too, while the two
    // generators run differently.
    boxRng.seed(seed ^ 0x9E3779B9u);

    // Lives through the whole loop: it has answerBox close the boxes that actions bring up and
    // keeps what they said for the comparison below.
    support::BoxWatcher boxes([this](QMessageBox& box) { answerBox(box); });
    // Catches the links opened by clicks on the credit line; they are checked once, after the
    // loop.
    const support::UrlCatcher urls;

    QStringList log;  // the most recent actions, for the failure message
    // Starts one full interval back, so that action 0 may already search: 0 - (-40) reaches 40.
    int lastSearch = -kActionsPerSearch;
    int letterClicks = 0, moves = 0, congratulations = 0, searchCount = 0, resetCount = 0;
    QElapsedTimer clock;
    clock.start();

    for (int i = 0; i < actions; ++i) {
        clickedLetters.clear();
        boxes.clear();
        coinCountChanges = flipRuleChanges = resets = searches = 0;
        // Must be read before the action, as the prediction starts from it.
        const Board before = readBoard();
        // After a search at action 100 the next may come at action 140.
        const bool searchAllowed = i - lastSearch >= kActionsPerSearch;

        QString done;
        // The thresholds are cumulative percentages: 45 single clicks on letters, 4 double clicks,
        // 4 on the template, 7 on spin buttons, 10 keys, 8 typing, 4 pasting, 6 elsewhere, 4 radio
        // buttons, 5 resets and 3 searches. While a search is not allowed its 3 go to the reset,
        // which then has 8.
        const int pick = below(100);
        if (pick < 45)
            done = clickLetter(false);
        else if (pick < 49)
            done = clickLetter(true);
        else if (pick < 53)
            done = clickTemplate();
        else if (pick < 60)
            done = clickSpinButton();
        else if (pick < 70)
            done = pressKey(searchAllowed);
        else if (pick < 78)
            done = typeJunk();
        else if (pick < 82)
            done = pasteJunk();
        else if (pick < 88)
            done = clickElsewhere();
        else if (pick < 92)
            done = chooseRadio();
        else if (pick < 97 || !searchAllowed)
            done = clickButton(window->findChild<QPushButton*>("ResetBtn"));
        else
            done = clickButton(window->findChild<QPushButton*>("SearchBtn"));
        // A desktop hands the activation back to the window when a box closes; offscreen, nothing
        // does, and an inactive window would see no focus moves and bound no entry.
        if (QApplication::activeWindow() != window.get()) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }
        // Logged before the checks, so the failing action is the last one in the message.
        log.append(QStringLiteral("%1: %2").arg(i).arg(done));
        if (log.size() > 12)
            log.removeFirst();
        // Reads i and log when called, so it describes the current action. One arg fills both
        // places of the seed.
        const auto where = [&] {
            return QStringLiteral(
                       "seed %1 (set FLIPSY_RANDOM_SEED=%1 to repeat), after action %2.\n"
                       "Last actions:\n  %3\n")
                .arg(seed)
                .arg(i)
                .arg(log.join(QStringLiteral("\n  ")));
        };

        // Play by hand, predicted by the engine's click rule from the row before the action and
        // the letters that were clicked (-1 for the template).
        Board expected = before;
        QStringList expectedBoxes;
        // The clicks are replayed in the order of their signals, each on the row the previous one
        // left, since a double click may have reported more than one.
        for (int slot : clickedLetters) {
            QVERIFY2(slot < 0 || !support::CoinLetters(*window)[slot]->isHidden(),
                     qPrintable(where() + QStringLiteral("a hidden letter took a click")));
            const engine::ClickResult click =
                engine::ClickCoin(expected.row, slot < 0 ? engine::kNoSlot : slot,
                                  window.play().NbrCoins, window.play().NbrReverse);
            // Taken even when no move was made, because such a click can still change which coins
            // are selected.
            expected.row = click.row;
            if (!click.moved)
                continue;
            // Counted before the box text is built, since the text includes the winning move: with
            // 6 moves before it, the box must say 7.
            ++expected.moves;
            ++moves;
            if (click.solved)
                expectedBoxes << QStringLiteral("Congratulations, you solved it in %1 moves!")
                                     .arg(expected.moves);
        }
        letterClicks += static_cast<int>(clickedLetters.size());

        QStringList seenBoxes;
        for (const support::SeenBox& box : boxes.seen()) {
            // Congratulations come without an icon, so a box with one is reported as an error
            // before the texts are compared.
            QVERIFY2(box.icon == QMessageBox::NoIcon,
                     qPrintable(where() + QStringLiteral("an error escaped: ") + box.text));
            seenBoxes << box.text;
        }
        // Number, order and text must all match, so a missing, repeated or unexpected box fails
        // alike.
        QVERIFY2(seenBoxes == expectedBoxes,
                 qPrintable(where() + QStringLiteral("boxes [%1], expected [%2]")
                                          .arg(seenBoxes.join(u'|'), expectedBoxes.join(u'|'))));
        congratulations += static_cast<int>(seenBoxes.size());

        // Updated before invariantProblem runs, because the first change already rewrites the
        // caption in this same action.
        flipRuleEverChanged = flipRuleEverChanged || flipRuleChanges > 0;
        const bool searched = searches > 0;
        // A search clears the row as the reset button does. A change of the per-move count alone
        // is no reset, so the row must survive it.
        const bool reset = coinCountChanges > 0 || resets > 0 || searched;
        // The prediction covers either play or a reset. With both in one action, the order between
        // them would be unknown.
        QVERIFY2(clickedLetters.empty() || !reset,
                 qPrintable(where() + QStringLiteral("one action both played and reset")));
        const QString problem = invariantProblem(expected, reset, searched);
        QVERIFY2(problem.isEmpty(), qPrintable(where() + problem));

        if (searched) {
            // Set from the button's signal and not from the action drawn, so a search started with
            // Space or Return also uses up the budget.
            lastSearch = i;
            ++searchCount;
        }
        resetCount += reset ? 1 : 0;
    }

    // No opened link at all passes too, as a short run may never hit the credit line.
    for (const QUrl& url : urls.opened())
        QCOMPARE(url, QUrl(QString::fromLatin1(kCreditUrl)));
    // Reached only when all actions passed. The counts show whether a run got far enough to mean
    // something, for example whether any game was solved; searches are included in the resets.
    qInfo("seed %u: %d actions in %lld ms; %d letter clicks, %d moves, %d congratulations, "
          "%d resets of which %d searches",
          seed, actions, static_cast<long long>(clock.elapsed()), letterClicks, moves,
          congratulations, resetCount, searchCount);
}

// Written out because QTEST_MAIN would create its own application object. The application comes
// first, so it exists before the test's window fixture and outlives it, and the result of qExec
// becomes the exit code, which is zero only when nothing failed.
int main(int argc, char** argv)
{
    FlipsyApplication application(argc, argv);
    RandomPlayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "random_play_test.moc"
