// SPDX-License-Identifier: MIT
// PlayMenu: the coin row's context menu, with undo, redo, the hint and the reset, and their keys.

#pragma once

#include "ui/coin_letter_row.h"

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QPoint;

// Opens on a right-click on a coin letter, and from the Menu key or Shift+F10 while a letter has
// the focus. Its keys work only there, so that the pane and the entries keep their own Ctrl+Z.
// What each entry does is the window's: it only asks (the signals).
class PlayMenu : public QObject {
    Q_OBJECT

public:
    PlayMenu(const CoinLetterRow::Letters& letters, QWidget* window);

    // Which entries can apply now; the others are disabled, their keys with them.
    void setAvailable(bool undo, bool redo, bool hint);

protected:
    // A letter's context menu event: the right button or the Menu key.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void undoAsked();
    void redoAsked();
    void hintAsked();
    void resetAsked();

private:
    QAction* addEntry(const QString& text, const QList<QKeySequence>& keys,
                      void (PlayMenu::*asked)());
    void popUp(QWidget* letter, const QPoint& at, bool fromKeys);

    QWidget* window_;
    QList<QAction*> entries_;
    QMenu* menu_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* hint_ = nullptr;
};
