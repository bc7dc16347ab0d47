// SPDX-License-Identifier: MIT
// A modal box and its window minimised and restored together, as an X11 window manager reports it.

#include "ui/modal_box_tie.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

// Checks that a modal box and its parent window are minimised and come back as a pair. Each data
// row starts with both exposed on screen, minimises the box and expects the window to follow. It
// then restores one of the two and waits for both.
class ModalBoxTieTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void minimisedTogether_data();
    void minimisedTogether();

private:
    static void setMinimised(QWidget* widget, bool minimised);

    QWidget* window_ = nullptr;
    QMessageBox* box_ = nullptr;
};

void ModalBoxTieTest::init()
{
    window_ = new QWidget;
    window_->resize(300, 200);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    box_ = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("box"), QStringLiteral("text"),
                           QMessageBox::Ok, window_);
    new ModalBoxTie(box_);
    box_->open();
    QVERIFY(QTest::qWaitForWindowExposed(box_));
}

void ModalBoxTieTest::cleanup()
{
    // The box is the window's child and goes with it, so both pointers are cleared.
    delete window_;
    window_ = nullptr;
    box_ = nullptr;
}

void ModalBoxTieTest::setMinimised(QWidget* widget, bool minimised)
{
    // Changes the minimised bit alone, so a maximised or full-screen state would survive.
    widget->setWindowState(minimised ? widget->windowState() | Qt::WindowMinimized
                                     : widget->windowState() & ~Qt::WindowMinimized);
}

void ModalBoxTieTest::minimisedTogether_data()
{
    QTest::addColumn<bool>("boxRestored");  // else the window

    QTest::newRow("box restored") << true;
    QTest::newRow("window restored") << false;
}

void ModalBoxTieTest::minimisedTogether()
{
    QFETCH(bool, boxRestored);

    setMinimised(box_, true);
    QVERIFY(window_->isMinimized());

    setMinimised(boxRestored ? static_cast<QWidget*>(box_) : window_, false);
    // Polls, as the second widget may come back only after further events have run.
    QTRY_VERIFY(!box_->isMinimized() && !window_->isMinimized());
    QVERIFY(box_->isVisible());
}

QTEST_MAIN(ModalBoxTieTest)
#include "modal_box_tie_test.moc"
