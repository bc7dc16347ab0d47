// SPDX-License-Identifier: MIT
// The main window TForm1: its controls, handlers and play state.

#pragma once

#include "engine/coin_row.h"
#include "engine/node_queue.h"
#include "ui/maximise_refusal.h"
#include "ui/widgets/coin_button.h"
#include "ui/window_centring.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>

class ClickLabel;
class QFont;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class RadioGroup;
class ScreenCentredBox;
class SpinEntry;
struct DesignRect;

// The main window: help text on the left; counts, coin row, reset and search on the right;
// the credit line along the bottom.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // Under X11 the first showing may wait, with the event loop running, for the window manager
    // to tell the frame it is going to give the window.
    void setVisible(bool visible) override;

    // The controls, owned by the window through Qt's parents. The constructor creates them in
    // stacking order, which is not this order.
    ClickLabel* StaticText1;  // the credit line along the bottom; a click opens the web site
    QFrame* Panel1;           // the panel above it, holding every other control
    QPlainTextEdit* Memo1;    // the text pane: the help text, then each search's report
    QLabel* Label1;           // caption of the coin count entry
    QLabel* Label2;           // caption of the per-move entry
    SpinEntry* NbrCoinsEdt;
    SpinEntry* NbrReverseEdt;
    QPushButton* ResetBtn;
    ClickLabel* Proto;     // template of the coin letters, under the first of them
    QLabel* Label3;        // instruction line: how to select
    QLabel* Label4;        // the flip-rule line, rewritten whenever k changes
    QLabel* Label5;        // instruction line: how to withdraw a selection
    QLabel* Label6;        // the goal line
    QGroupBox* GroupBox1;  // the "Program search" frame
    RadioGroup* NbrSolutionsGrp;
    QPushButton* SearchBtn;

    // The play state. The coin letters are the board: their faces are the coins' and their colours
    // the selection.
    engine::NodeQueue Queue;
    int32_t NbrCoins = 0;
    int32_t NbrReverse = 0;
    std::array<CoinButton*, engine::kCoinSlots> CoinLabels{};
    int32_t MoveCount = 0;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The handlers. Each runs from a connection that stops its errors there (connectHandler).
    void StaticText1Click();
    void SearchBtnClick();
    void ResetBtnClick();
    void NbrCoinsEdtChange();
    // slot is the coin letter's, or engine::kNoSlot for the template; the connection knows which.
    void ProtoClick(int32_t slot);
    void NbrReverseEdtChange();

    // Runs handler on each signal, with the signal's arguments left out, showing any error that
    // leaves it in the error box: Qt's own frames above a handler are not to be unwound.
    template <typename Sender, typename Signal, typename Handler>
    void connectHandler(Sender* sender, Signal signal, Handler handler);

    // One for each kind of control, or for a control of its own kind; the constructor runs them
    // in stacking order.
    ClickLabel* createCreditLine();
    QFrame* createPanel();
    QLabel* createLabel(const char* name, const QString& text, const QFont& font,
                        const DesignRect& rect);
    ClickLabel* createTemplateLetter();
    QPlainTextEdit* createPane();
    SpinEntry* createEntry(const char* name, int32_t minimum, int32_t maximum, int32_t value,
                           const DesignRect& rect);
    QPushButton* createButton(const char* name, const QString& text, QWidget* parent,
                              const DesignRect& rect);
    QGroupBox* createSearchFrame();
    RadioGroup* createSolutionChoice();

    // Makes the coin letters; the constructor runs it once the layout stands.
    void FormCreate();
    // The reset proper, without bounding an entry first: a count being typed takes effect at once.
    void ResetBoard();
    void ResetCoinLabels();
    engine::CoinRow ReadCoinRow() const;
    void ShowCoinRow(const engine::CoinRow& row);
    void EnterCoinRow();
    void LeaveCoinRow(CoinButton::Exit how);
    void AnnounceMove(const engine::CoinRow& before, const engine::CoinRow& after);

    // Where the focus was when the key took it into the coin row, and which coin it left there.
    QPointer<QWidget> rowReturn_;
    // Tells screen readers what a move turned over: it shows, unseen, to be heard.
    ClickLabel* moveNote_ = nullptr;
    QPointer<CoinButton> rowCoin_;
    // Made at the first win, and shown again at each.
    ScreenCentredBox* congratulations_ = nullptr;

    FrameCentring centring_{this};
    MaximiseRefusal maximising_{this};
    bool activatedOnce_ = false;
    bool searching_ = false;
};

// The one process-wide reference to the main window while it exists. The program's entry point
// sets it; tests set it through their fixture only.
extern TForm1* Form1;
