// SPDX-License-Identifier: MIT
// An error in a handler ends in the error box, which the handler shows itself, and the window
// goes on. The test runs under a plain application object: an error that left the handler would
// unwind through Qt and end the test.

#include "tests/support/box_watcher.h"
#include "tests/support/clicks.h"
#include "tests/support/window_fixture.h"
#include "ui/U_Flipsy2.h"
#include "ui/widgets/spin_entry.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstddef>

class ErrorBoxTest : public support::WindowTestObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(window_.open()); }
    void cleanup() { window_.close(); }

    void refusedSearchShowsTheBox_data();
    void refusedSearchShowsTheBox();

private:
    support::WindowFixture window_;
};

void ErrorBoxTest::refusedSearchShowsTheBox_data()
{
    QTest::addColumn<bool>("coinCount");  // else the per-move entry
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("more coins than the search takes")
        << true << QStringLiteral("25")
        << QStringLiteral("FindSolutions: at most 20 coins, not 25");
    QTest::newRow("no coin per move")
        << false << QStringLiteral("0")
        << QStringLiteral("FindSolutions: coins per move must be at least 1, not 0");
}

void ErrorBoxTest::refusedSearchShowsTheBox()
{
    QFETCH(bool, coinCount);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    // Set while the entry never had the focus, so nothing bounds it before the search reads it.
    SpinEntry* entry = coinCount ? window_->findChild<SpinEntry*>("NbrCoinsEdt")
                                 : window_->findChild<SpinEntry*>("NbrReverseEdt");
    entry->findChild<QLineEdit*>()->setText(typed);
    {
        const support::BoxWatcher boxes(support::BoxAnswer::ClickButton);
        support::ClickAt(window_->findChild<QPushButton*>("SearchBtn"));
        QCOMPARE(boxes.seen().size(), std::size_t{1});
        const support::SeenBox& seen = boxes.seen().front();
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The application title is the program file's name.
        QCOMPARE(seen.title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(window_.play().Queued, 0);
    QCOMPARE(window_->findChild<QPlainTextEdit*>("Memo1")->toPlainText(), QString());

    // The window goes on: with counts that the search takes, it reports as ever.
    window_->findChild<SpinEntry*>("NbrCoinsEdt")
        ->findChild<QLineEdit*>()
        ->setText(QStringLiteral("7"));
    window_->findChild<SpinEntry*>("NbrReverseEdt")
        ->findChild<QLineEdit*>()
        ->setText(QStringLiteral("5"));
    support::ClickAt(window_->findChild<QPushButton*>("SearchBtn"));
    QCOMPARE(window_->findChild<QPlainTextEdit*>("Memo1")->toPlainText(),
             QStringLiteral("Solution found in 3 steps\n"
                            "Coins to flip: (1,2,3,4,5),(1,2,3,4,6),(1,2,3,4,7),"));
}

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
