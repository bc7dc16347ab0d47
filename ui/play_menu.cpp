// SPDX-License-Identifier: MIT
// PlayMenu: the coin row's context menu, with undo, redo, the hint and the reset, and their keys.

#include "ui/play_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPoint>

PlayMenu::PlayMenu(const CoinLetterRow::Letters& letters, QWidget* window)
    : QObject(window),
      letters_(letters),
      window_(window)
{
    QList<QKeySequence> redoKeys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
#ifdef Q_OS_WIN
    redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
#endif
    undo_ = addEntry(tr("Undo move"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &PlayMenu::undoAsked);
    redo_ = addEntry(tr("Redo move"), redoKeys, &PlayMenu::redoAsked);
    hint_ = addEntry(tr("Hint"), {QKeySequence(Qt::CTRL | Qt::Key_H)}, &PlayMenu::hintAsked);
    addEntry(tr("Reset coins"), {}, &PlayMenu::resetAsked);

    // The Menu key and the right button come as the letter's context menu event; Shift+F10, the
    // other key for it, only where the platform makes it one.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WidgetShortcut);
    connect(menuKey, &QAction::triggered, this, [this] {
        QWidget* focus = window_->focusWidget();
        if (focus != nullptr)
            popUp(focus, focus->rect().bottomLeft());
    });
    for (CoinButton* letter : letters_) {
        letter->addActions(entries_);
        letter->addAction(menuKey);
        letter->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(letter, &QWidget::customContextMenuRequested, this,
                [this, letter](const QPoint& at) { popUp(letter, at); });
    }
}

void PlayMenu::setAvailable(bool undo, bool redo, bool hint)
{
    undo_->setEnabled(undo);
    redo_->setEnabled(redo);
    hint_->setEnabled(hint);
}

QAction* PlayMenu::addEntry(const QString& text, const QList<QKeySequence>& keys,
                            void (PlayMenu::*asked)())
{
    auto* action = new QAction(text, this);
    entries_ << action;
    action->setShortcuts(keys);
    // Only while a coin letter has the focus: the letters are the widgets it is added to.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, asked);
    return action;
}

void PlayMenu::popUp(QWidget* letter, const QPoint& at)
{
    // Made at its first showing: a popup is a window of its own, which the window's layout
    // does not hold.
    if (menu_ == nullptr) {
        menu_ = new QMenu(window_);
        menu_->addActions(entries_);
    }
    // Where the platform sends the key as a context menu event too, one menu opens.
    if (menu_->isVisible())
        return;
    menu_->popup(letter->mapToGlobal(at));
}
