// An error that escapes an event handler ends in an error box and the program goes on.

#include "tests/support/box_watcher.h"
#include "ui/flipsy_application.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <cstddef>
#include <functional>
#include <stdexcept>

Q_DECLARE_METATYPE(std::function<void()>)

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void escapedError_data();
    void escapedError();
};

void ErrorBoxTest::escapedError_data()
{
    QTest::addColumn<std::function<void()>>("fail");
    QTest::addColumn<QString>("text");
    QTest::newRow("standard exception")
        << std::function<void()>([] { throw std::runtime_error("cannot flip: no coins"); })
        << QStringLiteral("cannot flip: no coins");
    QTest::newRow("anything else") << std::function<void()>([] { throw 42; })
                                   << QStringLiteral("Unknown error");
}

void ErrorBoxTest::escapedError()
{
    QFETCH(std::function<void()>, fail);
    QFETCH(QString, text);

    QWidget window;
    auto* failing = new QPushButton(QStringLiteral("fail"), &window);
    auto* working = new QPushButton(QStringLiteral("work"), &window);
    working->move(0, 40);
    int worked = 0;
    connect(failing, &QPushButton::clicked, &window, fail);
    connect(working, &QPushButton::clicked, &window, [&worked] { ++worked; });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const support::BoxWatcher boxes(support::BoxAnswer::ClickButton);
    QTest::mouseClick(failing, Qt::LeftButton);
    QCOMPARE(boxes.seen().size(), std::size_t{1});
    const support::SeenBox& seen = boxes.seen().front();
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The application title is the program file's name.
    QCOMPARE(seen.title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());

    // The program goes on: the next click is handled as usual, and the failing one fails again.
    QTest::mouseClick(working, Qt::LeftButton);
    QCOMPARE(worked, 1);
    QTest::mouseClick(failing, Qt::LeftButton);
    QCOMPARE(boxes.seen().size(), std::size_t{2});
}

int main(int argc, char** argv)
{
    FlipsyApplication application(argc, argv);
    ErrorBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_box_test.moc"
