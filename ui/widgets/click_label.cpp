// SPDX-License-Identifier: MIT
// A label that reports clicks.

#include "ui/widgets/click_label.h"

#include "ui/widgets/accessibility.h"

namespace {

// What screen readers are told of a click label. The built-in interface of a
// label offers no action at all, so a reader could not click one.
class AccessibleClickLabel : public AccessibleClickable {
public:
    explicit AccessibleClickLabel(ClickLabel* label)
        : AccessibleClickable(label, label->accessibleRole(), pressAction())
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

protected:
    bool takesClicks() const override
    {
        return !label()->isAccessibleHidden() && AccessibleClickable::takesClicks();
    }

    void click() override { label()->click(); }

private:
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
};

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
    RegisterAccessible("ClickLabel", [](QWidget* widget) {
        return new AccessibleClickLabel(static_cast<ClickLabel*>(widget));
    });
    connect(&clicks_, &LabelClickFilter::clicked, this, &ClickLabel::clicked);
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
