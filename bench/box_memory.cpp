// SPDX-License-Identifier: MIT
// Resident memory of the whole program as congratulations boxes open and close: the one-move game
// of 3 coins played again and again, each box shown and painted, then answered.
//   box_memory [BOXES [STEP]]   prints the resident megabytes after every STEP boxes

#include "ui/flipsy_application.h"
#include "ui/program.h"
#include "ui/widgets/coin_button.h"
#include "ui/widgets/spin_entry.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

double ResidentMegabytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int boxes = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int step = argc > 2 ? std::atoi(argv[2]) : 100;
    FlipsyApplication application(argc, argv);
    Program program;
    TForm1& window = program.window();
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    window.findChild<SpinEntry*>("NbrCoinsEdt")->setValue(3);
    window.findChild<SpinEntry*>("NbrReverseEdt")->setValue(3);

    // Answers each box once it has been shown and painted.
    QTimer answer;
    answer.setInterval(1);
    int ticks = 0;
    QObject::connect(&answer, &QTimer::timeout, [&ticks] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || ++ticks < 3)
            return;
        ticks = 0;
        box->button(QMessageBox::Ok)->click();
    });
    answer.start();

    std::printf("boxes  resident MB\n%5d  %6.1f\n", 0, ResidentMegabytes());
    for (int box = 1; box <= boxes; ++box) {
        window.findChild<QPushButton*>("ResetBtn")->click();
        for (int slot = 0; slot < 3; ++slot)
            window.findChild<CoinButton*>(QStringLiteral("Coin%1").arg(slot + 1))->click();
        if (box % step == 0)
            std::printf("%5d  %6.1f\n", box, ResidentMegabytes());
    }
    return 0;
}
