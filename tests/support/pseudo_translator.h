// SPDX-License-Identifier: MIT
// PseudoTranslator: a language of the tests' own, every text longer and accented.

#pragma once

#include <QTranslator>

namespace support {

// Turns every source text into one about 40 % longer, its letters accented, between brackets:
// "Number of coins(3 to 10)" reads "[Ñúmbéř óf čóíñš(3 ťó 10) ~~~~~~~]". Placeholders (%1, %n,
// %L1) and line breaks stay as they are, so the texts format and break as the sources do; a
// text that never went through a translation shows without brackets.
class PseudoTranslator : public QTranslator {
    Q_OBJECT

public:
    // growth: how much longer each text grows, 0.4 for 40 %.
    explicit PseudoTranslator(double growth = 0.4, QObject* parent = nullptr);

    QString pseudo(const QString& source) const;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    double growth_;
};

}  // namespace support
