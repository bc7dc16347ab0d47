#include "ui/U_Flipsy2.h"

#include "engine/find_solutions.h"
#include "ui/message_boxes.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/coin_button.h"
#include "ui/widgets/panel_frame.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/spin_entry.h"
#include "ui/widgets/text_color.h"
#include "ui/window_texts.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOption>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

TForm1* Form1 = nullptr;

namespace {

// The layout's lengths are pixels at this density.
constexpr double kDesignDpi = 120.0;

// Design pixels between two coin letters.
constexpr int kCoinGap = 10;

constexpr QLatin1String kHeads("H");
constexpr QLatin1String kTails("T");

// The key into the coin row and back: the usual key for moving between the parts of a window. It
// types nothing in the pane or the entries, and desktops leave it to the application.
constexpr Qt::Key kCoinRowKey = Qt::Key_F6;

const char* const kRowKeyHelp = QT_TR_NOOP(
    "Press F6 to play with the keys: Left and Right choose a coin, Space or Return selects it, "
    "Tab or Escape leaves the coins.");

double LayoutScale(const QWidget* widget)
{
    // Qt scales by whole factors only (see FlipsyApplication::prepare) and reports the
    // density that is left in its logical dpi; scaling by that keeps the layout's proportions,
    // and at 120 dpi, where Qt scales by 1, gives the design's pixel counts on the device.
    return widget->logicalDpiY() / kDesignDpi;
}

// Black as play sets it. The template keeps the desktop's text colour, which is not black to
// play even where it looks black, so its first click turns it black rather than red.
bool IsBlack(const ClickLabel* letter)
{
    return letter->palette().isBrushSet(QPalette::Active, QPalette::WindowText) &&
           TextColor(letter) == QColor(Qt::black);
}

bool IsRed(const CoinButton* letter)
{
    return TextColor(letter) == QColor(Qt::red);
}

// What a screen reader says for a coin letter, from the letter's own caption and colour, which are
// the board: its name, and its checked state for the selection. Qt tells screen readers of every
// new name, so an unchanged one is not set again.
void NameCoin(CoinButton* letter, int32_t coin)
{
    const QString name =
        QStringLiteral("Coin %1, %2, %3")
            .arg(coin)
            .arg(letter->face() == kTails ? QStringLiteral("tails") : QStringLiteral("heads"))
            .arg(IsRed(letter) ? QStringLiteral("selected") : QStringLiteral("not selected"));
    if (name != letter->accessibleName())
        letter->setAccessibleName(name);
    letter->setChecked(IsRed(letter));
}

// The hourglass for as long as it lives, whichever way the search ends.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Collects report lines and appends them to the pane in one call when it goes, also when an error
// leaves the search: what was found before it still shows.
class PaneReport {
public:
    explicit PaneReport(QPlainTextEdit* pane)
        : pane_(pane)
    {
    }
    ~PaneReport()
    {
        if (!text_.isEmpty())
            pane_->appendPlainText(text_);
    }
    PaneReport(const PaneReport&) = delete;
    PaneReport& operator=(const PaneReport&) = delete;

    void Add(const std::string& line)
    {
        if (!text_.isEmpty())
            text_ += u'\n';
        text_ += QString::fromStdString(line);
    }

private:
    QPlainTextEdit* pane_;
    QString text_;
};

// Fully hinted, text takes whole-pixel advances, the widths the layout was measured with (see
// FlipsyApplication::prepare for the hinting itself).
QFont ArialFont(int points, bool bold, bool italic = false, bool underline = false)
{
    QFont font(QStringLiteral("Arial"), points, bold ? QFont::Bold : QFont::Normal, italic);
    font.setUnderline(underline);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The style of the window's frames, but without the faint tint that some styles (Fusion) lay over
// a frame's inside, so that the frame shows its own background, and its parent's, as they are.
class UntintedFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Drawn apart first, where the tint is told from the lines by how little it covers.
        const qreal ratio = painter->device()->devicePixelRatioF();
        QImage layer((QSizeF(option->rect.size()) * ratio).toSize(),
                     QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(ratio);
        layer.fill(Qt::transparent);
        {
            QPainter layerPainter(&layer);
            layerPainter.translate(-option->rect.topLeft());
            QProxyStyle::drawPrimitive(element, option, &layerPainter, widget);
        }
        for (int y = 0; y < layer.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
            for (int x = 0; x < layer.width(); ++x)
                if (qAlpha(line[x]) <= kTintAlpha)
                    line[x] = 0;
        }
        painter->drawImage(option->rect.topLeft(), layer);
    }

private:
    // Under 2 % cover: Fusion's tint is 3 of 255, its lines and their inner shade 7 and more.
    static constexpr int kTintAlpha = 4;
};

// A label as wide as its text, but no wider than its parent's inside: a text longer than the
// layout has room for is cut off at the panel's edge rather than drawn over the window's.
void FitToText(QLabel* label)
{
    label->adjustSize();
    const int room = label->parentWidget()->contentsRect().right() + 1 - label->x();
    if (label->width() > room)
        label->resize(std::max(0, room), label->height());
}

// Edges rather than sizes are rounded, so that controls which touch in the layout still touch.
QRect ScaledRect(double scale, int left, int top, int width, int height)
{
    const auto edge = [scale](int design) { return static_cast<int>(std::lround(design * scale)); };
    return QRect(QPoint(edge(left), edge(top)),
                 QPoint(edge(left + width) - 1, edge(top + height) - 1));
}

// A plain widget reaches screen readers as a filler even where it is the window; as a window (a
// frame on the bus) its title is read as the window's and it is known to be the active one.
QAccessibleInterface* AccessibleWindowFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("TForm1") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessibleWindowFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    const double scale = LayoutScale(this);
    const auto place = [scale](QWidget* widget, int left, int top, int width, int height) {
        widget->setGeometry(ScaledRect(scale, left, top, width, height));
    };
    // These labels fit themselves to their text. Their top-left corner is laid out, and their
    // height where the layout's font sets a line higher than this one does: the goal line's.
    const auto placeFitted = [scale](QLabel* label, int left, int top, int height) {
        const QRect rect = ScaledRect(scale, left, top, 0, height);
        label->move(rect.topLeft());
        label->setMinimumHeight(rect.height());
        FitToText(label);
    };
    const auto makeLabel = [](const char* name, const char* text, QWidget* owner) {
        auto* label = new QLabel(QString::fromUtf8(text), owner);
        label->setObjectName(QString::fromUtf8(name));
        return label;
    };

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Flipsy V2.0"));
    setAccessibleDescription(tr(kRowKeyHelp));
    setFont(ArialFont(10, false));
    setFixedSize(ScaledRect(scale, 0, 0, 888, 643).size());

    StaticText1 = new ClickLabel(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFont(ArialFont(10, true, false, true));
    SetTextColor(StaticText1, Qt::blue);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setCursor(Qt::PointingHandCursor);
    StaticText1->setText(QString::fromUtf8(kCreditText));
    StaticText1->setAccessibleRole(QAccessible::Link);
    // The name says what following the link does; the description is the line itself.
    StaticText1->setAccessibleName(QStringLiteral("Open the Flipsy web page, %1, in the browser")
                                       .arg(QUrl(QString::fromLatin1(kCreditUrl)).host()));
    StaticText1->setAccessibleDescription(QString::fromUtf8(kCreditText));
    place(StaticText1, 0, 620, 888, 23);

    Panel1 = new PanelFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAccessibleDescription(tr(kRowKeyHelp));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    place(Panel1, 0, 0, 888, 620);

    Label1 = makeLabel("Label1", "Number of coins(3 to 10)", Panel1);
    placeFitted(Label1, 512, 64, 19);
    Label2 = makeLabel("Label2", "Number to reverse for each turn (2 to # of coins)", Panel1);
    placeFitted(Label2, 512, 136, 19);

    Proto = new ClickLabel(Panel1);
    Proto->setObjectName(QStringLiteral("Proto"));
    // The coin row is spaced by the template's width, so it keeps the layout's size rather than
    // the one that this font gives its letter.
    Proto->setFont(ArialFont(14, true));
    Proto->setText(QStringLiteral("H"));
    place(Proto, 504, 328, 17, 27);
    // It lies under coin 1; screen readers would otherwise find one more "H" there.
    Proto->setAccessibleName(QStringLiteral("Template letter, not a coin"));
    Proto->setAccessibleHidden(true);

    Label3 = makeLabel("Label3", "Click letters to select coins to flip", Panel1);
    Label3->setFont(ArialFont(10, true));
    placeFitted(Label3, 504, 256, 19);
    Label4 = makeLabel("Label4", "Flip will occur when 5 have been selected  ", Panel1);
    Label4->setFont(ArialFont(10, true));
    placeFitted(Label4, 504, 276, 19);
    Label5 = makeLabel("Label5", "Reclick a selected letter to unselect it.  ", Panel1);
    Label5->setFont(ArialFont(10, true));
    placeFitted(Label5, 504, 296, 19);
    Label6 = makeLabel("Label6", "Change all Heads to Tails", Panel1);
    Label6->setFont(ArialFont(12, true, true, true));
    placeFitted(Label6, 504, 216, 24);

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab belongs to the window's focus cycle, not to the text.
    Memo1->setTabChangesFocus(true);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xDD));
    Memo1->setPalette(memoPalette);
    Memo1->setPlainText(QString::fromUtf8(kHelpText));
    Memo1->setAccessibleName(QStringLiteral("Help and search results"));
    place(Memo1, 24, 54, 449, 387);

    NbrCoinsEdt = new SpinEntry(Panel1);
    NbrCoinsEdt->setObjectName(QStringLiteral("NbrCoinsEdt"));
    NbrCoinsEdt->setRange(3, 10);
    NbrCoinsEdt->setValue(7);
    place(NbrCoinsEdt, 512, 88, 57, 29);

    NbrReverseEdt = new SpinEntry(Panel1);
    NbrReverseEdt->setObjectName(QStringLiteral("NbrReverseEdt"));
    NbrReverseEdt->setRange(2, 7);
    NbrReverseEdt->setValue(5);
    place(NbrReverseEdt, 512, 160, 57, 29);
    // Screen readers name each entry after the caption above it.
    Label1->setBuddy(NbrCoinsEdt);
    Label2->setBuddy(NbrReverseEdt);

    ResetBtn = new QPushButton(QStringLiteral("Reset coins"), Panel1);
    ResetBtn->setObjectName(QStringLiteral("ResetBtn"));
    place(ResetBtn, 500, 371, 117, 29);

    GroupBox1 = new QGroupBox(QStringLiteral("Program search"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    QPalette framePalette = GroupBox1->palette();
    framePalette.setColor(QPalette::Window, QColor(0xE7, 0xFA, 0xEC));
    GroupBox1->setPalette(framePalette);
    GroupBox1->setAutoFillBackground(true);
    auto* frameStyle = new UntintedFrameStyle(QStyleFactory::create(QApplication::style()->name()));
    frameStyle->setParent(this);
    GroupBox1->setStyle(frameStyle);
    place(GroupBox1, 512, 424, 345, 185);

    // Not filled: it shows the frame's background through.
    NbrSolutionsGrp =
        new RadioGroup(QStringLiteral("Solutions to show"),
                       {QStringLiteral("Shortest  solution"), QStringLiteral("First 10 solutions"),
                        QStringLiteral("First 100 solutions")},
                       GroupBox1);
    NbrSolutionsGrp->setObjectName(QStringLiteral("NbrSolutionsGrp"));
    NbrSolutionsGrp->setStyle(frameStyle);
    NbrSolutionsGrp->setCurrentIndex(0);
    // Left unnamed, Qt would name it after the frame around it, "Program search".
    NbrSolutionsGrp->setAccessibleName(NbrSolutionsGrp->title());
    place(NbrSolutionsGrp, 72, 24, 193, 105);

    SearchBtn = new QPushButton(QStringLiteral("Search for solutions"), GroupBox1);
    SearchBtn->setObjectName(QStringLiteral("SearchBtn"));
    place(SearchBtn, 68, 140, 205, 29);

    // Creation order is the Tab order: Memo1, the two entries, the reset button, the chosen
    // solution count, the search button. Memo1 takes the focus when the window first activates.
    Memo1->setFocus();

    // The entries' change handlers come after their values, so loading them runs no handler.
    connect(StaticText1, &ClickLabel::clicked, this, &TForm1::StaticText1Click);
    connect(SearchBtn, &QPushButton::clicked, this, &TForm1::SearchBtnClick);
    connect(ResetBtn, &QPushButton::clicked, this, &TForm1::ResetBtnClick);
    connect(NbrCoinsEdt, &SpinEntry::textChanged, this, &TForm1::NbrCoinsEdtChange);
    connect(Proto, &ClickLabel::clicked, this, &TForm1::ProtoClick);
    connect(NbrReverseEdt, &SpinEntry::textChanged, this, &TForm1::NbrReverseEdtChange);

    // Centred with no frame for now, and with its own once the window manager has given it one.
    centring_.centre(QMargins());

    FormCreate();
}

void TForm1::changeEvent(QEvent* event)
{
    // Qt reports activation again after every modal box and on coming back from another
    // application; the board is reset on the first activation only.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activatedOnce_) {
        activatedOnce_ = true;
        ResetBtnClick();
    }
    QWidget::changeEvent(event);
}

void TForm1::StaticText1Click()
{
    // Whether a browser opens is the desktop's business; nothing is reported either way.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kCreditUrl)));
}

void TForm1::SearchBtnClick()
{
    // The error stops here, with its box: Qt's own frames above a handler are not to be unwound.
    try {
        RunSearch();
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromLocal8Bit(error.what()));
    }
}

void TForm1::RunSearch()
{
    ResetBtnClick();
    Memo1->clear();
    // Draw the reset row and the empty pane before the wait. Input stays queued until the
    // search is over, so nothing can start a second search on a queue this one is filling.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const WaitCursor wait;
    // One append for the whole report: line by line, the pane's layout made most of the time.
    PaneReport report(Memo1);
    engine::FindSolutions(NbrCoins, NbrReverse, NbrSolutionsGrp->currentIndex(), Queue,
                          [&report](const std::string& line) { report.Add(line); });
}

void TForm1::FormCreate()
{
    const QRect proto = Proto->geometry();
    // Rounded once, so that the letters stand evenly whatever the density.
    const int step = proto.width() + static_cast<int>(std::lround(kCoinGap * LayoutScale(this)));
    QFont letterFont = Panel1->font();
    letterFont.setBold(Proto->font().bold());
    letterFont.setPointSize(Proto->font().pointSize());
    for (int32_t slot = 0; slot < kCoinSlots; ++slot) {
        auto* letter = new CoinButton(Proto->text(), Panel1);
        letter->setObjectName(QStringLiteral("Coin%1").arg(slot + 1));
        letter->hide();
        letter->setEnabled(false);
        letter->move(proto.left() + slot * step, proto.top());
        letter->resize(proto.size());
        // However the font sizes a letter, the first one covers the template from top to bottom.
        letter->setMinimumHeight(proto.height());
        letter->setFont(letterFont);
        SetTextColor(letter, Qt::black);
        NameCoin(letter, slot + 1);
        // Painted opaque, so the first letter hides the template under it.
        letter->setAutoFillBackground(true);
        connect(letter, &CoinButton::clicked, this, &TForm1::ProtoClick);
        connect(letter, &CoinButton::rowLeft, this, &TForm1::LeaveCoinRow);
        CoinLabels[slot] = letter;
    }
    // Screen readers speak a notification as it shows; Qt's name-change events reach them without
    // the new name, so a coin's new face would not be heard. One pixel, painted with nothing.
    moveNote_ = new ClickLabel(Panel1);
    moveNote_->setObjectName(QStringLiteral("MoveNote"));
    moveNote_->setAccessibleRole(QAccessible::Notification);
    moveNote_->setGeometry(0, 0, 1, 1);
    moveNote_->setAccessibleName(tr("No move made yet."));
    moveNote_->hide();

    // Into the coin row from anywhere in the window. The letters stay out of the Tab cycle, and a
    // click on one leaves the focus where it is.
    auto* rowKey = new QShortcut(QKeySequence(kCoinRowKey), this);
    connect(rowKey, &QShortcut::activated, this, &TForm1::EnterCoinRow);
}

void TForm1::ResetBtnClick()
{
    Queue.Clear();
    NbrCoins = NbrCoinsEdt->value();
    NbrReverse = NbrReverseEdt->value();
    ResetCoinLabels();
    MoveCount = 0;
}

void TForm1::ResetCoinLabels()
{
    for (int32_t slot = 0; slot < kCoinSlots; ++slot) {
        CoinButton* letter = CoinLabels[slot];
        letter->setVisible(slot < NbrCoins);
        // Nor can the keyboard or a screen reader reach a hidden one.
        letter->setEnabled(slot < NbrCoins);
        letter->setFace(kHeads);
        SetTextColor(letter, Qt::black);
        NameCoin(letter, slot + 1);
    }
    // What the last move turned over is no longer there to be found.
    moveNote_->hide();
}

void TForm1::NbrCoinsEdtChange()
{
    // The reset reads the coin count again, into NbrCoins.
    NbrReverseEdt->setMaximum(NbrCoinsEdt->value());
    ResetBtnClick();
}

void TForm1::ProtoClick()
{
    auto* clicked = qobject_cast<QWidget*>(sender());
    // A screen reader can press a coin that is hidden; a hidden coin takes no click.
    if (clicked == nullptr || !clicked->isVisible())
        return;
    const auto coin = std::find(CoinLabels.cbegin(), CoinLabels.cend(), clicked);
    const int32_t slot = coin != CoinLabels.cend()
                             ? static_cast<int32_t>(coin - CoinLabels.cbegin())
                             : engine::kNoSlot;
    // The template is no coin: its colour toggles, and the click plays on with the row as it is.
    if (slot == engine::kNoSlot)
        SetTextColor(Proto, IsBlack(Proto) ? Qt::red : Qt::black);

    const engine::ClickResult click = engine::ClickCoin(ReadCoinRow(), slot, NbrCoins, NbrReverse);
    // The new selection is on the screen before any coin turns over.
    ShowCoinRow(click.selection);
    clicked->parentWidget()->repaint();
    if (!click.moved)
        return;

    ++MoveCount;
    ShowCoinRow(click.row);
    AnnounceMove(click.selection, click.row);
    if (click.solved) {
        ScreenCentredBox box(
            QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
            QStringLiteral("Congratulations, you solved it in %1 moves!").arg(MoveCount), this);
        box.setEscapeButton(QMessageBox::Ok);
        box.exec();
    }
}

engine::CoinRow TForm1::ReadCoinRow() const
{
    engine::CoinRow row;
    for (int32_t slot = 0; slot < kCoinSlots; ++slot) {
        const CoinButton* letter = CoinLabels[slot];
        if (letter->face() == kTails)
            row.tails |= 1u << slot;
        if (IsRed(letter))
            row.selected |= 1u << slot;
    }
    return row;
}

void TForm1::ShowCoinRow(const engine::CoinRow& row)
{
    for (int32_t slot = 0; slot < kCoinSlots; ++slot) {
        CoinButton* letter = CoinLabels[slot];
        const bool tails = (row.tails >> slot & 1u) != 0;
        const bool selected = (row.selected >> slot & 1u) != 0;
        if ((letter->face() == kTails) != tails)
            letter->setFace(tails ? kTails : kHeads);
        if (IsRed(letter) != selected)
            SetTextColor(letter, selected ? Qt::red : Qt::black);
        NameCoin(letter, slot + 1);
    }
}

void TForm1::NbrReverseEdtChange()
{
    NbrReverse = NbrReverseEdt->value();
    // The flip-rule line; its first wording, the layout's, differs from this one.
    Label4->setText(QStringLiteral("Coins will flip when %1 have been selected").arg(NbrReverse));
    FitToText(Label4);
}

void TForm1::EnterCoinRow()
{
    QWidget* focus = focusWidget();
    const auto inRow =
        std::find(CoinLabels.cbegin(), CoinLabels.cend(), focus) != CoinLabels.cend();
    // The key leaves the row as it came in, back to where the focus was.
    if (inRow) {
        LeaveCoinRow(CoinButton::Exit::Back);
        return;
    }
    rowReturn_ = focus;
    // Back on the coin it left, while that one is shown.
    CoinButton* coin = rowCoin_;
    if (coin == nullptr || coin->isHidden())
        coin = CoinLabels[0];
    if (coin->isHidden())
        return;
    coin->setFocus(Qt::ShortcutFocusReason);
}

void TForm1::LeaveCoinRow(CoinButton::Exit how)
{
    rowCoin_ = qobject_cast<CoinButton*>(focusWidget());
    // The row stands between the per-move entry and the reset button, and Tab goes on from there.
    QWidget* to = Memo1;
    switch (how) {
    case CoinButton::Exit::Forward: to = ResetBtn; break;
    case CoinButton::Exit::Backward: to = NbrReverseEdt; break;
    case CoinButton::Exit::Back:
        if (rowReturn_ != nullptr && rowReturn_->isVisible() && rowReturn_->isEnabled())
            to = rowReturn_;
        break;
    }
    to->setFocus(how == CoinButton::Exit::Backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

void TForm1::AnnounceMove(const engine::CoinRow& before, const engine::CoinRow& after)
{
    QStringList turned;
    int32_t tails = 0;
    for (int32_t slot = 0; slot < std::min(NbrCoins, kCoinSlots); ++slot) {
        if (((before.tails ^ after.tails) >> slot & 1u) != 0)
            turned << QString::number(slot + 1);
        if ((after.tails >> slot & 1u) != 0)
            ++tails;
    }
    moveNote_->hide();
    moveNote_->setAccessibleName(tr("Move %1: coins %2 turned over, %3 of %4 show tails.")
                                     .arg(MoveCount)
                                     .arg(turned.join(QStringLiteral(", ")))
                                     .arg(tails)
                                     .arg(std::min(NbrCoins, kCoinSlots)));
    moveNote_->show();
}
