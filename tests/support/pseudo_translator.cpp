// SPDX-License-Identifier: MIT
// PseudoTranslator: a language of the tests' own, every text longer and accented.

#include "tests/support/pseudo_translator.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace support {

namespace {

// Letters that the Latin fonts all have, accented.
QChar Accented(QChar letter)
{
    static const QString plain = QStringLiteral("aeiouncrstzyAEIOUNCRSTZY");
    static const QString marked = QStringLiteral("áéíóúñčřšťžýÁÉÍÓÚÑČŘŠŤŽÝ");
    const qsizetype at = plain.indexOf(letter);
    return at < 0 ? letter : marked[at];
}

// The length of the placeholder at text[at], or 0: %1 to %99, %n, and their %L forms.
qsizetype PlaceholderLength(const QString& text, qsizetype at)
{
    if (text[at] != u'%')
        return 0;
    qsizetype end = at + 1;
    if (end < text.size() && text[end] == u'L')
        ++end;
    if (end < text.size() && text[end] == u'n')
        return end + 1 - at;
    const qsizetype digits = end;
    while (end < text.size() && end - digits < 2 && text[end].isDigit())
        ++end;
    return end > digits ? end - at : 0;
}

QString PseudoLine(const QString& line, double growth)
{
    QString out;
    for (qsizetype at = 0; at < line.size();) {
        const qsizetype placeholder = PlaceholderLength(line, at);
        if (placeholder > 0) {
            out += line.mid(at, placeholder);
            at += placeholder;
        } else {
            out += Accented(line[at++]);
        }
    }
    if (!line.trimmed().isEmpty()) {
        // The brackets and the blanks count towards the growth. Words of ten at most, as a
        // language's own, so that a long padding wraps as text does.
        const int padding =
            std::max(2, static_cast<int>(std::ceil(static_cast<double>(line.size()) * growth)) - 2);
        for (int i = 0; i < padding; ++i)
            out += i % 11 == 0 ? u' ' : u'~';
    }
    return out;
}

}  // namespace

PseudoTranslator::PseudoTranslator(double growth, QObject* parent)
    : QTranslator(parent),
      growth_(growth)
{
}

QString PseudoTranslator::pseudo(const QString& source) const
{
    QStringList lines = source.split(u'\n');
    for (QString& line : lines)
        line = PseudoLine(line, growth_);
    return u'[' + lines.join(u'\n') + u']';
}

QString PseudoTranslator::translate(const char* context, const char* sourceText,
                                    const char* /*disambiguation*/, int /*n*/) const
{
    // Qt asks its catalogues which way the language reads; the pseudo-language says nothing,
    // so the direction stays what the test sets.
    if (sourceText == nullptr || *sourceText == '\0' ||
        (context != nullptr && std::strcmp(context, "QGuiApplication") == 0))
        return QString();
    return pseudo(QString::fromUtf8(sourceText));
}

}  // namespace support
