// SPDX-License-Identifier: MIT
// CoinLetterRow: the row of coin letters, which is the board, with its keys and announcements.

#include "ui/coin_letter_row.h"

#include "engine/coin_masks.h"
#include "ui/caught_errors.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/text_color.h"
#include "ui/window_layout.h"
#include "ui/window_scaling.h"

#include <QAccessible>
#include <QKeySequence>
#include <QLatin1String>
#include <QShortcut>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr QLatin1String kHeads("H");
constexpr QLatin1String kTails("T");

// The key into the coin row and back: the usual key for moving between the parts of a window. It
// types nothing in the pane or the entries, and desktops leave it to the application.
constexpr Qt::Key kCoinRowKey = Qt::Key_F6;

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
        CoinLetterRow::tr("Coin %1, %2, %3")
            .arg(coin)
            .arg(letter->face() == kTails ? CoinLetterRow::tr("tails") : CoinLetterRow::tr("heads"))
            .arg(IsRed(letter) ? CoinLetterRow::tr("selected") : CoinLetterRow::tr("not selected"));
    if (name != letter->accessibleName())
        letter->setAccessibleName(name);
    letter->setChecked(IsRed(letter));
}

}  // namespace

CoinLetterRow::CoinLetterRow(const ClickLabel* proto, QWidget* window)
    : QObject(window),
      window_(window)
{
    QWidget* panel = proto->parentWidget();
    const QRect place = proto->geometry();
    // Rounded once, so that the letters stand evenly whatever the density.
    // Right to left coin 1 stands rightmost, on the mirrored template, and the row runs left.
    const int stride =
        (place.width() + static_cast<int>(std::lround(layout::kCoinGap * LayoutScale(panel)))) *
        (panel->isRightToLeft() ? -1 : 1);
    QFont letterFont = panel->font();
    letterFont.setBold(proto->font().bold());
    letterFont.setPointSize(proto->font().pointSize());
    for (int32_t slot = 0; slot < engine::kCoinSlots; ++slot) {
        auto* letter = new CoinButton(proto->text(), panel);
        letter->setObjectName(QStringLiteral("Coin%1").arg(slot + 1));
        letter->hide();
        letter->setEnabled(false);
        letter->move(place.left() + slot * stride, place.top());
        letter->resize(place.size());
        // However the font sizes a letter, the first one covers the template from top to bottom.
        letter->setMinimumHeight(place.height());
        letter->setFont(letterFont);
        SetTextColor(letter, Qt::black);
        NameCoin(letter, slot + 1);
        // Painted opaque, so the first letter hides the template under it.
        letter->setAutoFillBackground(true);
        connect(letter, &CoinButton::clicked, this, [this, slot] { emit coinClicked(slot); });
        connect(letter, &CoinButton::rowLeft, this, [this](CoinButton::Exit how) {
            RunCatching(window_, [this, how] { leave(how); });
        });
        connect(letter, &CoinButton::stepped, this, [this, letter](CoinButton::Step to) {
            RunCatching(window_, [this, letter, to] { step(letter, to); });
        });
        letters_[slot] = letter;
    }
    // Screen readers speak a notification as it shows; Qt's name-change events reach them without
    // the new name, so a coin's new face would not be heard. One pixel, painted with nothing.
    moveNote_ = new ClickLabel(panel);
    moveNote_->setObjectName(QStringLiteral("MoveNote"));
    moveNote_->setAccessibleRole(QAccessible::Notification);
    moveNote_->setGeometry(0, 0, 1, 1);
    moveNote_->setAccessibleName(tr("No move made yet."));
    moveNote_->hide();

    // Into the coin row from anywhere in the window. The letters stay out of the Tab cycle, and a
    // click on one leaves the focus where it is.
    auto* rowKey = new QShortcut(QKeySequence(kCoinRowKey), window);
    connect(rowKey, &QShortcut::activated, this,
            [this] { RunCatching(window_, [this] { enter(); }); });
}

void CoinLetterRow::setTabNeighbours(QWidget* previous, QWidget* next, QWidget* fallback)
{
    previous_ = previous;
    next_ = next;
    fallback_ = fallback;
}

void CoinLetterRow::resetRow(int32_t count)
{
    for (int32_t slot = 0; slot < engine::kCoinSlots; ++slot) {
        CoinButton* letter = letters_[slot];
        letter->setVisible(slot < count);
        // Nor can the keyboard or a screen reader reach a hidden one.
        letter->setEnabled(slot < count);
    }
    // Every slot black "H", shown or hidden.
    showRow(engine::CoinRow{});
    // What the last move turned over is no longer there to be found.
    moveNote_->hide();
}

engine::CoinRow CoinLetterRow::readRow() const
{
    engine::CoinRow row;
    for (int32_t slot = 0; slot < engine::kCoinSlots; ++slot) {
        const CoinButton* letter = letters_[slot];
        if (letter->face() == kTails)
            row.tails |= 1u << slot;
        if (IsRed(letter))
            row.selected |= 1u << slot;
    }
    return row;
}

void CoinLetterRow::showRow(const engine::CoinRow& row)
{
    for (int32_t slot = 0; slot < engine::kCoinSlots; ++slot) {
        CoinButton* letter = letters_[slot];
        const bool tails = (row.tails >> slot & 1u) != 0;
        const bool selected = (row.selected >> slot & 1u) != 0;
        if ((letter->face() == kTails) != tails)
            letter->setFace(tails ? kTails : kHeads);
        if (IsRed(letter) != selected)
            SetTextColor(letter, selected ? Qt::red : Qt::black);
        NameCoin(letter, slot + 1);
    }
}

namespace {

// The numbers of the coins among the first shown whose bits are set, "1, 2, 5".
QString CoinNumbers(uint32_t coins, int32_t shown)
{
    QStringList numbers;
    for (int32_t slot = 0; slot < shown; ++slot) {
        if ((coins >> slot & 1u) != 0)
            numbers << QString::number(slot + 1);
    }
    return numbers.join(QStringLiteral(", "));
}

}  // namespace

void CoinLetterRow::announceMove(int32_t move, int32_t shown, const engine::CoinRow& before,
                                 const engine::CoinRow& after, Turn turn)
{
    shown = std::min(shown, engine::kCoinSlots);
    const QString turned = CoinNumbers(before.tails ^ after.tails, shown);
    const int32_t tails = engine::CountBits(static_cast<int32_t>(after.tails), shown);
    QString note = tr("Move %1: coins %2 turned over, %3 of %4 show tails.");
    if (turn == Turn::TakenBack)
        note = tr("Move %1 taken back: coins %2 turned back, %3 of %4 show tails.");
    else if (turn == Turn::MadeAgain)
        note = tr("Move %1 made again: coins %2 turned over, %3 of %4 show tails.");
    announce(note.arg(move).arg(turned).arg(tails).arg(shown));
}

void CoinLetterRow::announceWithdrawn(uint32_t coins, int32_t shown)
{
    announce(tr("Selection of coins %1 withdrawn.")
                 .arg(CoinNumbers(coins, std::min(shown, engine::kCoinSlots))));
}

void CoinLetterRow::announce(const QString& note)
{
    moveNote_->hide();
    moveNote_->setAccessibleName(note);
    moveNote_->show();
}

void CoinLetterRow::enter()
{
    QWidget* focus = window_->focusWidget();
    // The key leaves the row as it came in, back to where the focus was.
    if (std::find(letters_.cbegin(), letters_.cend(), focus) != letters_.cend()) {
        leave(CoinButton::Exit::Back);
        return;
    }
    return_ = focus;
    // Back on the coin it left, while that one is shown.
    CoinButton* coin = lastCoin_;
    if (coin == nullptr || coin->isHidden())
        coin = letters_[0];
    if (coin->isHidden())
        return;
    coin->setFocus(Qt::ShortcutFocusReason);
}

void CoinLetterRow::leave(CoinButton::Exit how)
{
    lastCoin_ = qobject_cast<CoinButton*>(window_->focusWidget());
    QWidget* to = fallback_;
    switch (how) {
    case CoinButton::Exit::Forward: to = next_; break;
    case CoinButton::Exit::Backward: to = previous_; break;
    case CoinButton::Exit::Back:
        if (return_ != nullptr && return_->isVisible() && return_->isEnabled())
            to = return_;
        break;
    }
    if (to != nullptr)
        to->setFocus(how == CoinButton::Exit::Backward ? Qt::BacktabFocusReason
                                                       : Qt::TabFocusReason);
}

void CoinLetterRow::step(CoinButton* from, CoinButton::Step to)
{
    std::vector<CoinButton*> shown;
    for (CoinButton* letter : letters_) {
        if (letter->isVisibleTo(letter->parentWidget()) && letter->isEnabled())
            shown.push_back(letter);
    }
    const auto here = std::find(shown.begin(), shown.end(), from);
    if (here == shown.end())
        return;
    CoinButton* coin = from;
    switch (to) {
    case CoinButton::Step::First: coin = shown.front(); break;
    case CoinButton::Step::Last: coin = shown.back(); break;
    case CoinButton::Step::Previous:
        if (here != shown.begin())
            coin = *(here - 1);
        break;
    case CoinButton::Step::Next:
        if (here + 1 != shown.end())
            coin = *(here + 1);
        break;
    }
    coin->setFocus(Qt::OtherFocusReason);
}
