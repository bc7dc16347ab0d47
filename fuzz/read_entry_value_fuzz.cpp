// SPDX-License-Identifier: MIT
// Feeds ReadEntryValue any text and any minimum, and compares it with a reading written here
// another way: whole-text decimal, one optional sign, ASCII digits only, within int32.

#include "ui/widgets/spin_entry.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Strips the sign and leading zeros and compares the rest as a digit string with the bounds'
// digits, so that no arithmetic can overflow on the way.
std::optional<int32_t> ReferenceReading(const std::u16string& text)
{
    size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        i = 1;
    }
    if (i == text.size())
        return std::nullopt;
    std::string digits;
    for (size_t j = i; j < text.size(); ++j) {
        if (text[j] < u'0' || text[j] > u'9')
            return std::nullopt;
        if (digits.empty() && text[j] == u'0')
            continue;
        digits += static_cast<char>(text[j]);
    }
    const std::string bound = negative ? "2147483648" : "2147483647";
    if (digits.size() > bound.size() || (digits.size() == bound.size() && digits > bound))
        return std::nullopt;
    int64_t magnitude = 0;
    for (char d : digits)
        magnitude = magnitude * 10 + (d - '0');
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

[[noreturn]] void Fail(const QString& text, int32_t minimum, int32_t got, int32_t expected)
{
    std::fprintf(stderr,
                 "read_entry_value_fuzz: minimum=%d got=%d expected=%d text (UTF-16):", minimum,
                 got, expected);
    for (QChar c : text)
        std::fprintf(stderr, " %04x", c.unicode());
    std::fprintf(stderr, "\n");
    std::abort();
}

void Check(const QString& text, int32_t minimum)
{
    const std::u16string units(reinterpret_cast<const char16_t*>(text.utf16()),
                               static_cast<size_t>(text.size()));
    const int32_t expected = ReferenceReading(units).value_or(minimum);
    const int32_t got = ReadEntryValue(text, minimum);
    if (got != expected)
        Fail(text, minimum, got, expected);
}

// A number near the int32 bounds or small, dressed in what a user might paste around it.
QString NumberLike(FuzzedDataProvider& in)
{
    static const int64_t bases[] = {
        0, 2147483647LL, -2147483648LL, 4294967296LL, 10000000000LL, 99999999999LL};
    int64_t value = bases[in.ConsumeIntegralInRange<size_t>(0, sizeof bases / sizeof bases[0] - 1)];
    value += in.ConsumeIntegralInRange<int64_t>(-1000, 1000);
    std::u16string text;
    const uint8_t dress = in.ConsumeIntegral<uint8_t>();
    if (dress & 1u)
        text += value < 0 ? u"-" : u"+";
    else if (value < 0)
        text += u'-';
    if (dress & 2u)
        text.append(in.ConsumeIntegralInRange<size_t>(1, 12), u'0');
    const std::string digits = std::to_string(value < 0 ? -value : value);
    text.append(digits.begin(), digits.end());
    if (dress & 4u) {
        // One unit anywhere: a second sign, a separator, a space, a non-ASCII digit, a NUL.
        static const char16_t extras[] = {u'+',  u'-',      u'.',      u',',      u' ', u'\t',
                                          u'\0', u'\u0663', u'\uff13', u'\u00b2', u'/', u':'};
        const char16_t extra =
            extras[in.ConsumeIntegralInRange<size_t>(0, sizeof extras / sizeof extras[0] - 1)];
        text.insert(in.ConsumeIntegralInRange<size_t>(0, text.size()), 1, extra);
    }
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const uint8_t mode = in.ConsumeIntegral<uint8_t>();
    const int32_t minimum = in.ConsumeIntegral<int32_t>();
    switch (mode % 4) {
    case 0: {
        const std::string bytes = in.ConsumeRemainingBytesAsString();
        Check(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())), minimum);
        break;
    }
    case 1: {
        // Raw code units taken as they are, lone surrogates and byte order marks included.
        std::vector<char16_t> units;
        while (in.remaining_bytes() >= 2)
            units.push_back(in.ConsumeIntegral<char16_t>());
        Check(QString(reinterpret_cast<const QChar*>(units.data()),
                      static_cast<qsizetype>(units.size())),
              minimum);
        break;
    }
    case 2: Check(NumberLike(in), minimum); break;
    default: {
        // Every int32 written in decimal reads back as itself, whatever the minimum.
        const int32_t value = in.ConsumeIntegral<int32_t>();
        const int32_t got = ReadEntryValue(QString::number(value), minimum);
        if (got != value)
            Fail(QString::number(value), minimum, got, value);
        break;
    }
    }
    return 0;
}
