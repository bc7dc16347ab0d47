// SPDX-License-Identifier: MIT
// A numeric entry that reads any text and bounds on leaving.

#pragma once

#include <QAbstractSpinBox>
#include <QString>

#include <cstdint>

// Reads the whole text as a decimal 32-bit integer with an optional sign;
// any other text (empty, a lone sign, a fraction, out of range) reads as minimum.
int32_t ReadEntryValue(const QString& text, int32_t minimum);

// A numeric entry whose text may hold anything the user pastes; its reading
// is not bounded by the range. Only steps and leaving the entry for another
// control apply the bounds, and equal bounds mean no bounds at all.
class SpinEntry : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit SpinEntry(QWidget* parent = nullptr);

    int32_t value() const;
    void setValue(int32_t value);

    int32_t minimum() const;
    void setMinimum(int32_t minimum);
    int32_t maximum() const;
    void setMaximum(int32_t maximum);
    void setRange(int32_t minimum, int32_t maximum);

    // Bounds the reading as leaving the entry does: a reading out of range is rewritten to the
    // nearer bound, with its change. Text that reads in range stays as typed.
    void applyBounds();

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    QSize sizeHint() const override;
    bool event(QEvent* event) override;

signals:
    // After every change of the text: each key, a paste, a step and the rewrite on leaving.
    void textChanged(const QString& text);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int32_t bounded(int32_t value) const;
    bool isEntryText(const QString& text) const;

    int32_t minimum_ = 0;
    int32_t maximum_ = 0;
};
