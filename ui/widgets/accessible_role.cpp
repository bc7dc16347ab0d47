// SPDX-License-Identifier: MIT
// The role screen readers are told of for every widget of a class, with Qt's own interface else.
#include "ui/widgets/accessible_role.h"

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

// A handful of classes at most, so a list is all the lookup needs.
std::vector<std::pair<QString, QAccessible::Role>>& Roles()
{
    static std::vector<std::pair<QString, QAccessible::Role>> roles;
    return roles;
}

QAccessibleInterface* AccessibleWidgetFor(const QString& className, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    for (const auto& [name, role] : Roles()) {
        if (name == className)
            return new QAccessibleWidget(static_cast<QWidget*>(object), role);
    }
    return nullptr;
}

}  // namespace

void SetAccessibleRoleOfClass(const char* className, QAccessible::Role role)
{
    if (Roles().empty())
        QAccessible::installFactory(AccessibleWidgetFor);
    const QString name = QString::fromLatin1(className);
    for (auto& [known, knownRole] : Roles()) {
        if (known == name) {
            knownRole = role;
            return;
        }
    }
    Roles().emplace_back(name, role);
}
