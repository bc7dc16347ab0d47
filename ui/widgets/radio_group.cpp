// SPDX-License-Identifier: MIT
// A captioned group of exclusive choices in one column.

#include "ui/widgets/radio_group.h"

#include <QEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent)
{
    for (const QString& text : items) {
        auto* button = new QRadioButton(text, this);
        items_.addButton(button, static_cast<int>(items_.buttons().size()));
    }
    connect(&items_, &QButtonGroup::idToggled, this, &RadioGroup::passTabStopToChoice);
    passTabStopToChoice();
    arrangeItems();
}

int RadioGroup::count() const
{
    return static_cast<int>(items_.buttons().size());
}

QRadioButton* RadioGroup::item(int index) const
{
    return static_cast<QRadioButton*>(items_.button(index));
}

int RadioGroup::currentIndex() const
{
    return items_.checkedId();
}

void RadioGroup::setCurrentIndex(int index)
{
    if (QAbstractButton* button = items_.button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last checked button.
    if (QAbstractButton* checked = items_.checkedButton()) {
        items_.setExclusive(false);
        checked->setChecked(false);
        items_.setExclusive(true);
    }
}

void RadioGroup::passTabStopToChoice()
{
    // Tab enters the group at its chosen item only; the arrow keys move between the items.
    // Qt itself moves the tab stop only when an item takes the focus, not when a choice is set.
    const bool chosen = currentIndex() >= 0;
    for (QAbstractButton* button : items_.buttons())
        button->setFocusPolicy(!chosen || button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrangeItems();
}

void RadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    // The caption's height, and so the items' share, follows the font and the style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        arrangeItems();
}

QSize RadioGroup::minimumSizeHint() const
{
    QSize size = QGroupBox::minimumSizeHint();
    // What the frame and the items' inset take of the group's width, whatever that width is.
    const int around = width() - itemsArea().width();
    for (int i = 0; i < count(); ++i)
        size.setWidth(std::max(size.width(), item(i)->sizeHint().width() + around));
    return size;
}

QRect RadioGroup::itemsArea() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect area =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const int inset = fontMetrics().averageCharWidth();
    return area.adjusted(inset, 0, -inset, 0);
}

void RadioGroup::arrangeItems()
{
    const int n = count();
    if (n == 0)
        return;
    const QRect area = itemsArea();
    // Edges, not heights, are rounded, so the bands meet without gaps and end at the frame.
    for (int i = 0; i < n; ++i) {
        const int top = area.top() + area.height() * i / n;
        const int bottom = area.top() + area.height() * (i + 1) / n;
        item(i)->setGeometry(area.left(), top, area.width(), bottom - top);
    }
}
