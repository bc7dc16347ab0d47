#pragma once

#include "engine/node_queue.h"
#include "ui/flipsy_config.h"

#include <QWidget>

#include <array>
#include <cstdint>

class ClickLabel;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class RadioGroup;
class SpinEntry;

// The page that the credit line names and opens.
inline constexpr char kCreditUrl[] = FLIPSY_HOMEPAGE;
// Encoded in UTF-8.
inline constexpr char kCreditText[] = "\u00A9 2026 the Flipsy authors \u00B7 " FLIPSY_HOMEPAGE_HOST;

// The text pane's content at start-up, 18 lines; trailing blanks and wording are the puzzle's own.
inline constexpr char kHelpText[] =
    "The objective of this puzzle is to reverse a set of coins \n"
    "showing all heads so that they show all tails.  For each \n"
    "move, two or more coins must be reversed (from Heads \n"
    "to Tails or Tails to Heads). The number of coins and the \n"
    "number which must be reversed for each move are \n"
    "specified at right.\n"
    "\n"
    "In this version, the coins are represented by a row of \"H\" \n"
    "or \"T\" characters.  To solve the problem yourself, click \n"
    "on the each coin to be flipped in the current turn. \n"
    "Selected coins will display in red.  When the correct \n"
    "number have been selelected, those coins will be \n"
    "automatically be reversed.\n"
    "\n"
    "Click the \"Search\" button to start a program search for \n"
    "solutions.  Not all combinations of coin counts and \n"
    "number to be reversed per move are solvable.  The \n"
    "program will try up to 100,000 moves before giving up.";

// Where a window of the given frame size goes on the given screen area: in the middle, but never
// above or left of the area, so that its caption and left edge stay reachable.
QPoint CentredTopLeft(const QSize& frame, const QRect& screen);

// The main window: help text on the left; counts, coin row, reset and search on the right;
// the credit line along the bottom.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // Creation order is stacking order among siblings.
    ClickLabel* StaticText1;
    QFrame* Panel1;
    QPlainTextEdit* Memo1;
    QLabel* Label1;
    QLabel* Label2;
    SpinEntry* NbrCoinsEdt;
    SpinEntry* NbrReverseEdt;
    QPushButton* ResetBtn;
    ClickLabel* Proto;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QGroupBox* GroupBox1;
    RadioGroup* NbrSolutionsGrp;
    QPushButton* SearchBtn;

public slots:
    void StaticText1Click();
    void SearchBtnClick();
    void FormCreate();
    void ResetBtnClick();
    void NbrCoinsEdtChange();
    void ProtoClick();
    void NbrReverseEdtChange();

public:
    static constexpr int32_t kCoinSlots = 10;

    engine::NodeQueue Queue;
    int32_t NbrCoins = 0;
    int32_t NbrReverse = 0;
    std::array<ClickLabel*, kCoinSlots> CoinLabels{};
    int32_t MoveCount = 0;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ResetCoinLabels();

    bool activatedOnce_ = false;
};

extern TForm1* Form1;
