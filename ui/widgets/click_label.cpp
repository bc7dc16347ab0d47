// SPDX-License-Identifier: MIT
// A label that reports clicks.

#include "ui/widgets/click_label.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QMetaObject>
#include <QPalette>

namespace {

// What screen readers are told of a click label. The built-in interface of a
// label offers no action at all, so a reader could not click one.
class AccessibleClickLabel : public QAccessibleWidget {
public:
    explicit AccessibleClickLabel(ClickLabel* label)
        : QAccessibleWidget(label, label->accessibleRole())
    {
    }

    QAccessible::Role role() const override { return label()->accessibleRole(); }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = label()->text();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (label()->isAccessibleHidden())
            state.invisible = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (takesClicks())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // A click may open a modal box. Run inside the reader's call, it would
        // hold that call until the box is closed, so it runs once the call is
        // answered.
        if (takesClicks())
            QMetaObject::invokeMethod(label(), &ClickLabel::click, Qt::QueuedConnection);
    }

private:
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }

    bool takesClicks() const
    {
        return !label()->isAccessibleHidden() && label()->isVisible() && label()->isEnabled();
    }
};

QAccessibleInterface* AccessibleClickLabelFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("ClickLabel") && object->isWidgetType())
        return new AccessibleClickLabel(static_cast<ClickLabel*>(object));
    return nullptr;
}

}  // namespace

ClickLabel::ClickLabel(QWidget* parent)
    : QLabel(parent)
{
    init();
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    init();
}

void ClickLabel::init()
{
    // Before the first label can be asked for its interface.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessibleClickLabelFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    connect(&clicks_, &LabelClicks::clicked, this, &ClickLabel::clicked);
}

void ClickLabel::click()
{
    if (isVisible() && isEnabled())
        emit clicked();
}

void ClickLabel::setAccessibleRole(QAccessible::Role role)
{
    accessibleRole_ = role;
}

QAccessible::Role ClickLabel::accessibleRole() const
{
    return accessibleRole_;
}

void ClickLabel::setAccessibleHidden(bool on)
{
    accessibleHidden_ = on;
}

bool ClickLabel::isAccessibleHidden() const
{
    return accessibleHidden_;
}
