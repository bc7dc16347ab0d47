// SPDX-License-Identifier: MIT
// What a screen reader finds in the window: a name for every control, read through QAccessible
// as an assistive technology reads it, coin names and states that follow play, announced as they
// change, and actions that play the game as clicks do.

#include "tests/support/box_watcher.h"
#include "tests/support/clicks.h"
#include "tests/support/window_fixture.h"
#include "ui/U_Flipsy2.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/spin_entry.h"
#include "ui/widgets/text_color.h"
#include "ui/window_texts.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// Qt hands accessibility events on only while an assistive technology is connected, which never
// happens on the offscreen platform; the test switches delivery on through the platform's
// accessibility object, as Qt's own accessibility tests do.
namespace {

struct NameEvent {
    const QObject* object;
    QString name;  // as a screen reader asking back at once would read it
};

std::vector<NameEvent>& NameEvents()
{
    static std::vector<NameEvent> events;
    return events;
}

struct CheckedEvent {
    const QObject* object;
    bool checked;  // as a screen reader asking back at once would read it
};

std::vector<CheckedEvent>& CheckedEvents()
{
    static std::vector<CheckedEvent> events;
    return events;
}

void RecordChange(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    if (event->type() == QAccessible::NameChanged) {
        NameEvents().push_back(
            {event->object(), iface != nullptr ? iface->text(QAccessible::Name) : QString()});
    } else if (event->type() == QAccessible::StateChanged &&
               static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked) {
        CheckedEvents().push_back({event->object(), iface != nullptr && iface->state().checked});
    }
}

QAccessibleInterface* InterfaceOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QStringList ActionsOf(QObject* object)
{
    return InterfaceOf(object)->actionInterface()->actionNames();
}

// As a screen reader presses, through the object's first action (a button's press, a check box's
// toggle): the action returns at once, and what it does follows. What offers no action takes none.
void Press(QObject* object)
{
    const QStringList actions = ActionsOf(object);
    if (!actions.isEmpty())
        InterfaceOf(object)->actionInterface()->doAction(actions.first());
}

QString NameOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface != nullptr ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

bool IsSelected(const CoinButton* letter)
{
    return TextColor(letter) == QColor(Qt::red);
}

QString ValueOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Value);
}

}  // namespace

class AccessibilityTest : public support::WindowTestObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlNames();
    void noControlIsNameless();
    void coinNamesFollowPlay();
    void rolesAndActions();
    void pressActionsClick();
    void movesAreNotified();
    void playByActionsToTheAlert();

private:
    QString expectedCoinName(int slot) const;

    support::WindowFixture window;
};

void AccessibilityTest::initTestCase()
{
    QAccessible::installUpdateHandler(RecordChange);
    QGuiApplicationPrivate::platform_integration->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void AccessibilityTest::init()
{
    QVERIFY(window.open());
    NameEvents().clear();
    CheckedEvents().clear();
}

void AccessibilityTest::cleanup()
{
    window.close();
    NameEvents().clear();
    CheckedEvents().clear();
}

// From the letter's caption and colour, which are what a sighted player reads.
QString AccessibilityTest::expectedCoinName(int slot) const
{
    const CoinButton* letter = support::CoinLetters(*window)[slot];
    return QStringLiteral("Coin %1, %2, %3")
        .arg(slot + 1)
        .arg(letter->face() == QLatin1String("T") ? "tails" : "heads")
        .arg(TextColor(letter) == QColor(Qt::red) ? "selected" : "not selected");
}

void AccessibilityTest::controlNames()
{
    TForm1& w = *window;
    RadioGroup* choice = w.findChild<RadioGroup*>("NbrSolutionsGrp");
    // clang-format off
    const std::vector<std::pair<QWidget*, QString>> names = {
        {&w, QStringLiteral("Flipsy V2.0")},
        {w.findChild<QPlainTextEdit*>("Memo1"), QStringLiteral("Help and search results")},
        {w.findChild<QLabel*>("Label1"), QStringLiteral("Number of coins(3 to 10)")},
        {w.findChild<SpinEntry*>("NbrCoinsEdt"), QStringLiteral("Number of coins(3 to 10)")},
        {w.findChild<QLabel*>("Label2"), QStringLiteral("Number to reverse for each turn (2 to # of coins)")},
        {w.findChild<SpinEntry*>("NbrReverseEdt"), QStringLiteral("Number to reverse for each turn (2 to # of coins)")},
        {w.findChild<QLabel*>("Label6"), QStringLiteral("Change all Heads to Tails")},
        {w.findChild<QLabel*>("Label3"), QStringLiteral("Click letters to select coins to flip")},
        {w.findChild<QLabel*>("Label4"), QStringLiteral("Flip will occur when 5 have been selected  ")},
        {w.findChild<QLabel*>("Label5"), QStringLiteral("Reclick a selected letter to unselect it.  ")},
        {w.findChild<ClickLabel*>("Proto"), QStringLiteral("Template letter, not a coin")},
        {w.findChild<QPushButton*>("ResetBtn"), QStringLiteral("Reset coins")},
        {w.findChild<QGroupBox*>("GroupBox1"), QStringLiteral("Program search")},
        {choice, QStringLiteral("Solutions to show")},
        {choice->item(0), QStringLiteral("Shortest  solution")},
        {choice->item(1), QStringLiteral("First 10 solutions")},
        {choice->item(2), QStringLiteral("First 100 solutions")},
        {w.findChild<QPushButton*>("SearchBtn"), QStringLiteral("Search for solutions")},
        {w.findChild<ClickLabel*>("StaticText1"),
         QStringLiteral("Open the Flipsy web page, flipsy.example.org, in the browser")},
    };
    // clang-format on
    for (const auto& [widget, name] : names)
        QVERIFY2(NameOf(widget) == name,
                 qPrintable(QStringLiteral("%1 reads \"%2\", not \"%3\"")
                                .arg(widget->objectName(), NameOf(widget), name)));
    QCOMPARE(QAccessible::queryAccessibleInterface(w.findChild<ClickLabel*>("StaticText1"))
                 ->text(QAccessible::Description),
             QString::fromUtf8(kCreditText).arg(QLatin1String(kCreditHost)));

    // The pane and the entries still read out what they hold.
    QCOMPARE(ValueOf(w.findChild<QPlainTextEdit*>("Memo1")), QString::fromUtf8(kHelpText));
    QCOMPARE(ValueOf(w.findChild<SpinEntry*>("NbrCoinsEdt")), QStringLiteral("7"));
    QCOMPARE(ValueOf(w.findChild<SpinEntry*>("NbrReverseEdt")), QStringLiteral("5"));

    for (int slot = 0; slot < engine::kCoinSlots; ++slot)
        QCOMPARE(NameOf(support::CoinLetters(w)[slot]),
                 QStringLiteral("Coin %1, heads, not selected").arg(slot + 1));
}

// Whatever a screen reader can walk to has a name, but for the frame that holds the controls and
// the scrolling parts of the text pane.
void AccessibilityTest::noControlIsNameless()
{
    std::vector<QAccessibleInterface*> pending = {
        QAccessible::queryAccessibleInterface(window.get())};
    int walked = 0;
    while (!pending.empty()) {
        QAccessibleInterface* iface = pending.back();
        pending.pop_back();
        ++walked;
        QObject* object = iface->object();
        if (object != window->findChild<QFrame*>("Panel1"))
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(),
                     qPrintable(QStringLiteral("%1 (%2) has no name")
                                    .arg(object->objectName(), object->metaObject()->className())));
        if (object == window->findChild<QPlainTextEdit*>("Memo1"))
            continue;
        for (int i = 0; i < iface->childCount(); ++i)
            pending.push_back(iface->child(i));
    }
    // The window, its frame, the 15 controls of the layout, the 3 radio items, the 10 letters and
    // the note of the last move.
    QCOMPARE(walked, 31);
}

void AccessibilityTest::coinNamesFollowPlay()
{
    // Two coins a move, typed in as a player does; the entry keeps the focus, as letters take none.
    support::ClickAt(window->findChild<SpinEntry*>("NbrReverseEdt"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window->windowHandle(), Qt::Key_Backspace);
    QTest::keyClick(window->windowHandle(), Qt::Key_End);
    QTest::keyClick(window->windowHandle(), '2');
    QCOMPARE(window.play().NbrReverse, 2);
    NameEvents().clear();

    const auto coin = [this](int number) { return support::CoinLetters(*window)[number - 1]; };
    const struct Step {
        const char* what;
        std::function<void()> act;
        // Each announced change in order: the coin and what it reads at that moment.
        std::vector<std::pair<int, const char*>> announced;
        // clang-format off
    } steps[] = {
        {"select coin 3", [&] { support::ClickAt(coin(3)); }, {{3, "heads, selected"}}},
        {"withdraw coin 3", [&] { support::ClickAt(coin(3)); }, {{3, "heads, not selected"}}},
        {"select coin 3 again", [&] { support::ClickAt(coin(3)); }, {{3, "heads, selected"}}},
        {"coin 1 completes a move",
         [&] { support::ClickAt(coin(1)); },
         {{1, "heads, selected"}, {1, "tails, not selected"}, {3, "tails, not selected"}}},
        {"select a tail", [&] { support::ClickAt(coin(1)); }, {{1, "tails, selected"}}},
        {"reset: only the changed coins are announced",
         [&] { support::ClickAt(window->findChild<QPushButton*>("ResetBtn")); },
         {{1, "heads, not selected"}, {3, "heads, not selected"}}},
        {"a search on a fresh row announces nothing",
         [&] { support::ClickAt(window->findChild<QPushButton*>("SearchBtn")); },
         {}},
    };
    // clang-format on

    for (const Step& step : steps) {
        NameEvents().clear();
        step.act();
        std::vector<NameEvent> coinEvents;
        const auto letters = support::CoinLetters(*window);
        for (const NameEvent& event : NameEvents())
            if (std::find(letters.cbegin(), letters.cend(), event.object) != letters.cend())
                coinEvents.push_back(event);

        QStringList seen;
        for (const NameEvent& event : coinEvents)
            seen << event.name;
        QStringList expected;
        for (const auto& [number, rest] : step.announced)
            expected << QStringLiteral("Coin %1, %2").arg(number).arg(QLatin1String(rest));
        QVERIFY2(seen == expected,
                 qPrintable(QStringLiteral("%1: announced [%2], expected [%3]")
                                .arg(step.what, seen.join(" | "), expected.join(" | "))));
        for (std::size_t i = 0; i < coinEvents.size(); ++i)
            QVERIFY(coinEvents[i].object == coin(step.announced[i].first));

        for (int slot = 0; slot < engine::kCoinSlots; ++slot)
            QVERIFY2(NameOf(support::CoinLetters(*window)[slot]) == expectedCoinName(slot),
                     qPrintable(QStringLiteral("%1: coin %2 reads \"%3\"")
                                    .arg(step.what)
                                    .arg(slot + 1)
                                    .arg(NameOf(support::CoinLetters(*window)[slot]))));
    }
}

// What each letter and the credit line are to a screen reader, and what it can do with them.
void AccessibilityTest::rolesAndActions()
{
    const QString press = QAccessibleActionInterface::pressAction();
    // A check box, whose checked state screen readers speak as it changes, as they do not for a
    // button.
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const struct {
        QObject* object;
        QAccessible::Role role;
        bool showing;
        QStringList actions;
    } cases[] = {
        {support::CoinLetters(*window)[0], QAccessible::CheckBox, true, {toggle}},
        {support::CoinLetters(*window)[6], QAccessible::CheckBox, true, {toggle}},
        // Beyond the seven coins in play.
        {support::CoinLetters(*window)[7], QAccessible::CheckBox, false, {}},
        {support::CoinLetters(*window)[9], QAccessible::CheckBox, false, {}},
        // On the screen, but under coin 1.
        {window->findChild<ClickLabel*>("Proto"), QAccessible::Button, false, {}},
        {window->findChild<ClickLabel*>("StaticText1"), QAccessible::Link, true, {press}},
    };
    for (const auto& c : cases) {
        const QString name = c.object->objectName();
        QAccessibleInterface* iface = InterfaceOf(c.object);
        QVERIFY2(iface->role() == c.role, qPrintable(name));
        QVERIFY2(iface->state().invisible == !c.showing, qPrintable(name));
        QVERIFY2(ActionsOf(c.object) == c.actions,
                 qPrintable(name + ": " + ActionsOf(c.object).join(", ")));
    }
    QVERIFY(window->findChild<ClickLabel*>("Proto")->isVisible());
    // The selection is a checked state, for screen readers that say so rather than read names.
    QVERIFY(InterfaceOf(support::CoinLetters(*window)[0])->state().checkable);
    QVERIFY(!InterfaceOf(support::CoinLetters(*window)[0])->state().checked);
}

void AccessibilityTest::pressActionsClick()
{
    CoinButton* coin3 = support::CoinLetters(*window)[2];
    Press(coin3);
    // Not inside the screen reader's call, which a modal box would otherwise hold up.
    QVERIFY(TextColor(coin3) != QColor(Qt::red));
    QTRY_COMPARE(TextColor(coin3), QColor(Qt::red));
    QVERIFY(InterfaceOf(coin3)->state().checked);
    Press(coin3);
    QTRY_COMPARE(TextColor(coin3), QColor(Qt::black));
    QVERIFY(!InterfaceOf(coin3)->state().checked);
    QCOMPARE(CheckedEvents().size(), std::size_t{2});
    QVERIFY(CheckedEvents()[0].object == coin3 && CheckedEvents()[0].checked);
    QVERIFY(CheckedEvents()[1].object == coin3 && !CheckedEvents()[1].checked);

    // What no click can reach takes no press either: a hidden coin and the covered template offer
    // none, and a reader that asks for one all the same (by its name, as it may have read it
    // before) gets nothing.
    const QPalette hidden = support::CoinLetters(*window)[7]->palette();
    const QPalette proto = window->findChild<ClickLabel*>("Proto")->palette();
    QCOMPARE(ActionsOf(support::CoinLetters(*window)[7]), QStringList());
    QCOMPARE(ActionsOf(window->findChild<ClickLabel*>("Proto")), QStringList());
    InterfaceOf(support::CoinLetters(*window)[7])
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    InterfaceOf(window->findChild<ClickLabel*>("Proto"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(20);
    QCOMPARE(support::CoinLetters(*window)[7]->palette(), hidden);
    QCOMPARE(window->findChild<ClickLabel*>("Proto")->palette(), proto);
    // The credit link's press is checked beside its click, in the window test.
}

// Each move shows a notification that says what turned over, since screen readers speak one as it
// shows; nothing before the first move.
void AccessibilityTest::movesAreNotified()
{
    const auto shownNotes = [this] {
        QStringList notes;
        QAccessibleInterface* panel = InterfaceOf(window->findChild<QFrame*>("Panel1"));
        for (int i = 0; i < panel->childCount(); ++i) {
            QAccessibleInterface* child = panel->child(i);
            if (child->role() == QAccessible::Notification && !child->state().invisible)
                notes << child->text(QAccessible::Name);
        }
        return notes;
    };
    QCOMPARE(shownNotes(), QStringList());
    window->findChild<SpinEntry*>("NbrReverseEdt")->setValue(3);
    for (const int coin : {2, 5})
        support::ClickAt(support::CoinLetters(*window)[coin - 1]);
    QCOMPARE(shownNotes(), QStringList());
    support::ClickAt(support::CoinLetters(*window)[6]);
    QCOMPARE(
        shownNotes(),
        QStringList({QStringLiteral("Move 1: coins 2, 5, 7 turned over, 3 of 7 show tails.")}));
    for (const int coin : {1, 2, 3})
        support::ClickAt(support::CoinLetters(*window)[coin - 1]);
    QCOMPARE(
        shownNotes(),
        QStringList({QStringLiteral("Move 2: coins 1, 2, 3 turned over, 4 of 7 show tails.")}));
}

// The three-move game through the coins' actions, and the box that ends it answered through its
// own: an alert with its text and an OK button.
void AccessibilityTest::playByActionsToTheAlert()
{
    QAccessible::Role role = QAccessible::NoRole;
    QString alertText;
    QStringList childNames;
    bool answered = false;
    const support::BoxWatcher boxes([&](QMessageBox& box) {
        QAccessibleInterface* iface = InterfaceOf(&box);
        role = iface->role();
        alertText = iface->text(QAccessible::Value);
        QAccessibleInterface* ok = nullptr;
        std::vector<QAccessibleInterface*> pending = {iface};
        while (!pending.empty()) {
            QAccessibleInterface* next = pending.back();
            pending.pop_back();
            childNames << next->text(QAccessible::Name);
            if (next->role() == QAccessible::Button &&
                next->text(QAccessible::Name) == QLatin1String("OK"))
                ok = next;
            for (int i = 0; i < next->childCount(); ++i)
                pending.push_back(next->child(i));
        }
        if (ok != nullptr) {
            answered = true;
            ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            // Closed all the same, so that the checks below report what is missing.
            support::Answer(box, support::BoxAnswer::Escape);
        }
    });

    for (const int coin : {1, 2, 3, 4, 5, 1, 2, 3, 4, 6, 1, 2, 3, 4, 7}) {
        const int moves = window.play().MoveCount;
        Press(support::CoinLetters(*window)[coin - 1]);
        QTRY_VERIFY(window.play().MoveCount > moves ||
                    IsSelected(support::CoinLetters(*window)[coin - 1]));
    }
    QTRY_VERIFY(!boxes.seen().empty());
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(boxes.seen().size(), std::size_t{1});
    QCOMPARE(role, QAccessible::AlertMessage);
    QVERIFY(answered);
    QCOMPARE(window.play().MoveCount, 3);
    // The text is the alert's, and a label of it that a reader walks to.
    const QString text = QStringLiteral("Congratulations, you solved it in 3 moves!");
    QCOMPARE(alertText, text);
    QVERIFY2(childNames.contains(text), qPrintable(childNames.join(" | ")));
    for (int slot = 0; slot < 7; ++slot)
        QCOMPARE(NameOf(support::CoinLetters(*window)[slot]),
                 QStringLiteral("Coin %1, tails, not selected").arg(slot + 1));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
