// SPDX-License-Identifier: MIT
// The window in every language it has a catalogue for and in the tests' pseudo-language, at the
// density ctest gives it (96, 120 and 144 dpi): no text cut, no control over another, each
// inside its parent and the window, the window no larger than 1280 x 1024 at 120 dpi; and right
// to left the whole window mirrored, coin 1 rightmost.

#include "tests/support/pseudo_translator.h"
#include "tests/support/window_fixture.h"
#include "ui/U_Flipsy2.h"
#include "ui/translations.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/spin_entry.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

namespace {

const QString kPseudo = QStringLiteral("pseudo");
// Every text two and a half times as long: the labels wrap rather than widen the window past
// its widest.
const QString kLongPseudo = QStringLiteral("long pseudo");
// The layout's own language, with no catalogue.
const QString kEnglish = QStringLiteral("en");

// The controls of the layout, by name.
const char* const kControls[] = {
    "StaticText1", "Panel1",    "Label1",          "Label2",    "Proto",       "Label3",
    "Label4",      "Label5",    "Label6",          "Memo1",     "NbrCoinsEdt", "NbrReverseEdt",
    "ResetBtn",    "GroupBox1", "NbrSolutionsGrp", "SearchBtn",
};

QWidget* Child(const QWidget* window, const char* name)
{
    return window->findChild<QWidget*>(QLatin1String(name));
}

// The text as it shows: blanks at its end take no room that a reader misses.
QString Shown(const QString& text)
{
    QString shown = text;
    while (shown.endsWith(u' '))
        shown.chop(1);
    return shown;
}

// The widgets whose rectangles are checked, with the radio items and the shown coin letters.
std::vector<QWidget*> Controls(const TForm1* window)
{
    std::vector<QWidget*> controls;
    for (const char* name : kControls)
        controls.push_back(Child(window, name));
    for (CoinButton* coin : support::CoinLetters(*window))
        if (coin->isVisible())
            controls.push_back(coin);
    const auto* choice = window->findChild<RadioGroup*>(QStringLiteral("NbrSolutionsGrp"));
    for (int i = 0; i < choice->count(); ++i)
        controls.push_back(choice->item(i));
    return controls;
}

// What of widget's text its rectangle cuts off, or empty.
QString CutText(QWidget* widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    QStyle* style = widget->style();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QRect room = label->contentsRect();
        const QString text = Shown(label->text());
        if (label->wordWrap()) {
            const QRect wrapped =
                metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
            for (const QString& word : text.split(u' '))
                if (metrics.horizontalAdvance(word) > room.width())
                    return QStringLiteral("the word \"%1\" is wider than %2")
                        .arg(word)
                        .arg(room.width());
            if (wrapped.height() > room.height())
                return QStringLiteral("%1 pixels high wrapped in %2")
                    .arg(wrapped.height())
                    .arg(room.height());
            return QString();
        }
        if (metrics.horizontalAdvance(text) > room.width() || metrics.height() > room.height())
            return QStringLiteral("%1 x %2 in %3 x %4")
                .arg(metrics.horizontalAdvance(text))
                .arg(metrics.height())
                .arg(room.width())
                .arg(room.height());
        return QString();
    }
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        const int needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) +
                           metrics.horizontalAdvance(Shown(radio->text()));
        if (needed > radio->width())
            return QStringLiteral("%1 in %2").arg(needed).arg(radio->width());
        return QString();
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int needed = metrics.horizontalAdvance(Shown(button->text()));
        if (needed > room.width())
            return QStringLiteral("%1 in %2").arg(needed).arg(room.width());
        return QString();
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect caption =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // The style sizes a caption by its ink, which may end short of the last advance.
        const int ink = metrics.boundingRect(Shown(frame->title())).width();
        if (caption.width() < ink || !frame->rect().contains(caption))
            return QStringLiteral("caption %6 at %1,%2 %3x%4 in %5 wide")
                .arg(caption.x())
                .arg(caption.y())
                .arg(caption.width())
                .arg(caption.height())
                .arg(frame->width())
                .arg(ink);
        return QString();
    }
    return QString();
}

QString RectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Every fault of the window's layout, one line each.
QStringList LayoutFaults(TForm1* window)
{
    QStringList faults;
    const std::vector<QWidget*> controls = Controls(window);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = controls[i];
        const QString name = control->objectName().isEmpty() ? control->metaObject()->className()
                                                             : control->objectName();
        const QString cut = CutText(control);
        if (!cut.isEmpty())
            faults << QStringLiteral("%1 cuts its text: %2").arg(name, cut);
        const QWidget* parent = control->parentWidget();
        if (!parent->rect().contains(control->geometry()))
            faults << QStringLiteral("%1 at %2 leaves %3, %4")
                          .arg(name, RectText(control->geometry()), parent->objectName(),
                               RectText(parent->rect()));
        const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
        if (!window->rect().contains(inWindow))
            faults << QStringLiteral("%1 leaves the window").arg(name);
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            QWidget* other = controls[j];
            if (other->parentWidget() != parent)
                continue;
            // The first coin letter covers the template, as it is made to.
            const QWidget* proto = Child(window, "Proto");
            const QWidget* coin1 = support::CoinLetters(*window)[0];
            const bool template1 =
                (control == proto && other == coin1) || (other == proto && control == coin1);
            if (!template1 && control->geometry().intersects(other->geometry()))
                faults << QStringLiteral("%1 at %2 overlaps %3 at %4")
                              .arg(name, RectText(control->geometry()), other->objectName(),
                                   RectText(other->geometry()));
        }
    }
    if (window->logicalDpiY() == 120 && (window->width() > 1280 || window->height() > 1024))
        faults
            << QStringLiteral("the window is %1 x %2").arg(window->width()).arg(window->height());
    return faults;
}

// A language's catalogues for as long as it lives: the pseudo-language's translator, or the
// program's and Qt's catalogues of a language.
class Language {
public:
    explicit Language(const QString& name)
    {
        if (name == kPseudo || name == kLongPseudo) {
            pseudo_ = std::make_unique<support::PseudoTranslator>(name == kPseudo ? 0.4 : 1.5);
            QCoreApplication::installTranslator(pseudo_.get());
        } else if (name != kEnglish) {
            catalogues_ = std::make_unique<Translations>(QStringList{name});
        }
    }
    ~Language()
    {
        if (pseudo_)
            QCoreApplication::removeTranslator(pseudo_.get());
    }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    bool loaded() const { return !catalogues_ || !catalogues_->language().isEmpty(); }

private:
    std::unique_ptr<support::PseudoTranslator> pseudo_;
    std::unique_ptr<Translations> catalogues_;
};

// Four coins turned over, which narrows their letters, and the flip rule rewritten.
void PlayOneMove(const TForm1* window)
{
    window->findChild<SpinEntry*>(QStringLiteral("NbrReverseEdt"))->setValue(4);
    for (int slot = 0; slot < 4; ++slot)
        support::CoinLetters(*window)[slot]->click();
}

// A control's rectangle, and its parent's width.
struct Placed {
    QRect rect;
    int parentWidth;
};

// Each control of Controls by name, a radio item by its text.
std::map<QString, Placed> Places(const TForm1* window)
{
    std::map<QString, Placed> places;
    for (QWidget* control : Controls(window))
        places[control->objectName().isEmpty() ? control->property("text").toString()
                                               : control->objectName()] = {
            control->geometry(), control->parentWidget()->width()};
    return places;
}

}  // namespace

class LanguageLayoutTest : public support::WindowTestObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void languages_data();
    void languages();
    void rightToLeftMirrors();

private:
    QStringList catalogues_;
    support::WindowFixture window;
};

void LanguageLayoutTest::initTestCase()
{
    for (const QString& file :
         QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("flipsy_*.qm")}))
        catalogues_ << file.mid(7, file.size() - 10);
    const int dpi = static_cast<int>(QGuiApplication::primaryScreen()->logicalDotsPerInch());
    if (catalogues_.isEmpty())
        qInfo("no catalogues under :/i18n: English and the pseudo-languages alone, at %d dpi", dpi);
    else
        qInfo("English, the pseudo-languages and %s at %d dpi", qPrintable(catalogues_.join(u' ')),
              dpi);
}

void LanguageLayoutTest::cleanup()
{
    window.close();
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
}

void LanguageLayoutTest::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("en") << kEnglish << false;
    QTest::newRow("pseudo") << kPseudo << false;
    QTest::newRow("pseudo right to left") << kPseudo << true;
    QTest::newRow("long pseudo") << kLongPseudo << false;
    QTest::newRow("long pseudo right to left") << kLongPseudo << true;
    for (const QString& language : catalogues_)
        QTest::newRow(qPrintable(language)) << language << false;
}

void LanguageLayoutTest::languages()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    const Language catalogues(language);
    QVERIFY(catalogues.loaded());
    if (rightToLeft)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QVERIFY(window.open());
    // A text that no catalogue translated shows without the pseudo-language's brackets.
    if (language == kPseudo || language == kLongPseudo)
        QVERIFY2(Child(window.get(), "Label1")->property("text").toString().startsWith(u'['),
                 qPrintable(Child(window.get(), "Label1")->property("text").toString()));

    const QStringList faults = LayoutFaults(window.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n   "))));
    // The flip rule's widest count, on ten coins, in the room the layout made for it.
    window->findChild<SpinEntry*>(QStringLiteral("NbrCoinsEdt"))->setValue(10);
    window->findChild<SpinEntry*>(QStringLiteral("NbrReverseEdt"))->setValue(10);
    const QStringList ruleFaults = LayoutFaults(window.get());
    QVERIFY2(ruleFaults.isEmpty(), qPrintable(ruleFaults.join(QStringLiteral("\n   "))));

    if (QGuiApplication::isRightToLeft()) {
        // The pane right of the column, coin 1 rightmost and the row running left.
        const int pane = Child(window.get(), "Memo1")->x();
        QVERIFY(pane >= Child(window.get(), "Label2")->geometry().right());
        QVERIFY(pane >= Child(window.get(), "GroupBox1")->geometry().right());
        const auto coins = support::CoinLetters(*window);
        for (int slot = 1; slot < engine::kCoinSlots && coins[slot]->isVisible(); ++slot)
            QVERIFY(coins[slot]->geometry().right() < coins[slot - 1]->x());
        QVERIFY(coins[6]->isVisible());
    }
}

void LanguageLayoutTest::rightToLeftMirrors()
{
    // Each control where the left-to-right window has it, mirrored inside its parent, also once
    // texts and letters have changed.
    std::map<QString, Placed> leftToRight;
    {
        const Language pseudo(kPseudo);
        QVERIFY(window.open());
        PlayOneMove(window.get());
        leftToRight = Places(window.get());
        window.close();
    }
    const Language pseudo(kPseudo);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QVERIFY(window.open());
    PlayOneMove(window.get());
    QCOMPARE(support::CoinLetters(*window)[0]->face(), QStringLiteral("T"));
    const std::map<QString, Placed> mirrored = Places(window.get());
    QCOMPARE(mirrored.size(), leftToRight.size());
    for (const auto& [name, placed] : leftToRight) {
        const QRect& rect = placed.rect;
        const QRect expected(placed.parentWidth - rect.left() - rect.width(), rect.top(),
                             rect.width(), rect.height());
        const QRect actual = mirrored.at(name).rect;
        QVERIFY2(actual == expected,
                 qPrintable(QStringLiteral("%1 at %2, not %3")
                                .arg(name, RectText(actual), RectText(expected))));
    }
}

QTEST_MAIN(LanguageLayoutTest)
#include "language_layout_test.moc"
