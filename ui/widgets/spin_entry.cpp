// SPDX-License-Identifier: MIT
// A numeric entry that reads any text and bounds on leaving.

#include "ui/widgets/spin_entry.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <initializer_list>

namespace {

bool IsDigitOrSign(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
}

// The same test QLineEdit applies before it inserts a key's text, so that
// every key that would insert something passes through our filter.
bool InsertsText(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    if (c.category() == QChar::Other_Format)
        return true;
    if (event.modifiers() == Qt::ControlModifier ||
        event.modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse || c.isHighSurrogate();
}

}  // namespace

int32_t ReadEntryValue(const QString& text, int32_t minimum)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return minimum;

    // One past the largest magnitude, so that the int32 minimum still fits.
    constexpr int64_t kLimit = int64_t(1) << 31;
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return minimum;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > kLimit)
            return minimum;
    }
    if (!negative && magnitude == kLimit)
        return minimum;
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

SpinEntry::SpinEntry(QWidget* parent)
    : QAbstractSpinBox(parent)
{
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEntry::textChanged);
}

int32_t SpinEntry::value() const
{
    return ReadEntryValue(lineEdit()->text(), minimum_);
}

void SpinEntry::setValue(int32_t value)
{
    // QLineEdit::setText would move the cursor even when the text stays the same.
    const QString text = QString::number(value);
    if (text != lineEdit()->text())
        lineEdit()->setText(text);
}

int32_t SpinEntry::minimum() const
{
    return minimum_;
}

void SpinEntry::setMinimum(int32_t minimum)
{
    minimum_ = minimum;
    updateGeometry();
}

int32_t SpinEntry::maximum() const
{
    return maximum_;
}

void SpinEntry::setMaximum(int32_t maximum)
{
    maximum_ = maximum;
    updateGeometry();
}

void SpinEntry::setRange(int32_t minimum, int32_t maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    updateGeometry();
}

void SpinEntry::stepBy(int steps)
{
    // The wheel asks for zero steps between notches; that must not bound the text.
    if (steps == 0)
        return;
    // Counts wrap on 32-bit overflow before they are bounded, like all the puzzle's arithmetic.
    const auto sum =
        static_cast<int32_t>(static_cast<uint32_t>(value()) + static_cast<uint32_t>(steps));
    setValue(bounded(sum));
    selectAll();
}

QValidator::State SpinEntry::validate(QString&, int&) const
{
    // Any text may stand, a paste included; the reading decides what it means.
    return QValidator::Acceptable;
}

QSize SpinEntry::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    int width = 0;
    for (int32_t bound : {minimum_, maximum_})
        width = std::max(width, metrics.horizontalAdvance(QString::number(bound) + u' '));
    width += 2;  // room for the blinking cursor

    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize contents(width, lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, contents, this);
}

QAbstractSpinBox::StepEnabled SpinEntry::stepEnabled() const
{
    // Both directions stay enabled at a bound: the step then writes the bound
    // again, which changes nothing, except that a spelling such as "010" becomes "10".
    if (isReadOnly())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

void SpinEntry::keyPressEvent(QKeyEvent* event)
{
    // The base class would take Enter as the end of editing.
    const bool isEnter = event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return;
    if (isEnter || (InsertsText(*event) && !isEntryText(event->text()))) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

bool SpinEntry::event(QEvent* event)
{
    // Text composed by an input method is typing too. The base class hands
    // such events straight to its line edit, so they are caught here.
    if (event->type() == QEvent::InputMethod) {
        auto* inputEvent = static_cast<QInputMethodEvent*>(event);
        const QString commit = inputEvent->commitString();
        if (!commit.isEmpty() && !isEntryText(commit)) {
            QApplication::beep();
            QInputMethodEvent preeditOnly(inputEvent->preeditString(), inputEvent->attributes());
            QAbstractSpinBox::event(&preeditOnly);
            event->accept();
            return true;
        }
    }
    return QAbstractSpinBox::event(event);
}

void SpinEntry::focusOutEvent(QFocusEvent* event)
{
    // Another window taking over, or a context menu opening, is not a move to another control.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        applyBounds();
    QAbstractSpinBox::focusOutEvent(event);
}

void SpinEntry::applyBounds()
{
    const int32_t reading = value();
    const int32_t inRange = bounded(reading);
    if (inRange != reading)
        setValue(inRange);
}

int32_t SpinEntry::bounded(int32_t value) const
{
    if (minimum_ == maximum_)
        return value;
    if (value < minimum_)
        return minimum_;
    if (value > maximum_)
        return maximum_;
    return value;
}

bool SpinEntry::isEntryText(const QString& text) const
{
    QString rest = text;
    rest.remove(locale().decimalPoint());
    return std::all_of(rest.cbegin(), rest.cend(), IsDigitOrSign);
}
