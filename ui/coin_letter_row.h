// SPDX-License-Identifier: MIT
// CoinLetterRow: the row of coin letters, which is the board, with its keys and announcements.

#pragma once

#include "engine/coin_row.h"
#include "ui/widgets/coin_button.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>

class ClickLabel;
class QWidget;

// The ten coin letters, made from the template letter beside it on the template's parent, slot
// 0 over the template. The letters' faces and colours are the board: the row reads the board
// from them and shows one on them, naming each coin for screen readers as it shows. F6 takes the
// focus from anywhere in the window into the row and back; Left, Right, Home and End move it
// along the shown coins, and Tab and Shift+Tab leave the row to its Tab neighbours. A click on a
// letter, or a press from the keyboard or a screen reader, is reported (coinClicked); what it
// selects is the window's to decide.
class CoinLetterRow : public QObject {
    Q_OBJECT

public:
    using Letters = std::array<CoinButton*, engine::kCoinSlots>;

    // window is the one whose F6 enters the row; the letters start hidden and disabled.
    CoinLetterRow(const ClickLabel* proto, QWidget* window);

    const Letters& letters() const { return letters_; }

    // The widgets that Shift+Tab and Tab leave the row for, and the one that F6 leaves it for
    // when the widget it came from can no longer take the focus.
    void setTabNeighbours(QWidget* previous, QWidget* next, QWidget* fallback);

    // Shows the first count letters as black "H", hides the others and forgets the last move.
    void resetRow(int32_t count);
    engine::CoinRow readRow() const;
    void showRow(const engine::CoinRow& row);
    // How a move came about: made by a click, taken back, or made again after that.
    enum class Turn { Made, TakenBack, MadeAgain };
    // Tells screen readers what move number move turned over, among the first shown coins.
    void announceMove(int32_t move, int32_t shown, const engine::CoinRow& before,
                      const engine::CoinRow& after, Turn turn = Turn::Made);
    // Tells screen readers that the coins selected lost their selection.
    void announceWithdrawn(uint32_t coins, int32_t shown);

signals:
    void coinClicked(int32_t slot);

private:
    void enter();
    void leave(CoinButton::Exit how);
    void step(CoinButton* from, CoinButton::Step step);
    void announce(const QString& note);

    Letters letters_{};
    QWidget* window_;
    // Tells screen readers what a move turned over: it shows, unseen, to be heard.
    ClickLabel* moveNote_ = nullptr;
    QPointer<QWidget> previous_;
    QPointer<QWidget> next_;
    QPointer<QWidget> fallback_;
    // Where the focus was when the key took it into the row, and which coin it left there.
    QPointer<QWidget> return_;
    QPointer<CoinButton> lastCoin_;
};
