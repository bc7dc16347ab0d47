// SPDX-License-Identifier: MIT
// The main window's controls given the room their texts need, and mirrored right to left.
#pragma once

#include <QStringList>

#include <vector>

class QWidget;

// Texts that a label of the layout shows later on, which it is given room for from the start.
struct LaterTexts {
    const char* label;
    QStringList texts;
};

// Grows the controls of window, a laid-out main window, as far as their texts need (see
// layout::FitToTexts) and the window with them; where every text fits, nothing moves. Right to
// left, every control then takes its mirrored place in its parent.
void FitWindowToTexts(QWidget* window, const std::vector<LaterTexts>& later);
