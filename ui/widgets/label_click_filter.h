// SPDX-License-Identifier: MIT
// LabelClickFilter: how a letter or a label counts the mouse's clicks.
#pragma once

#include <QObject>

class QEvent;
class QWidget;

// A press of the left button and its release over the widget make a click. The second press of
// a double click comes as a double click, which makes none, so a double click yields one click
// and a third quick press another. It takes the left button's presses and releases from the
// widget, which then never sees them; the other buttons' reach it as before. The widget owns it.
class LabelClickFilter : public QObject {
    Q_OBJECT

public:
    explicit LabelClickFilter(QWidget* widget);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* widget_;
    bool pressed_ = false;
};
