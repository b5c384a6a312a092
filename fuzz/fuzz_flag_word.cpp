// Decoding any flag field and encoding it again with no box changed keeps
// every bit the text holds, those without a box included, and ticking one box
// changes exactly that flag.

#include "Cp1252.h"
#include "FlagWord.h"
#include "Require.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The value of a hexadecimal digit, or -1 for any other character.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// The bits a text holds, digit by digit, lowest first; a character that is not
// a hexadecimal digit holds none. (A std::vector: comparing two empty QLists
// of int passes a null pointer to memcmp in Qt 6.4's headers.)
std::vector<int> bitsOf(QStringView text)
{
    std::vector<int> bits;
    for (QChar c : text)
        bits.push_back(std::max(hexValue(c), 0));
    while (!bits.empty() && bits.back() == 0)
        bits.pop_back();
    return bits;
}

bool isEncodedDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks a box to tick; the rest is the field's text as the
    // game file could hold it.
    const int box = data[0] % FlagWord::FlagCount;
    const QString text = Cp1252::decode(
        QByteArrayView(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1));

    const FlagWord::Word word = FlagWord::decode(text);
    const QString encoded = FlagWord::encode(word);
    require(encoded.size() >= FlagWord::DigitCount, "an encoded flag word is shorter than 7");
    for (int k = 0; k < FlagWord::DigitCount; ++k)
        require(isEncodedDigit(encoded[k]), "an encoded digit is not an upper-case hex digit");
    require(bitsOf(encoded.left(FlagWord::DigitCount)) == bitsOf(text.left(FlagWord::DigitCount)),
            "decoding then encoding changed a bit of the first seven digits");
    require(encoded.mid(FlagWord::DigitCount) == text.mid(FlagWord::DigitCount),
            "decoding then encoding changed what stands after the seventh digit");
    require(FlagWord::decode(encoded) == word, "decoding the encoded text gives another word");
    require(FlagWord::encode(FlagWord::decode(encoded)) == encoded,
            "encoding is not stable over a second round");

    for (int n = 0; n < FlagWord::FlagCount; ++n) {
        const FlagWord::Flag &flag = FlagWord::Flags[size_t(n)];
        const int digit = flag.tag[0] - '0';
        const int value = flag.tag[1] - '0';
        const int held = digit <= text.size() ? std::max(hexValue(text[digit - 1]), 0) : 0;
        require(word.flags.test(size_t(n)) == bool(held & value),
                "a box does not show the bit its tag names");
    }

    FlagWord::Word ticked = word;
    ticked.flags.flip(size_t(box));
    const FlagWord::Word back = FlagWord::decode(FlagWord::encode(ticked));
    require(back == ticked, "a changed box does not survive encoding and decoding");
    require((back.flags ^ word.flags).count() == 1 && (back.flags ^ word.flags).test(size_t(box)),
            "changing one box changed another flag");
    return 0;
}
