// SPDX-License-Identifier: MIT
// The builders of the main window's layout, one for each kind of control.

#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class ClickLabel;
class QFont;
class QFrame;
class QGroupBox;
class QLabel;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class RadioGroup;
class SpinEntry;
struct DesignRect;

// Arial, fully hinted: text takes whole-pixel advances, the widths the layout was measured with
// (see UseClassicTrueTypeHinting for the hinting itself).
QFont ArialFont(int points, bool bold, bool italic = false, bool underline = false);

// Each makes one control on parent, named and placed as the layout has it; the caller gives the
// texts, translated. The window runs them in stacking order.
ClickLabel* createCreditLine(QWidget* window, const QString& text, const QString& accessibleName);
QFrame* createPanel(QWidget* window, const QString& description);
// A label that fits itself to its text. Its top-left corner is laid out, and its height where
// the layout's font sets a line higher than this one does: the goal line's.
QLabel* createLabel(QWidget* panel, const char* name, const QString& text, const QFont& font,
                    const DesignRect& rect);
ClickLabel* createTemplateLetter(QWidget* panel, const QString& accessibleName);
QPlainTextEdit* createPane(QWidget* panel, const QString& text, const QString& accessibleName);
SpinEntry* createEntry(QWidget* panel, const char* name, int32_t minimum, int32_t maximum,
                       int32_t value, const DesignRect& rect);
QPushButton* createButton(QWidget* parent, const char* name, const QString& text,
                          const DesignRect& rect);
// Its style is styleOwner's, which is to outlive the frame and whatever else draws with it.
QGroupBox* createSearchFrame(QWidget* panel, const QString& title, QObject* styleOwner);
RadioGroup* createSolutionChoice(QGroupBox* frame, const QString& title, const QStringList& items);
