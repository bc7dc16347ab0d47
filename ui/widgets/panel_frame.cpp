// SPDX-License-Identifier: MIT
// PanelFrame and the accessible interface that makes it a panel.
#include "ui/widgets/panel_frame.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* AccessiblePanelFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("PanelFrame") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    return nullptr;
}

}  // namespace

PanelFrame::PanelFrame(QWidget* parent)
    : QFrame(parent)
{
    // Before the first panel can be asked for its interface.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessiblePanelFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}
