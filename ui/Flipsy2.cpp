#include "maths/bigint/bigint_unit.h"
#include "maths/numtheory/numtheory_unit.h"
#include "ui/U_Flipsy2.h"
#include "ui/flipsy_application.h"
#include "ui/flipsy_config.h"

#include <QIcon>

int main(int /*argc*/, char* argv[])
{
    // The program takes no command line, Qt's own options included: only the program's name goes
    // on, as the application title comes from it.
    char fallbackName[] = "flipsy2";
    char* arguments[] = {argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    int argumentCount = 1;

    // Declaration order is start-up order; leaving main destroys them in reverse.
    FlipsyApplication application(argumentCount, arguments);
    application.setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    // Ties the window to the installed menu entry on desktops that match them by name.
    QGuiApplication::setDesktopFileName(QStringLiteral(FLIPSY_APP_ID));
    bigint::BigIntegerUnit bigIntegerUnit;
    numtheory::NumberTheoryUnit numberTheoryUnit;
    TForm1 window;
    Form1 = &window;
    window.show();
    application.exec();
    Form1 = nullptr;
    return 0;
}
