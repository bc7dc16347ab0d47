// SPDX-License-Identifier: MIT
// PanelFrame: a frame that holds controls, a panel to screen readers.
#pragma once

#include <QFrame>

// Qt reports a plain frame to screen readers with a role that they take for a window of its own;
// they then wait for it to become active and ignore the controls inside. This one is a panel.
class PanelFrame : public QFrame {
    Q_OBJECT

public:
    explicit PanelFrame(QWidget* parent = nullptr);
};
