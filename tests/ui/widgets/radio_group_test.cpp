// SPDX-License-Identifier: MIT
// Tests of the radio group.

#include "ui/widgets/radio_group.h"

#include <QRadioButton>
#include <QTest>

// RadioGroup is built on its own, without the main window, and checked for how it lays out its
// items, how the choice moves and how narrow it may become. Each test makes its own group, shows
// it and waits until it is exposed, because geometry and focus can't be relied on before that.
// Positions are compared with the group's font height and with one another rather than with fixed
// pixels, so the checks hold for different fonts and sizes.
class RadioGroupTest : public QObject {
    Q_OBJECT

private slots:
    void itemsShareTheHeightBelowTheCaption_data();
    void itemsShareTheHeightBelowTheCaption();
    void choosing();
    void wideEnoughForItsItems();
};

namespace {
// The order matters: an item's place in this list is the index that item() and currentIndex() use.
const QStringList kItems = {QStringLiteral("Shortest  solution"),
                            QStringLiteral("First 10 solutions"),
                            QStringLiteral("First 100 solutions")};
}

// The tall row gives the items far more room than they need, which they must still fill. The 16
// point row has a higher caption, so the first item must start lower.
void RadioGroupTest::itemsShareTheHeightBelowTheCaption_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("points");
    QTest::newRow("layout size") << QSize(154, 84) << 10;
    QTest::newRow("tall") << QSize(154, 301) << 10;
    QTest::newRow("larger caption") << QSize(154, 120) << 16;
}

void RadioGroupTest::itemsShareTheHeightBelowTheCaption()
{
    QFETCH(QSize, size);
    QFETCH(int, points);
    RadioGroup group(QStringLiteral("Solutions to show"), kItems);
    group.setFont(QFont(QStringLiteral("Arial"), points));
    group.resize(size);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));

    const int captionBottom = group.fontMetrics().height();
    QCOMPARE(group.count(), 3);
    for (int i = 0; i < 3; ++i) {
        const QRect item = group.item(i)->geometry();
        QVERIFY2(group.rect().contains(item), qPrintable(kItems[i]));
        QCOMPARE(item.left(), group.item(0)->geometry().left());
        QCOMPARE(item.width(), group.item(0)->geometry().width());
        // The room rarely divides by three without a rest: 61 pixels would give 20, 20 and 21, so
        // one pixel of difference is allowed.
        QVERIFY(std::abs(item.height() - group.item(0)->geometry().height()) <= 1);
        // QRect's bottom() is the last row inside the item: top 20 and height 20 give 39, so the
        // next item must start at 40, with neither gap nor overlap.
        if (i > 0)
            QCOMPARE(item.top(), group.item(i - 1)->geometry().bottom() + 1);
        else
            QVERIFY(item.top() >= captionBottom);
        QCOMPARE(group.item(i)->text(), kItems[i]);
    }
    // Together the items take the room below the caption, bar the few pixels of the frame.
    const QString where = QStringLiteral("items from %1 to %2 in a height of %3")
                              .arg(group.item(0)->geometry().top())
                              .arg(group.item(2)->geometry().bottom())
                              .arg(size.height());
    QVERIFY2(group.item(0)->geometry().top() - captionBottom <= 8, qPrintable(where));
    // The last row of the group is height - 1. At a height of 84 that is row 83, so the last item
    // must reach row 77 or lower.
    QVERIFY2(size.height() - 1 - group.item(2)->geometry().bottom() <= 6, qPrintable(where));
}

void RadioGroupTest::choosing()
{
    RadioGroup group(QStringLiteral("Solutions to show"), kItems);
    group.resize(154, 84);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QCOMPARE(group.currentIndex(), -1);

    group.setCurrentIndex(1);
    QCOMPARE(group.currentIndex(), 1);
    QVERIFY(group.item(1)->isChecked());

    QTest::mouseClick(group.item(2), Qt::LeftButton);
    QCOMPARE(group.currentIndex(), 2);
    QVERIFY(!group.item(1)->isChecked());

    // Arrow keys move the choice within the group.
    group.item(2)->setFocus();
    QTest::keyClick(group.item(2), Qt::Key_Up);
    QCOMPARE(group.currentIndex(), 1);

    // With three items, 3 is one past the end and clears the choice. Qt's exclusive buttons don't
    // let the checked one simply be unchecked, so the test looks at every button and then makes
    // sure that choosing works again.
    group.setCurrentIndex(3);
    QCOMPARE(group.currentIndex(), -1);
    for (int i = 0; i < group.count(); ++i)
        QVERIFY(!group.item(i)->isChecked());
    group.setCurrentIndex(0);
    QCOMPARE(group.currentIndex(), 0);
}

void RadioGroupTest::wideEnoughForItsItems()
{
    // The second item is one text twice over, far longer than the caption, so it decides the
    // minimum width. At that width it must get just its size hint, not a pixel less.
    RadioGroup group(QStringLiteral("Solutions"), {QStringLiteral("A"), kItems[2] + kItems[2]});
    group.resize(group.minimumSizeHint().width(), 120);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QCOMPARE(group.item(1)->width(), group.item(1)->sizeHint().width());
    // Only the caption and the items decide it.
    group.resize(400, 120);
    QTRY_COMPARE(group.width(), 400);
    // The group's width less the item's is what the frame and margins take. With a hint of 250 and
    // an item 380 wide in the group of 400, the minimum would be 250 + 20 = 270, the same as
    // before the group was widened.
    QCOMPARE(group.minimumSizeHint().width(),
             group.item(1)->sizeHint().width() + group.width() - group.item(1)->width());
}

QTEST_MAIN(RadioGroupTest)
#include "radio_group_test.moc"
