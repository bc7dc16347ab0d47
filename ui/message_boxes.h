// SPDX-License-Identifier: MIT
// The program's two message boxes: the error box over its window, the puzzle's box on the screen.
#pragma once

#include "ui/maximise_refusal.h"
#include "ui/modal_box_tie.h"
#include "ui/window_centring.h"

#include <QMessageBox>

class QShowEvent;
class QString;
class QWidget;

// The program's one way of telling of an error: a modal box with the error's text, captioned with
// the application title, over parent (or the active window).
void ShowErrorBox(QWidget* parent, const QString& text);

// A message box centred on the screen, not on the window that opens it. Its parent stays its
// owner, which desktops that attach or stack a modal box over its window go by.
class ScreenCentredBox : public QMessageBox {
public:
    ScreenCentredBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                     QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    FrameCentring centring_{this};
    MaximiseRefusal maximising_{this};
    ModalBoxTie tie_{this};
};
