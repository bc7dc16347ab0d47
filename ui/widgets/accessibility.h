// SPDX-License-Identifier: MIT
// What screen readers are given for the program's own widget classes, from one registry.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include <functional>

class QWidget;

// Makes the interface that screen readers are given for a widget of a registered class.
using AccessibleMaker = std::function<QAccessibleInterface*(QWidget* widget)>;

// From now on every widget of className is given maker's interface. One factory serves every
// class; registering a class again replaces its maker, so that a class's constructor may register
// it, before its first widget can be asked for. Widgets asked for before keep what they were given.
void RegisterAccessible(const char* className, AccessibleMaker maker);

// For classes that Qt reports with a role that readers misread: a frame holding controls passes
// for a window of its own, and a plain widget that is the window for a filler. Qt's own widget
// interface, with role.
void SetAccessibleRoleOfClass(const char* className, QAccessible::Role role);

// A widget's interface with one action of its own in front of Qt's, which clicks the widget; it is
// offered, and taken, only while the widget takes clicks.
class AccessibleClickable : public QAccessibleWidget {
public:
    AccessibleClickable(QWidget* widget, QAccessible::Role role, QString action);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

protected:
    // Shown and enabled, unless a class says more.
    virtual bool takesClicks() const;
    virtual void click() = 0;

private:
    QString action_;
};
