// SPDX-License-Identifier: MIT
// The program's two message boxes: the error box over its window, the puzzle's box on the screen.
#include "ui/message_boxes.h"

#include <QGuiApplication>
#include <QShowEvent>
#include <QString>

void ShowErrorBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    // A box of fixed size, whose title bar may still offer maximising.
    const MaximiseRefusal maximising(&box);
    const ModalBoxTie tie(&box);
    box.exec();
}

ScreenCentredBox::ScreenCentredBox(QMessageBox::Icon icon, const QString& title,
                                   const QString& text, QWidget* parent)
    : QMessageBox(icon, title, text, QMessageBox::Ok, parent)
{
}

void ScreenCentredBox::showEvent(QShowEvent* event)
{
    // The box takes its size from its text here, and is placed over its parent.
    QMessageBox::showEvent(event);
    if (!event->spontaneous())
        centring_.centre(centring_.frame());
}
