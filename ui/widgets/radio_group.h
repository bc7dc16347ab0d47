// SPDX-License-Identifier: MIT
// A captioned group of exclusive choices in one column.

#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

class QRadioButton;

// A captioned group of exclusive choices in one column. The items share the height below the
// caption equally and take the group's background, whatever the group's parent paints.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

    int count() const;

    // Wide enough for the caption and for every item whole.
    QSize minimumSizeHint() const override;
    QRadioButton* item(int index) const;

    // -1 while no item is chosen.
    int currentIndex() const;
    // An index outside the items clears the choice.
    void setCurrentIndex(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Below the caption, inside the frame, less the items' inset from its sides.
    QRect itemsArea() const;
    void arrangeItems();
    void passTabStopToChoice();

    QButtonGroup items_;
};
