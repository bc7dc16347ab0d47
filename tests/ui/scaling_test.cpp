// SPDX-License-Identifier: MIT
// The window at densities other than the layout's, as ctest runs it: 96, 144 and 192 dpi
// (QT_FONT_DPI), and Qt's own scale factors 1.5 and 2 (QT_SCALE_FACTOR). Every control stands
// within a device pixel of its place scaled from the layout, the window paints at the device's
// resolution, and the coin letters stand evenly, one template width and 10 scaled pixels apart,
// in the window's own pixels.

#include "layout_geometry.h"
#include "tests/support/window_fixture.h"
#include "ui/U_Flipsy2.h"
#include "ui/widgets/click_label.h"

#include <QPixmap>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <cmath>
#include <map>

class ScalingTest : public support::WindowTestObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void wholeFactorsAndDevicePainting();
    void controls_data();
    void controls();
    void coinRow();
    void helpLinesUnwrapped();

private:
    double dpr() const { return window->devicePixelRatioF(); }
    // Device pixels per layout pixel.
    double scale() const { return window->logicalDpiY() * dpr() / 120.0; }

    support::WindowFixture window;
};

void ScalingTest::initTestCase()
{
    QVERIFY(window.open());
    qInfo("%d dpi in the window's pixels, %g device pixels to one of them: %g per layout pixel",
          window->logicalDpiY(), dpr(), scale());
    QVERIFY(std::abs(scale() - 1.0) > 0.1);
}

void ScalingTest::cleanupTestCase()
{
    window.close();
}

void ScalingTest::wholeFactorsAndDevicePainting()
{
    // Qt's factor for the screen is whole; a factor that the user asks for comes on top of it.
    const double asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    const double screenFactor = dpr() / asked;
    QCOMPARE(screenFactor, std::round(screenFactor));

    // Painted at the device's resolution, not painted small and blown up.
    const QPixmap shot = window->grab();
    QCOMPARE(shot.devicePixelRatio(), dpr());
    QCOMPARE(shot.size(), (QSizeF(window->size()) * dpr()).toSize());
}

void ScalingTest::controls_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("fitsText");
    for (const LayoutRect& layout : kLayoutRects)
        QTest::newRow(layout.name) << layout.rect << layout.fitsText;
}

void ScalingTest::controls()
{
    QFETCH(QRect, rect);
    QFETCH(bool, fitsText);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QWidget* widget =
        name == QLatin1String("Form1") ? window.get() : window->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    const QRect actual =
        widget->isWindow() ? QRect(QPoint(0, 0), widget->size()) : widget->geometry();
    // Device pixels, relative to the parent.
    const auto near = [this](int windowPixels, int layoutPixels) {
        return std::abs(windowPixels * dpr() - layoutPixels * scale()) <= 1.0;
    };
    QVERIFY2(near(actual.left(), rect.left()) && near(actual.top(), rect.top()) &&
                 (fitsText || (near(actual.x() + actual.width(), rect.x() + rect.width()) &&
                               near(actual.y() + actual.height(), rect.y() + rect.height()))),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in the window's pixels")
                            .arg(name)
                            .arg(actual.x())
                            .arg(actual.y())
                            .arg(actual.width())
                            .arg(actual.height())));
    if (fitsText)
        QCOMPARE(actual.size(), widget->sizeHint());
}

void ScalingTest::coinRow()
{
    const QRect proto = window->findChild<ClickLabel*>("Proto")->geometry();
    const int gap = support::CoinLetters(*window)[1]->x() - proto.left() - proto.width();
    // The 10 layout pixels between letters, to the nearest of the window's pixels.
    QVERIFY2(std::abs(gap - 10 * window->logicalDpiY() / 120.0) <= 0.5,
             qPrintable(QString::number(gap)));
    for (int slot = 0; slot < engine::kCoinSlots; ++slot) {
        const CoinButton* letter = support::CoinLetters(*window)[slot];
        QCOMPARE(letter->pos(), QPoint(proto.left() + slot * (proto.width() + gap), proto.top()));
        QVERIFY(letter->height() >= proto.height());
    }

    // In the window's own pixels at the densities that ctest runs.
    const std::map<int, std::pair<int, int>> firstAndStep = {{96, {403, 22}}, {144, {605, 32}}};
    const auto expected = firstAndStep.find(window->logicalDpiY());
    QVERIFY(expected != firstAndStep.end());
    for (int slot = 0; slot < engine::kCoinSlots; ++slot)
        QCOMPARE(support::CoinLetters(*window)[slot]->x(),
                 expected->second.first + slot * expected->second.second);
}

void ScalingTest::helpLinesUnwrapped()
{
    // Hinted text keeps the layout's widths at every density, and the widest help line fits.
    const QTextDocument* help = window->findChild<QPlainTextEdit*>("Memo1")->document();
    for (QTextBlock block = help->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
}

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
