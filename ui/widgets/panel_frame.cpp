// SPDX-License-Identifier: MIT
// PanelFrame: a frame that holds controls, a panel to screen readers.
#include "ui/widgets/panel_frame.h"

#include "ui/widgets/accessibility.h"

PanelFrame::PanelFrame(QWidget* parent)
    : QFrame(parent)
{
    // Before the panel can be asked for its interface.
    SetAccessibleRoleOfClass("PanelFrame", QAccessible::Pane);
}
