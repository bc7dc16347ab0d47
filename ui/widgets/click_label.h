// SPDX-License-Identifier: MIT
// A label that reports clicks.

#pragma once

#include "ui/widgets/label_click_filter.h"

#include <QAccessible>
#include <QLabel>
#include <QString>

// A label that reports a click when the left button is pressed and released
// over it. The second press of a double click counts as a double click only,
// so a double click yields one click, not two.
//
// Screen readers find it as a button by default, or as whatever role it is
// given, with a press action that clicks it. One that only stands behind
// another label can be kept from them altogether.
class ClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget* parent = nullptr);
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

    // Reports a click, as the mouse does. A hidden or disabled label takes none.
    void click();

    void setAccessibleRole(QAccessible::Role role);
    QAccessible::Role accessibleRole() const;

    void setAccessibleHidden(bool on);
    bool isAccessibleHidden() const;

signals:
    void clicked();

private:
    void init();

    LabelClickFilter clicks_{this};
    QAccessible::Role accessibleRole_ = QAccessible::Button;
    bool accessibleHidden_ = false;
};
