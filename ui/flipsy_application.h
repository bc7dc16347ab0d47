// SPDX-License-Identifier: MIT
// The application object, with the program's icon and last error box.

#pragma once

#include "ui/translations.h"

#include <QApplication>

// The application object, with the program's icon and desktop file name. An error that escapes an
// event handler after all ends up in its notify(): it is shown in the error box, and the program
// goes on.
class FlipsyApplication : public QApplication {
    Q_OBJECT

public:
    FlipsyApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // How Qt is to scale the window for the screen and hint its text. Qt reads both when the
    // application object is created and the first font is opened: the constructor sets them
    // first, and whatever runs the window under an application object of its own calls this
    // before creating that.
    static void prepare();

    // The light look that the layout's colours are chosen for, whatever the desktop's colour
    // scheme and style: Qt's Fusion style with its own palette, for every window of the program.
    // The constructor applies it; whatever runs the window under an application object of its own
    // calls it once that object exists.
    static void useLightLook();

private:
    // In the desktop's language from the first text on, start-up's failures included.
    Translations translations_;
};
