#pragma once

#include <QApplication>

// The one place where an error that escapes an event handler ends up: it is shown in an error
// box captioned with the application title, and the program goes on.
class FlipsyApplication : public QApplication {
    Q_OBJECT

public:
    FlipsyApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // How Qt is to scale the window for the screen. Qt reads it when the application object is
    // created: the constructor sets it first, and whatever runs the window under an application
    // object of its own calls this before creating that.
    static void prepareScaling();

private:
    static void showError(const QString& text);
};
