#include "ui/flipsy_application.h"

#include <QMessageBox>

#include <exception>

FlipsyApplication::FlipsyApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool FlipsyApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showError(tr("Unknown error"));
    }
    return false;
}

void FlipsyApplication::showError(const QString& text)
{
    QMessageBox::critical(activeWindow(), applicationDisplayName(), text);
}
