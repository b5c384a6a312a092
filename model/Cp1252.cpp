/*
 * Converts between Windows-1252 bytes and QString text, one byte to one UTF-16 unit, through one
 * 32-entry table for bytes 0x80 to 0x9F; every other byte is its own code point. Decoding never
 * fails, and encoding stops at the first character outside the mapping. The case functions go
 * through Unicode and back, and keep the byte when the new form has none.
 */
#include "Cp1252.h"

namespace {

// Bytes 0x80 to 0x9F. The five bytes the code page leaves undefined map to the
// control character of the same number, which keeps the mapping one-to-one.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return HighControls[byte - 0x80];
    return byte;
}

// -1 when the character has no byte.
int toByte(char16_t c)
{
    // Any other character is searched in the table, and one that is not found gets -1. That covers
    // characters in 0x80 to 0x9F and anything above 0xFF.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (HighControls[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

namespace Cp1252 {

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return text;
}

bool encode(QStringView text, QByteArray *out)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *const data = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each UTF-16 unit is encoded alone, so both halves of a surrogate pair fall outside the
        // mapping and the whole text fails.
        const int b = toByte(text[i].unicode());
        if (b < 0)
            return false;
        data[i] = static_cast<char>(b);
    }
    *out = std::move(bytes);
    return true;
}

bool canEncode(QChar c)
{
    return toByte(c.unicode()) >= 0;
}

bool canEncode(QStringView text)
{
    for (QChar c : text) {
        if (!canEncode(c))
            return false;
    }
    return true;
}

unsigned char toUpper(unsigned char byte)
{
    // For example, 'a' (0x61) becomes 0x41.
    const int upper = toByte(QChar(toUnicode(byte)).toUpper().unicode());
    return static_cast<unsigned char>(upper < 0 ? byte : upper);
}

unsigned char toLower(unsigned char byte)
{
    const int lower = toByte(QChar(toUnicode(byte)).toLower().unicode());
    return static_cast<unsigned char>(lower < 0 ? byte : lower);
}

} // namespace Cp1252
