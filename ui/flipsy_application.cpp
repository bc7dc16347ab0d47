#include "ui/flipsy_application.h"

#include <QMessageBox>

#include <exception>

namespace {

// Runs before the base class is built, which is where Qt reads the scaling settings.
int& Prepared(int& argc)
{
    FlipsyApplication::prepareScaling();
    return argc;
}

}  // namespace

FlipsyApplication::FlipsyApplication(int& argc, char** argv)
    : QApplication(Prepared(argc), argv)
{
}

void FlipsyApplication::prepareScaling()
{
    // Qt scales by whole factors only (1 up to 191 dpi, 2 from 192), and the window lays itself
    // out at the density that is left, in device pixels. With Qt's own fractional factor (1.25
    // at 120 dpi) every edge would be rounded twice, once by the window and once by Qt, and the
    // coin row would step unevenly.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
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
