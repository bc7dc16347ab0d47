// SPDX-License-Identifier: MIT
// What Qt alone takes to show the main window's content: a plain widget with the same sixteen
// controls, texts and fonts and the ten coin letters, from Qt's own classes only, with no primes
// table, no big-integer unit and none of the program's code. launch_to_map measures the program
// against it.

#include "ui/window_texts.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Takes the size in points, so the pixel size of the text follows the screen's dpi while the fixed
// pixel geometry below does not.
QFont Arial(int points, bool bold, bool italic = false, bool underline = false)
{
    QFont font(QStringLiteral("Arial"), points, bold ? QFont::Bold : QFont::Normal, italic);
    font.setUnderline(underline);
    return font;
}

// The parent owns the label and deletes it. The font is set before adjustSize, because the size is
// taken from the text in the font held at that moment.
QLabel* Label(const char* text, QWidget* parent, int left, int top, const QFont& font)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setFont(font);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QSpinBox* Entry(int minimum, int maximum, int value, QWidget* parent, int top)
{
    auto* entry = new QSpinBox(parent);
    // The range comes first: QSpinBox clamps a value to the range in force when it is set.
    entry->setRange(minimum, maximum);
    entry->setValue(value);
    entry->setGeometry(512, top, 57, 29);
    return entry;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Qt needs the application object before any widget. Declared first, it also outlives the
    // window, which deletes its children as it goes out of scope.
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Flipsy V2.0"));
    // Set before the children are made: labels below read window.font(), and controls given no
    // font of their own inherit it.
    window.setFont(Arial(10, false));
    window.setFixedSize(888, 643);

    auto* credit =
        new QLabel(QString::fromUtf8(kCreditText).arg(QLatin1String(kCreditHost)), &window);
    credit->setFont(Arial(10, true, false, true));
    credit->setAlignment(Qt::AlignCenter);
    // The strip starts where the panel ends: 620 + 23 fills the window's fixed height of 643.
    credit->setGeometry(0, 620, 888, 23);

    auto* panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, 0, 888, 620);
    Label("Number of coins(3 to 10)", panel, 512, 64, window.font());
    Label("Number to reverse for each turn (2 to # of coins)", panel, 512, 136, window.font());
    Label("H", panel, 504, 328, Arial(14, true));
    Label("Click letters to select coins to flip", panel, 504, 256, Arial(10, true));
    Label("Flip will occur when 5 have been selected  ", panel, 504, 276, Arial(10, true));
    Label("Reclick a selected letter to unselect it.  ", panel, 504, 296, Arial(10, true));
    Label("Change all Heads to Tails", panel, 504, 216, Arial(12, true, true, true));

    auto* memo = new QPlainTextEdit(QString::fromUtf8(kHelpText), panel);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setGeometry(24, 54, 449, 387);

    Entry(3, 10, 7, panel, 88);
    // The upper limit of 7 equals the coin count set above; no signal links the two entries, so a
    // change to one needs the other edited too.
    Entry(2, 7, 5, panel, 160);
    (new QPushButton(QStringLiteral("Reset coins"), panel))->setGeometry(500, 371, 117, 29);

    auto* frame = new QGroupBox(QStringLiteral("Program search"), panel);
    // Geometry is relative to the parent, so the inner group at (72, 24) lands at (584, 448) on
    // the panel. Only the radio buttons are placed by a layout.
    frame->setGeometry(512, 424, 345, 185);
    auto* group = new QGroupBox(QStringLiteral("Solutions to show"), frame);
    group->setGeometry(72, 24, 193, 105);
    auto* items = new QVBoxLayout(group);
    for (const char* item : {"Shortest  solution", "First 10 solutions", "First 100 solutions"})
        items->addWidget(new QRadioButton(QString::fromUtf8(item), group));
    (new QPushButton(QStringLiteral("Search for solutions"), frame))->setGeometry(68, 140, 205, 29);

    // All ten letters are built, 24 pixels apart from x = 504 to 720, but only the first seven
    // show, matching the coin entry's 7. The explicit hide keeps the last three hidden when the
    // window is shown.
    for (int slot = 0; slot < 10; ++slot) {
        QLabel* letter = Label("H", panel, 504 + slot * 24, 328, Arial(14, true));
        letter->setAutoFillBackground(true);
        letter->setVisible(slot < 7);
    }

    // Shown last, so the children appear along with it; a child added to a visible parent would
    // need its own show.
    window.show();
    return application.exec();
}
