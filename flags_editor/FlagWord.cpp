#include "FlagWord.h"

#include <algorithm>

namespace FlagWord {

namespace {

// The value of a hexadecimal digit in either case, or 0 for any other
// character, which holds no bits.
int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return 0;
}

} // namespace

QString DecToHex(int value)
{
    if (value >= 10 && value <= 15)
        return QString(QChar(u'A' + (value - 10)));
    return QString::number(value);
}

Word decode(QStringView text)
{
    Word word;
    const int digits = int(std::min<qsizetype>(text.size(), DigitCount));
    for (int k = 0; k < digits; ++k) {
        const int value = digitValue(text[k]);
        for (int b = 0; b < 4; ++b) {
            if (!(value & (1 << b)))
                continue;
            const int flag = 4 * k + b;
            if (flag < FlagCount)
                word.flags.set(flag);
            else
                word.highBit = true;
        }
    }
    if (text.size() > DigitCount)
        word.tail = text.mid(DigitCount).toString();
    return word;
}

QString encode(const Word &word)
{
    // Summed by the flags' tags; index 0 stays unused so that the digit
    // number indexes its own sum.
    std::array<int, DigitCount + 1> sums{};
    for (int n = 0; n < FlagCount; ++n) {
        if (!word.flags.test(n))
            continue;
        const char *tag = Flags[n].tag;
        sums[tag[0] - '0'] += tag[1] - '0';
    }
    if (word.highBit)
        sums[DigitCount] += 8;

    QString text;
    text.reserve(DigitCount + word.tail.size());
    for (int d = 1; d <= DigitCount; ++d)
        text += DecToHex(sums[d]);
    text += word.tail;
    return text;
}

} // namespace FlagWord
