// SPDX-License-Identifier: MIT
// PlayMenu: the coin row's context menu, with undo, redo, the hint and the reset, and their keys.

#include "ui/play_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPoint>

#include <algorithm>

PlayMenu::PlayMenu(const CoinLetterRow::Letters& letters, QWidget* window)
    : QObject(window),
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
    // other key for it, comes so only on some platforms, so it is a key of its own here.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WidgetShortcut);
    connect(menuKey, &QAction::triggered, this, [this] {
        QWidget* focus = window_->focusWidget();
        if (focus != nullptr)
            popUp(focus, QPoint(), true);
    });
    for (CoinButton* letter : letters) {
        letter->addActions(entries_);
        letter->addAction(menuKey);
        letter->installEventFilter(this);
    }
}

bool PlayMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    const auto* request = static_cast<QContextMenuEvent*>(event);
    popUp(static_cast<QWidget*>(watched), request->pos(),
          request->reason() == QContextMenuEvent::Keyboard);
    return true;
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

void PlayMenu::popUp(QWidget* letter, const QPoint& at, bool fromKeys)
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
    // From the keys, below the letter, which it would otherwise cover.
    menu_->popup(letter->mapToGlobal(fromKeys ? letter->rect().bottomLeft() : at));
    // From the keys, on its first entry that applies, as menus opened by keys are: a screen
    // reader then reads the menu and that entry at once.
    if (fromKeys) {
        const auto first = std::find_if(entries_.cbegin(), entries_.cend(),
                                        [](const QAction* entry) { return entry->isEnabled(); });
        if (first != entries_.cend())
            menu_->setActiveAction(*first);
    }
}
