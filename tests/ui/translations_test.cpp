// SPDX-License-Identifier: MIT
// The window in the player's language: its texts, the box's plural, the pane's report and Qt's
// own menus translated from the catalogues; English, with no catalogue, as it always was.

#include "tests/support/box_watcher.h"
#include "tests/support/clicks.h"
#include "tests/support/window_fixture.h"
#include "ui/U_Flipsy2.h"
#include "ui/translations.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/spin_entry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// Each test installs a Translations object for a list of languages and only then opens the window,
// so the controls are built with that catalogue in place. Control texts are read through
// findChild() by object name, while box, search and menu texts come from wonBox(), searchReport()
// and firstMenuEntry(), which drive the open window. The _data() slots supply the language lists
// or locales, one test run per row. The window fixture is shared by the tests and closed after
// every row, so no row sees controls that were built under another row's language.
class TranslationsTest : public support::WindowTestObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, including the rows of
    // desktopLocalesFindTheirCatalogue(), which open no window. It also runs when a check has
    // ended a test early.
    void cleanup();

    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void englishLoadsNoCatalogue_data();
    void englishLoadsNoCatalogue();
    void desktopLocalesFindTheirCatalogue_data();
    void desktopLocalesFindTheirCatalogue();

private:
    // The box's text after a game of coins coins, k per move, won with the moves given.
    QString wonBox(int coins, int k, std::initializer_list<std::initializer_list<int>> moves,
                   QString* okText = nullptr);
    // The lines that Memo1 holds after a search with these counts, one list entry per line.
    QStringList searchReport(int coins, int k);
    // The first entry of the pane's own context menu, Qt's "Undo".
    QString firstMenuEntry() const;

    // Empty until a test opens it. wonBox(), searchReport() and firstMenuEntry() dereference it,
    // so they may only be called after window.open() has succeeded.
    support::WindowFixture window;
};

void TranslationsTest::cleanup()
{
    window.close();
}

// One language written left to right and one written right to left. The expected catalogue is the
// last entry of each list, so the lookup has to get from the full tag "de-DE" to plain "de".
void TranslationsTest::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("de") << QStringList{QStringLiteral("de-DE"), QStringLiteral("de")}
                        << Qt::LeftToRight;
    QTest::newRow("he") << QStringList{QStringLiteral("he-IL"), QStringLiteral("he")}
                        << Qt::RightToLeft;
}

void TranslationsTest::windowSpeaksTheLanguage()
{
    QFETCH(const QStringList, languages);
    QFETCH(const Qt::LayoutDirection, direction);
    // Must stand before window.open() and live to the end of the test, as the box, the report and
    // the menu are made later and need the catalogue too.
    const Translations translations(languages);
    QCOMPARE(translations.language(), languages.last());
    QVERIFY(Translations::programTranslated());
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    QVERIFY(window.open());

    const TForm1& w = *window;
    // The texts are copied here, while the entries still hold their start values. Label4 names 5
    // because that is the per-move count in a window just opened; setting the entry to 4 further
    // down changes the line.
    const std::vector<std::pair<QString, const char*>> texts = {
        {w.findChild<QLabel*>("Label1")->text(), "Number of coins(3 to 10)"},
        {w.findChild<QLabel*>("Label2")->text(),
         "Number to reverse for each turn (2 to # of coins)"},
        {w.findChild<QLabel*>("Label3")->text(), "Click letters to select coins to flip"},
        {w.findChild<QLabel*>("Label4")->text(), "Flip will occur when 5 have been selected  "},
        {w.findChild<QLabel*>("Label5")->text(), "Reclick a selected letter to unselect it.  "},
        {w.findChild<QLabel*>("Label6")->text(), "Change all Heads to Tails"},
        {w.findChild<QPushButton*>("ResetBtn")->text(), "Reset coins"},
        {w.findChild<QPushButton*>("SearchBtn")->text(), "Search for solutions"},
        {w.findChild<QGroupBox*>("GroupBox1")->title(), "Program search"},
        {w.findChild<QGroupBox*>("NbrSolutionsGrp")->title(), "Solutions to show"},
        {w.findChild<QPlainTextEdit*>("Memo1")->toPlainText().left(40),
         "The objective of this puzzle is to rever"},
        {w.findChild<QLabel*>("StaticText1")->text().left(20), "\u00A9 2026 the Flipsy a"},
        {w.accessibleDescription().left(20), "Press F6 to play wit"},
        {w.findChild<QPlainTextEdit*>("Memo1")->accessibleName(), "Help and search results"},
        {support::CoinLetters(w)[0]->accessibleName(), "Coin 1, heads, not selected"},
    };
    for (const auto& [shown, english] : texts) {
        QVERIFY2(!shown.isEmpty() && shown != QString::fromUtf8(english),
                 qPrintable(QStringLiteral("\"%1\" is not translated").arg(shown)));
    }
    // The host stays as it is in every language.
    QVERIFY(
        w.findChild<QLabel*>("StaticText1")->text().contains(QLatin1String("flipsy.example.org")));

    // The line about flipping has two wordings: "Flip will occur when 5..." at the start and
    // "Coins will flip when..." once the count changes. This reaches the second one, which must be
    // translated as well and carry the new number.
    w.findChild<SpinEntry*>("NbrReverseEdt")->setValue(4);
    QVERIFY(w.findChild<QLabel*>("Label4")->text().contains(QLatin1String("4")));
    QVERIFY(!w.findChild<QLabel*>("Label4")->text().startsWith(QLatin1String("Coins will flip")));

    // One move and two take different forms, not one text with another number.
    QString ok;
    // Three coins, three per move: the single move 1, 2, 3 turns them all. In the next game four
    // coins at two per move take the moves 1, 2 and 3, 4.
    const QString oneMove = wonBox(3, 3, {{1, 2, 3}}, &ok);
    const QString twoMoves = wonBox(4, 2, {{1, 2}, {3, 4}});
    QVERIFY2(!oneMove.startsWith(QLatin1String("Congratulations")), qPrintable(oneMove));
    QVERIFY2(oneMove.contains(QLatin1String("1")), qPrintable(oneMove));
    QVERIFY2(twoMoves.contains(QLatin1String("2")), qPrintable(twoMoves));
    // With one form for all numbers, putting 2 for 1 in the first text would give exactly the
    // second. A difference that remains shows that the catalogue's singular and plural were both
    // used.
    QVERIFY2(QString(oneMove).replace(u'1', u'2') != twoMoves,
             qPrintable(oneMove + QLatin1String(" / ") + twoMoves));
    // Qt's own button, from Qt's catalogue: Hebrew has a word of its own for it.
    if (direction == Qt::RightToLeft)
        QVERIFY2(ok != QLatin1String("OK") && !ok.isEmpty(), qPrintable(ok));

    // Seven coins at five per move need three moves: one move turns only five, and two make ten
    // turns, an even total, where seven coins each turned an odd number of times need an odd one.
    // In the solution listed below, coins 1 to 4 are turned three times and coins 5, 6 and 7 once.
    const QStringList found = searchReport(7, 5);
    QCOMPARE(found.size(), 2);
    QVERIFY2(!found[0].startsWith(QLatin1String("Solution")) && found[0].contains(u'3'),
             qPrintable(found[0]));
    QVERIFY2(!found[1].startsWith(QLatin1String("Coins to flip")) &&
                 found[1].contains(QLatin1String("(1,2,3,4,5),(1,2,3,4,6),(1,2,3,4,7),")),
             qPrintable(found[1]));
    // Two coins per move change the number of heads by 2, 0 or -2, so five heads stay an odd
    // number and never reach none. The report is then a single line.
    const QStringList none = searchReport(5, 2);
    QCOMPARE(none.size(), 1);
    QVERIFY2(!none[0].startsWith(QLatin1String("No solutions")), qPrintable(none[0]));

    const QString undo = firstMenuEntry();
    QVERIFY2(!undo.isEmpty() && !undo.startsWith(QLatin1String("&Undo")), qPrintable(undo));
}

// Three ways to end up in English: it is the first choice although a catalogue exists for the
// second, the language has no catalogue, or the locale is plain C.
void TranslationsTest::englishLoadsNoCatalogue_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("English first") << QStringList{QStringLiteral("en-GB"), QStringLiteral("de")};
    QTest::newRow("no catalogue") << QStringList{QStringLiteral("sv-SE"), QStringLiteral("sv")};
    QTest::newRow("C") << QStringList{QStringLiteral("C")};
}

void TranslationsTest::englishLoadsNoCatalogue()
{
    QFETCH(const QStringList, languages);
    {
        // A catalogue that goes takes its texts with it.
        const Translations german({QStringLiteral("de")});
    }
    const Translations translations(languages);
    // programTranslated() and layoutDirection() are asked of the program as a whole, not of this
    // object, so anything the German catalogue had left installed would show up in these checks.
    QCOMPARE(translations.language(), QString());
    QVERIFY(!Translations::programTranslated());
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY(window.open());

    QCOMPARE(window->findChild<QLabel*>("Label1")->text(),
             QStringLiteral("Number of coins(3 to 10)"));
    QCOMPARE(window->findChild<QLabel*>("StaticText1")->text(),
             QStringLiteral("\u00A9 2026 the Flipsy authors \u00B7 flipsy.example.org"));
    // The source text says "moves" even for one move. Choosing a singular is a catalogue's work,
    // and here none is loaded.
    QCOMPARE(wonBox(3, 3, {{1, 2, 3}}),
             QStringLiteral("Congratulations, you solved it in 1 moves!"));
    QCOMPARE(searchReport(10, 10),
             QStringList({QStringLiteral("Solution found in 1 steps"),
                          QStringLiteral("Coins to flip: (1,2,3,4,5,6,7,8,9,10),")}));
    // Seven per move with only five coins can't be played. The report also shows that the search
    // still worked with 7: had the entry dropped to 5, one move would turn all five coins and
    // solve it.
    QCOMPARE(searchReport(5, 7),
             QStringList{QStringLiteral("No solutions found in the first 100,000 arrangements")});
    // Only the start is compared, since Qt may put the shortcut after the words of the entry.
    QVERIFY2(firstMenuEntry().startsWith(QLatin1String("&Undo")), qPrintable(firstMenuEntry()));
}

// Each locale with the catalogue it must lead to. Regional forms fall back to their language, as
// de_AT does to de, but pt_PT must not take pt_BR, nor zh_TW take zh_CN.
void TranslationsTest::desktopLocalesFindTheirCatalogue_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("catalogue");
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT", "de"}, {"fr_CA", "fr"}, {"pt_BR", "pt_BR"}, {"zh_CN", "zh_CN"}, {"ja_JP", "ja"},
        {"he_IL", "he"}, {"ru_RU", "ru"},
        // No catalogue for them: English, rather than a neighbour's.
        {"pt_PT", ""}, {"zh_TW", ""}, {"en_US", ""},
    };
    // clang-format on
    for (const auto& [locale, catalogue] : cases)
        QTest::newRow(locale) << QString::fromLatin1(locale) << QString::fromLatin1(catalogue);
}

// The languages as Qt reads them from a desktop set to each locale.
void TranslationsTest::desktopLocalesFindTheirCatalogue()
{
    QFETCH(const QString, locale);
    QFETCH(const QString, catalogue);
    const Translations translations(QLocale(locale).uiLanguages());
    // A plain comparison inside QVERIFY2 lets a failure print the whole language list that Qt
    // derived from the locale, which QCOMPARE would leave out.
    QVERIFY2(translations.language() == catalogue,
             qPrintable(QLocale(locale).uiLanguages().join(u' ') + QLatin1String(" gives ") +
                        translations.language()));
}

// Plays one game through the controls, as a player would. Coins are numbered from 1, and each
// inner list must hold exactly k of them, because a move is carried out by itself once k letters
// are selected.
QString TranslationsTest::wonBox(int coins, int k,
                                 std::initializer_list<std::initializer_list<int>> moves,
                                 QString* okText)
{
    // The coin count goes first because it sets the upper bound of the per-move entry. The reset
    // follows both, so that the game starts with these counts.
    window->findChild<SpinEntry*>("NbrCoinsEdt")->setValue(coins);
    window->findChild<SpinEntry*>("NbrReverseEdt")->setValue(k);
    QTest::mouseClick(window->findChild<QPushButton*>("ResetBtn"), Qt::LeftButton);
    // The watcher has to exist before the clicks, as the last one brings up the box and the
    // watcher answers it. The button's text is read in the callback, while the box is still there.
    const support::BoxWatcher boxes([okText](QMessageBox& box) {
        if (okText != nullptr)
            *okText = box.button(QMessageBox::Ok)->text();
        support::Answer(box, support::BoxAnswer::Escape);
    });
    for (const auto& move : moves)
        for (int coin : move)
            support::ClickAt(support::CoinLetters(*window)[coin - 1]);
    // Anything but exactly one box gives the placeholder, so a move list that doesn't win, or a
    // second box, fails the caller's comparison instead of passing with the wrong text.
    return boxes.seen().size() == 1 ? boxes.seen().front().text : QStringLiteral("(no box)");
}

QStringList TranslationsTest::searchReport(int coins, int k)
{
    // The per-move entry's bound follows the coin count, so it is set first, while it holds.
    window->findChild<SpinEntry*>("NbrCoinsEdt")->setValue(10);
    window->findChild<SpinEntry*>("NbrReverseEdt")->setValue(k);
    window->findChild<SpinEntry*>("NbrCoinsEdt")->setValue(coins);
    QTest::mouseClick(window->findChild<QPushButton*>("SearchBtn"), Qt::LeftButton);
    // Read straight after the click, without waiting, so the search must have written its report
    // by the time the button's handler returns.
    return window->findChild<QPlainTextEdit*>("Memo1")->toPlainText().split(u'\n');
}

QString TranslationsTest::firstMenuEntry() const
{
    // Qt hands the caller a new menu to delete, hence the unique_ptr. The menu is never shown; its
    // first action's text is copied out before the menu goes.
    const std::unique_ptr<QMenu> menu(
        window->findChild<QPlainTextEdit*>("Memo1")->createStandardContextMenu());
    return menu->actions().isEmpty() ? QString() : menu->actions().first()->text();
}

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
