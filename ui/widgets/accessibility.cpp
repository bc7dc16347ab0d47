// SPDX-License-Identifier: MIT
// What screen readers are given for the program's own widget classes, from one registry.
#include "ui/widgets/accessibility.h"

#include <QMetaObject>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

struct Registered {
    QString className;
    AccessibleMaker maker;
};

// A handful of classes at most, so a list is all the lookup needs.
std::vector<Registered>& Registry()
{
    static std::vector<Registered> registry;
    return registry;
}

QAccessibleInterface* RegisteredInterface(const QString& className, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    for (const Registered& entry : Registry()) {
        if (entry.className == className)
            return entry.maker(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

void RegisterAccessible(const char* className, AccessibleMaker maker)
{
    if (Registry().empty())
        QAccessible::installFactory(RegisteredInterface);
    const QString name = QString::fromLatin1(className);
    for (Registered& entry : Registry()) {
        if (entry.className == name) {
            entry.maker = std::move(maker);
            return;
        }
    }
    Registry().push_back({name, std::move(maker)});
}

void SetAccessibleRoleOfClass(const char* className, QAccessible::Role role)
{
    RegisterAccessible(className,
                       [role](QWidget* widget) { return new QAccessibleWidget(widget, role); });
}

AccessibleClickable::AccessibleClickable(QWidget* widget, QAccessible::Role role, QString action)
    : QAccessibleWidget(widget, role),
      action_(std::move(action))
{
}

QStringList AccessibleClickable::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (takesClicks())
        names.prepend(action_);
    return names;
}

void AccessibleClickable::doAction(const QString& actionName)
{
    if (actionName != action_) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // A click may open a modal box. Run inside the reader's call, it would hold that call until
    // the box is closed, so it runs once the call is answered; with the widget, the interface and
    // the queued click go too.
    if (takesClicks())
        QMetaObject::invokeMethod(
            widget(), [this] { click(); }, Qt::QueuedConnection);
}

bool AccessibleClickable::takesClicks() const
{
    return widget()->isVisible() && widget()->isEnabled();
}
