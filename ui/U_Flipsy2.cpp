// SPDX-License-Identifier: MIT
// The main window: its layout, play by hand and the search command.

#include "ui/U_Flipsy2.h"

#include "engine/coin_masks.h"
#include "engine/find_solutions.h"
#include "ui/caught_errors.h"
#include "ui/message_boxes.h"
#include "ui/report_text.h"
#include "ui/translations.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/coin_button.h"
#include "ui/widgets/panel_frame.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/spin_entry.h"
#include "ui/widgets/text_color.h"
#include "ui/widgets/untinted_frame_style.h"
#include "ui/window_fit.h"
#include "ui/window_layout.h"
#include "ui/window_scaling.h"
#include "ui/window_texts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStyleFactory>
#include <QUrl>

#include <algorithm>
#include <cmath>

TForm1* Form1 = nullptr;

namespace {

constexpr QLatin1String kHeads("H");
constexpr QLatin1String kTails("T");

// The key into the coin row and back: the usual key for moving between the parts of a window. It
// types nothing in the pane or the entries, and desktops leave it to the application.
constexpr Qt::Key kCoinRowKey = Qt::Key_F6;

const char* const kRowKeyHelp = QT_TRANSLATE_NOOP(
    "TForm1",
    "Press F6 to play with the keys: Left and Right choose a coin, Space or Return selects it, "
    "Tab or Escape leaves the coins.");

// The flip-rule line for k, once the per-move count has changed.
QString FlipRule(int32_t k)
{
    return TranslateCount(
        "TForm1", QT_TRANSLATE_N_NOOP("TForm1", "Coins will flip when %n have been selected"), k);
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

// What a screen reader says for a coin letter, from the letter's own face and colour, which are
// the board: its name, and its checked state for the selection. Qt tells screen readers of every
// new name, so an unchanged one is not set again.
void NameCoin(CoinButton* letter, int32_t coin)
{
    const QString name =
        TForm1::tr("Coin %1, %2, %3")
            .arg(coin)
            .arg(letter->face() == kTails ? TForm1::tr("tails") : TForm1::tr("heads"))
            .arg(IsRed(letter) ? TForm1::tr("selected") : TForm1::tr("not selected"));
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

    void Add(const engine::ReportEntry& entry)
    {
        for (const QString& line : ReportLines(entry)) {
            if (!text_.isEmpty())
                text_ += u'\n';
            text_ += line;
        }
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

}  // namespace

template <typename Sender, typename Signal, typename Handler>
void TForm1::connectHandler(Sender* sender, Signal signal, Handler handler)
{
    connect(sender, signal, this, [this, handler] { RunCatching(this, handler); });
}

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    // A plain widget reaches screen readers as a filler even where it is the window; as a window
    // (a frame on the bus) its title is read as the window's and it is known to be the active one.
    SetAccessibleRoleOfClass("TForm1", QAccessible::Window);

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Flipsy V2.0"));
    setAccessibleDescription(tr(kRowKeyHelp));
    setFont(ArialFont(10, false));
    setFixedSize(ScaledRect(LayoutScale(this), layout::kForm1).size());

    // In stacking order, each later one above the earlier ones.
    StaticText1 = createCreditLine();
    Panel1 = createPanel();
    Label1 = createLabel("Label1", tr("Number of coins(3 to 10)"), font(), layout::kLabel1);
    Label2 = createLabel("Label2", tr("Number to reverse for each turn (2 to # of coins)"), font(),
                         layout::kLabel2);
    Proto = createTemplateLetter();
    const QFont bold = ArialFont(10, true);
    Label3 =
        createLabel("Label3", tr("Click letters to select coins to flip"), bold, layout::kLabel3);
    Label4 = createLabel("Label4", tr("Flip will occur when 5 have been selected  "), bold,
                         layout::kLabel4);
    Label5 = createLabel("Label5", tr("Reclick a selected letter to unselect it.  "), bold,
                         layout::kLabel5);
    Label6 = createLabel("Label6", tr("Change all Heads to Tails"), ArialFont(12, true, true, true),
                         layout::kLabel6);
    Memo1 = createPane();
    NbrCoinsEdt = createEntry("NbrCoinsEdt", 3, 10, 7, layout::kNbrCoinsEdt);
    NbrReverseEdt = createEntry("NbrReverseEdt", 2, 7, 5, layout::kNbrReverseEdt);
    // Screen readers name each entry after the caption above it.
    Label1->setBuddy(NbrCoinsEdt);
    Label2->setBuddy(NbrReverseEdt);
    ResetBtn = createButton("ResetBtn", tr("Reset coins"), Panel1, layout::kResetBtn);
    GroupBox1 = createSearchFrame();
    NbrSolutionsGrp = createSolutionChoice();
    SearchBtn =
        createButton("SearchBtn", tr("Search for solutions"), GroupBox1, layout::kSearchBtn);
    // Room for the flip rule at every count that the entries bound k to.
    QStringList rules;
    for (int32_t k = 2; k <= engine::kCoinSlots; ++k)
        rules << FlipRule(k);
    FitWindowToTexts(this, {{"Label4", rules}});

    // Creation order is the Tab order: Memo1, the two entries, the reset button, the chosen
    // solution count, the search button. Memo1 takes the focus when the window first activates.
    Memo1->setFocus();

    // The entries' change handlers come after their values, so loading them runs no handler.
    connectHandler(StaticText1, &ClickLabel::clicked, [this] { StaticText1Click(); });
    connectHandler(SearchBtn, &QPushButton::clicked, [this] { SearchBtnClick(); });
    connectHandler(ResetBtn, &QPushButton::clicked, [this] { ResetBtnClick(); });
    connectHandler(NbrCoinsEdt, &SpinEntry::textChanged, [this] { NbrCoinsEdtChange(); });
    connectHandler(Proto, &ClickLabel::clicked, [this] { ProtoClick(engine::kNoSlot); });
    connectHandler(NbrReverseEdt, &SpinEntry::textChanged, [this] { NbrReverseEdtChange(); });

    FormCreate();
}

ClickLabel* TForm1::createCreditLine()
{
    auto* line = new ClickLabel(tr(kCreditText).arg(QLatin1String(kCreditHost)), this);
    line->setObjectName(QStringLiteral("StaticText1"));
    line->setFont(ArialFont(10, true, false, true));
    SetTextColor(line, Qt::blue);
    line->setAlignment(Qt::AlignCenter);
    line->setCursor(Qt::PointingHandCursor);
    line->setAccessibleRole(QAccessible::Link);
    // The name says what following the link does; the description is the line itself.
    line->setAccessibleName(tr("Open the Flipsy web page, %1, in the browser")
                                .arg(QUrl(QString::fromLatin1(kCreditUrl)).host()));
    line->setAccessibleDescription(line->text());
    Place(line, layout::kStaticText1);
    return line;
}

QFrame* TForm1::createPanel()
{
    auto* panel = new PanelFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAccessibleDescription(tr(kRowKeyHelp));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    Place(panel, layout::kPanel1);
    return panel;
}

// A label on the panel that fits itself to its text. Its top-left corner is laid out, and its
// height where the layout's font sets a line higher than this one does: the goal line's.
QLabel* TForm1::createLabel(const char* name, const QString& text, const QFont& font,
                            const DesignRect& rect)
{
    auto* label = new QLabel(text, Panel1);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    const QRect scaled = ScaledRect(LayoutScale(label), {rect.left, rect.top, 0, rect.height});
    label->move(scaled.topLeft());
    label->setMinimumHeight(scaled.height());
    FitToText(label);
    return label;
}

ClickLabel* TForm1::createTemplateLetter()
{
    auto* letter = new ClickLabel(QStringLiteral("H"), Panel1);
    letter->setObjectName(QStringLiteral("Proto"));
    letter->setFont(ArialFont(14, true));
    // The coin row is spaced by the template's width, so it keeps the layout's size rather than
    // the one that this font gives its letter.
    Place(letter, layout::kProto);
    // It lies under coin 1; screen readers would otherwise find one more "H" there.
    letter->setAccessibleName(tr("Template letter, not a coin"));
    letter->setAccessibleHidden(true);
    return letter;
}

QPlainTextEdit* TForm1::createPane()
{
    auto* pane = new QPlainTextEdit(Panel1);
    pane->setObjectName(QStringLiteral("Memo1"));
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab belongs to the window's focus cycle, not to the text.
    pane->setTabChangesFocus(true);
    QPalette palette = pane->palette();
    palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xDD));
    pane->setPalette(palette);
    pane->setPlainText(tr(kHelpText));
    pane->setAccessibleName(tr("Help and search results"));
    Place(pane, layout::kMemo1);
    return pane;
}

SpinEntry* TForm1::createEntry(const char* name, int32_t minimum, int32_t maximum, int32_t value,
                               const DesignRect& rect)
{
    auto* entry = new SpinEntry(Panel1);
    entry->setObjectName(QString::fromLatin1(name));
    entry->setRange(minimum, maximum);
    entry->setValue(value);
    Place(entry, rect);
    return entry;
}

QPushButton* TForm1::createButton(const char* name, const QString& text, QWidget* parent,
                                  const DesignRect& rect)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    Place(button, rect);
    return button;
}

QGroupBox* TForm1::createSearchFrame()
{
    auto* frame = new QGroupBox(tr("Program search"), Panel1);
    frame->setObjectName(QStringLiteral("GroupBox1"));
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor(0xE7, 0xFA, 0xEC));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    auto* style = new UntintedFrameStyle(QStyleFactory::create(QApplication::style()->name()));
    // The window's, made after the panel, so that it outlives both frames that draw with it.
    style->setParent(this);
    frame->setStyle(style);
    Place(frame, layout::kGroupBox1);
    return frame;
}

RadioGroup* TForm1::createSolutionChoice()
{
    // Not filled: it shows the frame's background through, and is drawn in the frame's style.
    auto* choice = new RadioGroup(
        tr("Solutions to show"),
        {tr("Shortest  solution"), tr("First 10 solutions"), tr("First 100 solutions")}, GroupBox1);
    choice->setObjectName(QStringLiteral("NbrSolutionsGrp"));
    choice->setStyle(GroupBox1->style());
    choice->setCurrentIndex(0);
    // Left unnamed, Qt would name it after the frame around it, "Program search".
    choice->setAccessibleName(choice->title());
    Place(choice, layout::kNbrSolutionsGrp);
    return choice;
}

void TForm1::setVisible(bool visible)
{
    if (visible && centring_.holdBackShowing())
        return;
    QWidget::setVisible(visible);
}

void TForm1::changeEvent(QEvent* event)
{
    // Qt reports activation again after every modal box and on coming back from another
    // application; the board is reset on the first activation only.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activatedOnce_) {
        activatedOnce_ = true;
        RunCatching(this, [this] { ResetBtnClick(); });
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
    // Letting pending events run below also runs due timers and posted events: a click posted to
    // the button, or a screen reader's press, which clicks from a timer. The button does nothing
    // until this search is over, so that no search starts on the queue that this one fills.
    if (searching_)
        return;
    const QScopedValueRollback<bool> searching(searching_, true);
    ResetBtnClick();
    Memo1->clear();
    // Draw the reset row and the empty pane before the wait; user input stays queued until the
    // search is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const WaitCursor wait;
    // One append for the whole report: line by line, the pane's layout made most of the time.
    PaneReport report(Memo1);
    engine::FindSolutions(NbrCoins, NbrReverse, NbrSolutionsGrp->currentIndex(), Queue,
                          [&report](const engine::ReportEntry& entry) { report.Add(entry); });
}

void TForm1::FormCreate()
{
    const QRect proto = Proto->geometry();
    // Rounded once, so that the letters stand evenly whatever the density.
    // Right to left coin 1 stands rightmost, on the mirrored template, and the row runs left.
    const int step =
        (proto.width() + static_cast<int>(std::lround(layout::kCoinGap * LayoutScale(this)))) *
        (isRightToLeft() ? -1 : 1);
    QFont letterFont = Panel1->font();
    letterFont.setBold(Proto->font().bold());
    letterFont.setPointSize(Proto->font().pointSize());
    for (int32_t slot = 0; slot < engine::kCoinSlots; ++slot) {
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
        connectHandler(letter, &CoinButton::clicked, [this, slot] { ProtoClick(slot); });
        connect(letter, &CoinButton::rowLeft, this, [this](CoinButton::Exit how) {
            RunCatching(this, [this, how] { LeaveCoinRow(how); });
        });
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
    connectHandler(rowKey, &QShortcut::activated, [this] { EnterCoinRow(); });
}

void TForm1::ResetBtnClick()
{
    // The button, a search and the activation may be started with the focus still in an entry (a
    // screen reader's press moves none); the entry is bounded first, as leaving it would, with its
    // change event, so that the counts read are those that it then shows.
    for (SpinEntry* entry : {NbrCoinsEdt, NbrReverseEdt}) {
        QWidget* focus = focusWidget();
        if (focus != nullptr && (focus == entry || entry->isAncestorOf(focus)))
            entry->applyBounds();
    }
    ResetBoard();
}

void TForm1::ResetBoard()
{
    Queue.Clear();
    NbrCoins = NbrCoinsEdt->value();
    NbrReverse = NbrReverseEdt->value();
    ResetCoinLabels();
    MoveCount = 0;
}

void TForm1::ResetCoinLabels()
{
    for (int32_t slot = 0; slot < engine::kCoinSlots; ++slot) {
        CoinButton* letter = CoinLabels[slot];
        letter->setVisible(slot < NbrCoins);
        // Nor can the keyboard or a screen reader reach a hidden one.
        letter->setEnabled(slot < NbrCoins);
    }
    // Every slot black "H", shown or hidden.
    ShowCoinRow(engine::CoinRow{});
    // What the last move turned over is no longer there to be found.
    moveNote_->hide();
}

void TForm1::NbrCoinsEdtChange()
{
    // The reset reads the coin count again, into NbrCoins; the entry stays as typed.
    NbrReverseEdt->setMaximum(NbrCoinsEdt->value());
    ResetBoard();
}

void TForm1::ProtoClick(int32_t slot)
{
    QWidget* clicked = slot == engine::kNoSlot ? static_cast<QWidget*>(Proto) : CoinLabels[slot];
    // A screen reader can press a coin that is hidden; a hidden coin takes no click.
    if (!clicked->isVisible())
        return;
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
        // One box for the window's life: the style caches its button's pixmaps under the
        // palette's key, which every new widget's palette takes anew, so a box made for each game
        // left pixmaps in the cache until it was full.
        if (congratulations_ == nullptr) {
            congratulations_ = new ScreenCentredBox(
                QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), QString(), this);
            congratulations_->setEscapeButton(QMessageBox::Ok);
        }
        congratulations_->setText(
            tr("Congratulations, you solved it in %n moves!", nullptr, MoveCount));
        congratulations_->exec();
    }
}

engine::CoinRow TForm1::ReadCoinRow() const
{
    engine::CoinRow row;
    for (int32_t slot = 0; slot < engine::kCoinSlots; ++slot) {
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
    for (int32_t slot = 0; slot < engine::kCoinSlots; ++slot) {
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
    Label4->setText(FlipRule(NbrReverse));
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
    const int32_t shown = std::min(NbrCoins, engine::kCoinSlots);
    QStringList turned;
    for (int32_t slot = 0; slot < shown; ++slot) {
        if (((before.tails ^ after.tails) >> slot & 1u) != 0)
            turned << QString::number(slot + 1);
    }
    moveNote_->hide();
    moveNote_->setAccessibleName(
        tr("Move %1: coins %2 turned over, %3 of %4 show tails.")
            .arg(MoveCount)
            .arg(turned.join(QStringLiteral(", ")))
            .arg(engine::CountBits(static_cast<int32_t>(after.tails), shown))
            .arg(shown));
    moveNote_->show();
}
