// SPDX-License-Identifier: MIT
// CoinButton: one letter of the coin row, a checkable button that paints only its letter.
#pragma once

#include "ui/widgets/label_click_filter.h"

#include <QAbstractButton>
#include <QString>

// A letter that is a button to the keyboard and to screen readers and a plain letter to the eye.
// The mouse counts as on a label: the second press of a double click is a double click only, so a
// double click yields one click, not two. It fits itself to its letter and font, keeping its
// top-left corner.
//
// It takes the focus only when given it, never from the mouse or the Tab key. With the focus,
// Space and Return click it; Left, Right, Home and End ask to move the focus along the row
// (stepped); Tab, Shift+Tab and Escape ask to leave the row (rowLeft). The row it stands in
// answers both.
//
// Checkable for screen readers, which speak its checked state; a click does not toggle it, the
// owner sets it.
class CoinButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Exit { Forward, Backward, Back };
    Q_ENUM(Exit)
    enum class Step { Previous, Next, First, Last };
    Q_ENUM(Step)

    explicit CoinButton(const QString& face, QWidget* parent = nullptr);

    // The letter it shows, "H" or "T".
    void setFace(const QString& face);
    QString face() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void rowLeft(CoinButton::Exit how);
    void stepped(CoinButton::Step to);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void nextCheckState() override;

private:
    void fitToText();

    // Not the button's text, which Qt would announce to screen readers on every change as a new
    // name; the owner names the coin.
    QString face_;
    LabelClickFilter clicks_{this};
};
