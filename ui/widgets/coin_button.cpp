// SPDX-License-Identifier: MIT
// CoinButton: painting and keys of a coin letter, which counts clicks as a label does.
#include "ui/widgets/coin_button.h"

#include "ui/widgets/accessibility.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace {

// The letter's alignment as a label draws it, so that both look alike to the pixel.
constexpr Qt::Alignment kAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// The focus mark: a bar this many pixels high along the bottom edge, below the letter's baseline,
// so that it covers neither the letter nor its colour.
constexpr int kFocusBar = 2;

// What screen readers are told of a coin: a check box, whose checked state they speak as it
// changes. Qt's own interface of a checkable button toggles it on the reader's action, without a
// click; here the action is a click, whose owner decides what it selects.
class AccessibleCoinButton : public AccessibleClickable {
public:
    explicit AccessibleCoinButton(CoinButton* button)
        : AccessibleClickable(button, QAccessible::CheckBox, toggleAction())
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }

protected:
    void click() override { button()->click(); }

private:
    CoinButton* button() const { return static_cast<CoinButton*>(widget()); }
};

}  // namespace

CoinButton::CoinButton(const QString& face, QWidget* parent)
    : QAbstractButton(parent),
      face_(face)
{
    // Before the first coin can be asked for its interface.
    RegisterAccessible("CoinButton", [](QWidget* widget) {
        return new AccessibleCoinButton(static_cast<CoinButton*>(widget));
    });
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    // The letter needs no background role of its own: it paints as a label does.
    setForegroundRole(QPalette::WindowText);
    // The mouse counts as on a label, not as on a button, which would show itself pressed.
    connect(&clicks_, &LabelClickFilter::clicked, this, &CoinButton::click);
    fitToText();
}

void CoinButton::setFace(const QString& face)
{
    face_ = face;
    update();
    fitToText();
}

QString CoinButton::face() const
{
    return face_;
}

QSize CoinButton::sizeHint() const
{
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000),
                                                  int(Qt::AlignLeft | Qt::AlignTop), face_);
    return (text.size() + QSize(contentsMargins().left() + contentsMargins().right(),
                                contentsMargins().top() + contentsMargins().bottom()))
        .expandedTo(minimumSize());
}

QSize CoinButton::minimumSizeHint() const
{
    return sizeHint();
}

void CoinButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          int(QStyle::visualAlignment(layoutDirection(), kAlignment)) |
                              Qt::TextForceLeftToRight,
                          palette(), isEnabled(), face_, QPalette::WindowText);
    if (hasFocus())
        painter.fillRect(QRect(0, height() - kFocusBar, width(), kFocusBar),
                         palette().color(QPalette::Highlight));
}

void CoinButton::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    // A new font changes the letter's extent as much as a new face does.
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void CoinButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        return;
    // The arrows go the way the row runs: right to left, coin 1 is the rightmost.
    case Qt::Key_Left: emit stepped(isRightToLeft() ? Step::Next : Step::Previous); return;
    case Qt::Key_Right: emit stepped(isRightToLeft() ? Step::Previous : Step::Next); return;
    case Qt::Key_Home: emit stepped(Step::First); return;
    case Qt::Key_End: emit stepped(Step::Last); return;
    case Qt::Key_Escape: emit rowLeft(Exit::Back); return;
    default:
        // Space, as on any button.
        QAbstractButton::keyPressEvent(event);
    }
}

bool CoinButton::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab come here rather than to the key handler.
    emit rowLeft(next ? Exit::Forward : Exit::Backward);
    return true;
}

void CoinButton::nextCheckState()
{
    // The owner decides what a click selects.
}

void CoinButton::fitToText()
{
    // Right to left the letter stays on its right edge, as a label does.
    const int right = geometry().right();
    resize(sizeHint());
    if (isRightToLeft())
        move(right + 1 - width(), y());
}
