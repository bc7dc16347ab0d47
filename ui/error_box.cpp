/*
 * Shows error text in Qt's stock critical box.
 */
#include "ui/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

void ShowErrorBox(QWidget* parent, const QString& text)
{
    // Blocks in a nested event loop until dismissed.
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), text);
}
