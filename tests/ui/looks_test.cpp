// SPDX-License-Identifier: MIT
// The window under a desktop's dark look: every text, as painted, at WCAG AA contrast on what lies
// behind it. ctest runs it once for each look; the check that the look is dark keeps it honest.
#include "tests/support/window_fixture.h"
#include "ui/U_Flipsy2.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/spin_entry.h"
#include "ui/widgets/text_color.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

double Luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text's contrast as painted in rect of the window's grab: the commonest colour there is the
// background, and the pixel farthest from it the core of the glyphs.
double PaintedContrast(const QImage& image, const QRect& rect, QRgb* background = nullptr)
{
    std::map<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    const QRgb back = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                          return a.second < b.second;
                      })->first;
    double best = 1.0;
    for (const auto& [colour, count] : counts)
        best = std::max(best, Contrast(colour, back));
    if (background != nullptr)
        *background = back;
    return best;
}

}  // namespace

class LooksTest : public support::WindowTestObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textsReadable();

private:
    support::WindowFixture window;
};

void LooksTest::initTestCase()
{
    // Before the program's own look: the desktop's must be dark, or this proves nothing.
    const QColor desktop = QApplication::palette().color(QPalette::Window);
    qInfo("desktop look: style %s, window colour %s", qPrintable(QApplication::style()->name()),
          qPrintable(desktop.name()));
    QVERIFY2(desktop.lightness() < 128, "the desktop's look is not dark");
    QVERIFY(window.open());
}

void LooksTest::textsReadable()
{
    TForm1& w = *window;
    SetTextColor(support::CoinLetters(w)[1], Qt::red);
    const QImage shot = w.grab().toImage();
    const auto in = [&w](const QWidget* widget, QRect rect = {}) {
        if (rect.isNull())
            rect = widget->rect();
        return QRect(widget->mapTo(&w, rect.topLeft()), rect.size());
    };
    // Below the first line, where the text cursor stands.
    const QRect memoText =
        w.findChild<QPlainTextEdit*>("Memo1")->viewport()->rect().adjusted(2, 24, -2, -250);
    const QRect frameTitle(0, 0, w.findChild<QGroupBox*>("GroupBox1")->width() / 2, 20);
    // clang-format off
    const struct {
        const char* what;
        QRect rect;
        double floor;  // 3 for large text: bold and above 14 points
    } texts[] = {
        {"pane text", in(w.findChild<QPlainTextEdit*>("Memo1")->viewport(), memoText), 4.5},
        {"Label1", in(w.findChild<QLabel*>("Label1")), 4.5},
        {"Label2", in(w.findChild<QLabel*>("Label2")), 4.5},
        {"Label3", in(w.findChild<QLabel*>("Label3")), 4.5},
        {"Label4", in(w.findChild<QLabel*>("Label4")), 4.5},
        {"Label5", in(w.findChild<QLabel*>("Label5")), 4.5},
        {"Label6", in(w.findChild<QLabel*>("Label6")), 3.0},
        {"coin count entry", in(w.findChild<SpinEntry*>("NbrCoinsEdt")), 4.5},
        {"per-move entry", in(w.findChild<SpinEntry*>("NbrReverseEdt")), 4.5},
        {"reset button", in(w.findChild<QPushButton*>("ResetBtn"), w.findChild<QPushButton*>("ResetBtn")->rect().adjusted(4, 4, -4, -4)), 4.5},
        {"\"Program search\"", in(w.findChild<QGroupBox*>("GroupBox1"), frameTitle), 4.5},
        // Right of the round mark, which is no text.
        {"radio item", in(w.findChild<RadioGroup*>("NbrSolutionsGrp")->item(1), w.findChild<RadioGroup*>("NbrSolutionsGrp")->item(1)->rect().adjusted(22, 0, 0, 0)), 4.5},
        {"search button", in(w.findChild<QPushButton*>("SearchBtn"), w.findChild<QPushButton*>("SearchBtn")->rect().adjusted(4, 4, -4, -4)), 4.5},
        {"black coin", in(support::CoinLetters(w)[0]), 3.0},
        {"red coin", in(support::CoinLetters(w)[1]), 3.0},
        {"credit line", in(w.findChild<ClickLabel*>("StaticText1")), 4.5},
    };
    // clang-format on
    QStringList unreadable;
    for (const auto& text : texts) {
        QRgb background = 0;
        const double contrast = PaintedContrast(shot, text.rect, &background);
        qInfo("%-18s %5.2f on %s", text.what, contrast, qPrintable(QColor(background).name()));
        if (contrast < text.floor)
            unreadable << QStringLiteral("%1 (%2)").arg(QLatin1String(text.what)).arg(contrast);
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(", "))));
    // The layout's own backgrounds stand.
    QRgb paneBack = 0;
    PaintedContrast(shot, in(w.findChild<QPlainTextEdit*>("Memo1")->viewport(), memoText),
                    &paneBack);
    QCOMPARE(QColor(paneBack), QColor(0xFF, 0xFF, 0xDD));
}

QTEST_MAIN(LooksTest)
#include "looks_test.moc"
