#pragma once

#include <QApplication>

// The one place where an error that escapes an event handler ends up: it is shown in an error
// box captioned with the application title, and the program goes on.
class FlipsyApplication : public QApplication {
    Q_OBJECT

public:
    FlipsyApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    static void showError(const QString& text);
};
