// SPDX-License-Identifier: MIT
// The icon compiled into the program against the PNG that the installs carry: make_icon.sh writes
// both, and one left stale would give the window another icon than the menu's.

#include "ui/program_icon.h"

#include <QColorSpace>
#include <QImage>
#include <QTest>

class ProgramIconTest : public QObject {
    Q_OBJECT

private slots:
    void iconIsThePngPixelForPixel();
};

void ProgramIconTest::iconIsThePngPixelForPixel()
{
    const QImage png(QStringLiteral(":/mainicon.png"));
    QVERIFY2(!png.isNull(), "mainicon.png is not among the test's resources");
    const QList<QSize> sizes = MainIcon().availableSizes();
    QCOMPARE(sizes, QList<QSize>{png.size()});
    const QImage icon = MainIcon().pixmap(png.size()).toImage();
    // Premultiplied, every transparent pixel is the same, whatever colour the PNG keeps in it; the
    // PNG's sRGB tag, which XPM has no room for, is no pixel of it.
    QImage expected = png.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    expected.setColorSpace(QColorSpace());
    QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
