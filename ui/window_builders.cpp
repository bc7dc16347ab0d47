// SPDX-License-Identifier: MIT
// The builders of the main window's layout, one for each kind of control.

#include "ui/window_builders.h"

#include "ui/widgets/click_label.h"
#include "ui/widgets/panel_frame.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/spin_entry.h"
#include "ui/widgets/text_color.h"
#include "ui/widgets/untinted_frame_style.h"
#include "ui/window_layout.h"
#include "ui/window_scaling.h"

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

QFont ArialFont(int points, bool bold, bool italic, bool underline)
{
    QFont font(QStringLiteral("Arial"), points, bold ? QFont::Bold : QFont::Normal, italic);
    font.setUnderline(underline);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

ClickLabel* createCreditLine(QWidget* window, const QString& text, const QString& accessibleName)
{
    auto* line = new ClickLabel(text, window);
    line->setObjectName(QStringLiteral("StaticText1"));
    line->setFont(ArialFont(10, true, false, true));
    SetTextColor(line, Qt::blue);
    line->setAlignment(Qt::AlignCenter);
    line->setCursor(Qt::PointingHandCursor);
    line->setAccessibleRole(QAccessible::Link);
    // The name says what following the link does; the description is the line itself.
    line->setAccessibleName(accessibleName);
    line->setAccessibleDescription(line->text());
    Place(line, layout::kStaticText1);
    return line;
}

QFrame* createPanel(QWidget* window, const QString& description)
{
    auto* panel = new PanelFrame(window);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAccessibleDescription(description);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    Place(panel, layout::kPanel1);
    return panel;
}

QLabel* createLabel(QWidget* panel, const char* name, const QString& text, const QFont& font,
                    const DesignRect& rect)
{
    auto* label = new QLabel(text, panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    const QRect scaled = ScaledRect(LayoutScale(label), {rect.left, rect.top, 0, rect.height});
    label->move(scaled.topLeft());
    label->setMinimumHeight(scaled.height());
    FitToText(label);
    return label;
}

ClickLabel* createTemplateLetter(QWidget* panel, const QString& accessibleName)
{
    auto* letter = new ClickLabel(QStringLiteral("H"), panel);
    letter->setObjectName(QStringLiteral("Proto"));
    letter->setFont(ArialFont(14, true));
    // The coin row is spaced by the template's width, so it keeps the layout's size rather than
    // the one that this font gives its letter.
    Place(letter, layout::kProto);
    // It lies under coin 1; screen readers would otherwise find one more "H" there.
    letter->setAccessibleName(accessibleName);
    letter->setAccessibleHidden(true);
    return letter;
}

QPlainTextEdit* createPane(QWidget* panel, const QString& text, const QString& accessibleName)
{
    auto* pane = new QPlainTextEdit(panel);
    pane->setObjectName(QStringLiteral("Memo1"));
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab belongs to the window's focus cycle, not to the text.
    pane->setTabChangesFocus(true);
    QPalette palette = pane->palette();
    palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xDD));
    pane->setPalette(palette);
    pane->setPlainText(text);
    pane->setAccessibleName(accessibleName);
    Place(pane, layout::kMemo1);
    return pane;
}

SpinEntry* createEntry(QWidget* panel, const char* name, int32_t minimum, int32_t maximum,
                       int32_t value, const DesignRect& rect)
{
    auto* entry = new SpinEntry(panel);
    entry->setObjectName(QString::fromLatin1(name));
    entry->setRange(minimum, maximum);
    entry->setValue(value);
    Place(entry, rect);
    return entry;
}

QPushButton* createButton(QWidget* parent, const char* name, const QString& text,
                          const DesignRect& rect)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    Place(button, rect);
    return button;
}

QGroupBox* createSearchFrame(QWidget* panel, const QString& title, QObject* styleOwner)
{
    auto* frame = new QGroupBox(title, panel);
    frame->setObjectName(QStringLiteral("GroupBox1"));
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor(0xE7, 0xFA, 0xEC));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    auto* style = new UntintedFrameStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(styleOwner);
    frame->setStyle(style);
    Place(frame, layout::kGroupBox1);
    return frame;
}

RadioGroup* createSolutionChoice(QGroupBox* frame, const QString& title, const QStringList& items)
{
    // Not filled: it shows the frame's background through, and is drawn in the frame's style.
    auto* choice = new RadioGroup(title, items, frame);
    choice->setObjectName(QStringLiteral("NbrSolutionsGrp"));
    choice->setStyle(frame->style());
    choice->setCurrentIndex(0);
    // Left unnamed, Qt would name it after the frame around it, "Program search".
    choice->setAccessibleName(choice->title());
    Place(choice, layout::kNbrSolutionsGrp);
    return choice;
}
