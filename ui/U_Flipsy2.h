// SPDX-License-Identifier: MIT
// The main window TForm1: its controls, handlers and play state.

#pragma once

#include "engine/coin_row.h"
#include "engine/move_history.h"
#include "engine/node_queue.h"
#include "ui/maximise_refusal.h"
#include "ui/window_centring.h"

#include <QWidget>

#include <array>
#include <cstdint>

class ClickLabel;
class CoinButton;
class CoinLetterRow;
class PlayMenu;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class RadioGroup;
class ScreenCentredBox;
class SpinEntry;

// Where play stands, as the window reports it after each change: the counts it plays with, the
// moves made since the last reset, and the nodes that the queue holds.
struct PlayState {
    int32_t NbrCoins = 0;
    int32_t NbrReverse = 0;
    int32_t MoveCount = 0;
    int32_t Queued = 0;
};

// The main window: help text on the left; counts, coin row, reset and search on the right;
// the credit line along the bottom. Its controls are found by their object names.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // Under X11 the first showing may wait, with the event loop running, for the window manager
    // to tell the frame it is going to give the window.
    void setVisible(bool visible) override;

signals:
    // After every reset, change of a count, move and search.
    void playChanged(const PlayState& state);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The handlers. Each runs from a connection that stops its errors there (connectHandler).
    void StaticText1Click();
    void SearchBtnClick();
    // Makes the coin letters; the constructor runs it once the layout stands.
    void FormCreate();
    void ResetBtnClick();
    void NbrCoinsEdtChange();
    // slot is the coin letter's, or engine::kNoSlot for the template; the connection knows which.
    void ProtoClick(int32_t slot);
    void NbrReverseEdtChange();
    // The coin row's menu: take back the selection or the last flip, make it again, and write
    // the fewest moves from the row as it stands into the pane.
    void UndoItemClick();
    void RedoItemClick();
    void HintItemClick();

    // Runs handler on each signal, with the signal's arguments left out, showing any error that
    // leaves it in the error box: Qt's own frames above a handler are not to be unwound.
    template <typename Sender, typename Signal, typename Handler>
    void connectHandler(Sender* sender, Signal signal, Handler handler);

    // The reset proper, without bounding an entry first: a count being typed takes effect at once.
    void resetBoard();
    void ResetCoinLabels();
    void reportPlay();
    // Shows what an undo or a redo did, and its announcement.
    void showHistoryStep(const engine::CoinRow& before, const engine::HistoryResult& result);
    void congratulate();
    // Enables the menu's entries that can apply to the row as it stands.
    void updatePlayMenu();

    // The controls, owned by the window through Qt's parents. The constructor creates them in
    // stacking order, which is not this order.
    ClickLabel* StaticText1 = nullptr;  // the credit line along the bottom; a click opens the site
    QFrame* Panel1 = nullptr;           // the panel above it, holding every other control
    QPlainTextEdit* Memo1 = nullptr;    // the text pane: the help text, then each search's report
    QLabel* Label1 = nullptr;           // caption of the coin count entry
    QLabel* Label2 = nullptr;           // caption of the per-move entry
    SpinEntry* NbrCoinsEdt = nullptr;
    SpinEntry* NbrReverseEdt = nullptr;
    QPushButton* ResetBtn = nullptr;
    ClickLabel* Proto = nullptr;     // template of the coin letters, under the first of them
    QLabel* Label3 = nullptr;        // instruction line: how to select
    QLabel* Label4 = nullptr;        // the flip-rule line, rewritten whenever k changes
    QLabel* Label5 = nullptr;        // instruction line: how to withdraw a selection
    QLabel* Label6 = nullptr;        // the goal line
    QGroupBox* GroupBox1 = nullptr;  // the "Program search" frame
    RadioGroup* NbrSolutionsGrp = nullptr;
    QPushButton* SearchBtn = nullptr;

    // The play state. The coin letters are the board: their faces are the coins' and their colours
    // the selection; the row reads and shows them.
    engine::NodeQueue Queue;
    int32_t NbrCoins = 0;
    int32_t NbrReverse = 0;
    std::array<CoinButton*, engine::kCoinSlots> CoinLabels{};
    int32_t MoveCount = 0;

    CoinLetterRow* coinRow_ = nullptr;
    PlayMenu* playMenu_ = nullptr;
    // The flips since the last reset; MoveCount is the number that stand.
    engine::MoveHistory history_;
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
