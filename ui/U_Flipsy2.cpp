// SPDX-License-Identifier: MIT
// The main window: its wiring, play by hand and the search command.

#include "ui/U_Flipsy2.h"

#include "engine/coin_masks.h"
#include "engine/fewest_moves.h"
#include "engine/find_solutions.h"
#include "engine/shortest_solution.h"
#include "ui/caught_errors.h"
#include "ui/coin_letter_row.h"
#include "ui/message_boxes.h"
#include "ui/pane_report.h"
#include "ui/play_menu.h"
#include "ui/report_text.h"
#include "ui/translations.h"
#include "ui/wait_cursor.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/coin_button.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/spin_entry.h"
#include "ui/widgets/text_color.h"
#include "ui/window_builders.h"
#include "ui/window_fit.h"
#include "ui/window_layout.h"
#include "ui/window_scaling.h"
#include "ui/window_texts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QUrl>

#include <algorithm>
#include <string>

TForm1* Form1 = nullptr;

namespace {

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
#if defined(Q_OS_WIN)
    // Windows' default frame has a sizing border and a maximise box whatever the window's size;
    // under Wine the window manager then offers to resize it. A dialog's thin frame has neither.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
#endif
    // The window manager answers while the controls are being made.
    centring_.askAhead();

    // In stacking order, each later one above the earlier ones.
    StaticText1 = createCreditLine(this, tr(kCreditText).arg(QLatin1String(kCreditHost)),
                                   tr("Open the Flipsy web page, %1, in the browser")
                                       .arg(QUrl(QString::fromLatin1(kCreditUrl)).host()));
    Panel1 = createPanel(this, tr(kRowKeyHelp));
    Label1 = createLabel(Panel1, "Label1", tr("Number of coins(3 to 10)"), font(), layout::kLabel1);
    Label2 = createLabel(Panel1, "Label2", tr("Number to reverse for each turn (2 to # of coins)"),
                         font(), layout::kLabel2);
    Proto = createTemplateLetter(Panel1, tr("Template letter, not a coin"));
    const QFont bold = ArialFont(10, true);
    Label3 = createLabel(Panel1, "Label3", tr("Click letters to select coins to flip"), bold,
                         layout::kLabel3);
    Label4 = createLabel(Panel1, "Label4", tr("Flip will occur when 5 have been selected  "), bold,
                         layout::kLabel4);
    Label5 = createLabel(Panel1, "Label5", tr("Reclick a selected letter to unselect it.  "), bold,
                         layout::kLabel5);
    Label6 = createLabel(Panel1, "Label6", tr("Change all Heads to Tails"),
                         ArialFont(12, true, true, true), layout::kLabel6);
    Memo1 = createPane(Panel1, tr(kHelpText), tr("Help and search results"));
    NbrCoinsEdt = createEntry(Panel1, "NbrCoinsEdt", 3, 10, 7, layout::kNbrCoinsEdt);
    NbrReverseEdt = createEntry(Panel1, "NbrReverseEdt", 2, 7, 5, layout::kNbrReverseEdt);
    // Screen readers name each entry after the caption above it.
    Label1->setBuddy(NbrCoinsEdt);
    Label2->setBuddy(NbrReverseEdt);
    ResetBtn = createButton(Panel1, "ResetBtn", tr("Reset coins"), layout::kResetBtn);
    // The window owns the frame's style, made after the panel, so that it outlives both frames
    // that draw with it.
    GroupBox1 = createSearchFrame(Panel1, tr("Program search"), this);
    NbrSolutionsGrp = createSolutionChoice(
        GroupBox1, tr("Solutions to show"),
        {tr("Shortest  solution"), tr("First 10 solutions"), tr("First 100 solutions")});
    SearchBtn =
        createButton(GroupBox1, "SearchBtn", tr("Search for solutions"), layout::kSearchBtn);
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
    // What the search leaves queued is reported also when an error ends it.
    const auto reported = qScopeGuard([this] { reportPlay(); });
    // One append for the whole report.
    PaneReport report(Memo1);
    engine::FindSolutions(NbrCoins, NbrReverse, NbrSolutionsGrp->currentIndex(), Queue,
                          [&report](const engine::ReportEntry& entry) { report.Add(entry); });
}

void TForm1::FormCreate()
{
    coinRow_ = new CoinLetterRow(Proto, this);
    CoinLabels = coinRow_->letters();
    // The row stands between the per-move entry and the reset button, and Tab goes on from there.
    coinRow_->setTabNeighbours(NbrReverseEdt, ResetBtn, Memo1);
    connect(coinRow_, &CoinLetterRow::coinClicked, this,
            [this](int32_t slot) { RunCatching(this, [this, slot] { ProtoClick(slot); }); });
    playMenu_ = new PlayMenu(CoinLabels, this);
    connectHandler(playMenu_, &PlayMenu::undoAsked, [this] { UndoItemClick(); });
    connectHandler(playMenu_, &PlayMenu::redoAsked, [this] { RedoItemClick(); });
    connectHandler(playMenu_, &PlayMenu::hintAsked, [this] { HintItemClick(); });
    connectHandler(playMenu_, &PlayMenu::resetAsked, [this] { ResetBtnClick(); });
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
    resetBoard();
}

void TForm1::resetBoard()
{
    Queue.Clear();
    NbrCoins = NbrCoinsEdt->value();
    NbrReverse = NbrReverseEdt->value();
    ResetCoinLabels();
    history_.Clear();
    MoveCount = 0;
    reportPlay();
}

void TForm1::ResetCoinLabels()
{
    coinRow_->resetRow(NbrCoins);
}

void TForm1::NbrCoinsEdtChange()
{
    // The reset reads the coin count again, into NbrCoins; the entry stays as typed.
    NbrReverseEdt->setMaximum(NbrCoinsEdt->value());
    resetBoard();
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

    const engine::ClickResult click =
        engine::ClickCoin(coinRow_->readRow(), slot, NbrCoins, NbrReverse);
    // The new selection is on the screen before any coin turns over.
    coinRow_->showRow(click.selection);
    clicked->parentWidget()->repaint();
    history_.Record(click);
    if (!click.moved) {
        updatePlayMenu();
        return;
    }

    MoveCount = history_.Standing();
    coinRow_->showRow(click.row);
    coinRow_->announceMove(MoveCount, NbrCoins, click.selection, click.row);
    reportPlay();
    if (click.solved)
        congratulate();
}

void TForm1::UndoItemClick()
{
    const engine::CoinRow before = coinRow_->readRow();
    showHistoryStep(before, history_.Undo(before));
}

void TForm1::RedoItemClick()
{
    const engine::CoinRow before = coinRow_->readRow();
    showHistoryStep(before, history_.Redo(before));
}

void TForm1::showHistoryStep(const engine::CoinRow& before, const engine::HistoryResult& result)
{
    MoveCount = history_.Standing();
    coinRow_->showRow(result.row);
    switch (result.step) {
    case engine::HistoryStep::kNothing: break;
    case engine::HistoryStep::kSelectionWithdrawn:
        coinRow_->announceWithdrawn(result.coins, NbrCoins);
        break;
    case engine::HistoryStep::kTakenBack:
        coinRow_->announceMove(MoveCount + 1, NbrCoins, before, result.row,
                               CoinLetterRow::Turn::TakenBack);
        break;
    case engine::HistoryStep::kMadeAgain:
        coinRow_->announceMove(MoveCount, NbrCoins, before, result.row,
                               CoinLetterRow::Turn::MadeAgain);
        break;
    }
    reportPlay();
    // A flip made again that solves the row is a win as its first making was.
    if (result.step == engine::HistoryStep::kMadeAgain && engine::IsSolved(result.row, NbrCoins))
        congratulate();
}

void TForm1::HintItemClick()
{
    // Play never looks past the letters there are.
    const int32_t shown = std::min(NbrCoins, engine::kCoinSlots);
    if (shown < 1)
        return;
    const int32_t tails = static_cast<int32_t>(coinRow_->readRow().tails) & engine::GoalMask(shown);
    const int32_t heads = shown - engine::CountBits(tails, shown);
    // In the pane's place, as a search's report is; the row and its history stay.
    const engine::NoSolution reason = engine::WhyNoSolutionFrom(shown, NbrReverse, heads);
    if (reason != engine::NoSolution::kNone) {
        Memo1->setPlainText(
            QString::fromStdString(engine::NoSolutionTextFrom(reason, shown, NbrReverse, heads)));
        return;
    }
    const std::vector<int32_t> moves = engine::ShortestSolutionFrom(shown, NbrReverse, tails);
    Memo1->setPlainText(tr("Fewest moves from here: %1").arg(moves.size()) + u'\n' +
                        CoinsToFlipLine(engine::PathText(moves, shown)));
}

void TForm1::congratulate()
{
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

void TForm1::NbrReverseEdtChange()
{
    NbrReverse = NbrReverseEdt->value();
    // The flip-rule line; its first wording, the layout's, differs from this one.
    Label4->setText(FlipRule(NbrReverse));
    FitToText(Label4);
    reportPlay();
}

void TForm1::reportPlay()
{
    updatePlayMenu();
    emit playChanged({NbrCoins, NbrReverse, MoveCount, Queue.Count()});
}

void TForm1::updatePlayMenu()
{
    const engine::CoinRow row = coinRow_->readRow();
    const int32_t shown = std::clamp(NbrCoins, 0, engine::kCoinSlots);
    const bool solved = engine::CountBits(static_cast<int32_t>(row.tails), shown) == shown;
    playMenu_->setAvailable(history_.CanUndo(row), history_.CanRedo(), shown > 0 && !solved);
}
