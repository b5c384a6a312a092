// The flag word's text form: decoding into the 27 flags, encoding back, and
// that an unchanged round trip never changes which bits the text holds.
#include "FlagWord.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <initializer_list>

using FlagWord::Word;

// Registers Word with the meta-type system so it can be a column of QTest data tables.
Q_DECLARE_METATYPE(Word)

namespace {

using Flags = std::bitset<FlagWord::FlagCount>;

// Flag n becomes bit n of the bitset. An n at or above FlagCount makes std::bitset::set throw
// std::out_of_range.
Flags flagsOf(std::initializer_list<int> numbers)
{
    Flags flags;
    for (int n : numbers)
        flags.set(n);
    return flags;
}

// Builds an expected decode result. The high bit and the tail default to clear and empty, as most
// cases need.
Word wordOf(std::initializer_list<int> numbers, bool highBit = false,
            const QString &tail = QString())
{
    Word word;
    word.flags = flagsOf(numbers);
    word.highBit = highBit;
    word.tail = tail;
    return word;
}

// What a text holds, read without the codec: the first seven characters as
// hexadecimal digits in either case (anything else holding nothing), and the
// rest as it stands.
struct Bits
{
    // Four bits per character, the first character lowest. For example, "28" gives 2 | 8 << 4 =
    // 0x82.
    quint32 digits = 0;
    QString tail;
    bool operator==(const Bits &other) const
    {
        return digits == other.digits && tail == other.tail;
    }
};

// Reads the first seven characters one at a time, so a non-hex character adds nothing and leaves
// its four bits zero. A text shorter than seven just has fewer digits, and its tail is empty.
Bits bitsOf(const QString &text)
{
    Bits bits;
    for (int k = 0; k < qMin(int(text.size()), FlagWord::DigitCount); ++k) {
        bool ok = false;
        const uint value = QString(text[k]).toUInt(&ok, 16);
        if (ok)
            bits.digits |= value << (4 * k);
    }
    bits.tail = text.mid(FlagWord::DigitCount);
    return bits;
}

} // namespace

class TestFlagWord : public QObject
{
    Q_OBJECT

private slots:
    void flagTableAgreesWithTheBitRule();
    void flagTablePlacesEveryBoxApart();
    void decToHex_data();
    void decToHex();
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void unchangedRoundTripKeepsEveryBit();
};

void TestFlagWord::flagTableAgreesWithTheBitRule()
{
    for (int n = 0; n < FlagWord::FlagCount; ++n) {
        // A flag's tag is its digit number (1 to 7) followed by its bit value in that digit. For
        // example, flag 26 sits in digit 26 / 4 + 1 = 7 with value 1 << 2 = 4, so its tag is "74".
        const QByteArray tag(FlagWord::Flags[n].tag);
        QCOMPARE(tag.size(), 2);
        QCOMPARE(tag[0] - '0', n / 4 + 1);
        QCOMPARE(tag[1] - '0', 1 << (n % 4));
    }
}

void TestFlagWord::flagTablePlacesEveryBoxApart()
{
    QSet<QByteArray> captions;
    // Every flag needs its own caption and its own (column, row) box, with rows 0 to 13. The
    // counts catch any duplicate.
    QSet<QPair<int, int>> places;
    for (const FlagWord::Flag &flag : FlagWord::Flags) {
        QVERIFY(!QByteArray(flag.caption).isEmpty());
        captions.insert(QByteArray(flag.caption));
        QVERIFY(flag.row >= 0 && flag.row <= 13);
        places.insert({int(flag.column), flag.row});
    }
    QCOMPARE(captions.size(), FlagWord::FlagCount);
    QCOMPARE(places.size(), FlagWord::FlagCount);
}

void TestFlagWord::decToHex_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    const QString digits = QStringLiteral("0123456789ABCDEF");
    for (int value = 0; value < 16; ++value)
        QTest::addRow("%d", value) << value << QString(digits[value]);
}

void TestFlagWord::decToHex()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(FlagWord::DecToHex(value), text);
}

void TestFlagWord::decode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Word>("word");
    QTest::addColumn<QString>("written");

    // Digit 1 is 1 (flag 0), and digit 7 is 2, which is bit 1 of the last group: flag 24 + 1 = 25.
    QTest::newRow("worked example")
        << QStringLiteral("1000002") << wordOf({0, 25}) << QStringLiteral("1000002");
    // Missing digits decode as no flags and are written back as "0", so every encoded text has at
    // least seven digits.
    QTest::newRow("empty") << QString() << wordOf({}) << QStringLiteral("0000000");
    QTest::newRow("one character")
        << QStringLiteral("F") << wordOf({0, 1, 2, 3}) << QStringLiteral("F000000");
    QTest::newRow("two characters")
        << QStringLiteral("28") << wordOf({1, 7}) << QStringLiteral("2800000");
    QTest::newRow("six characters leave digit 7 clear")
        << QStringLiteral("FFFFFF") << wordOf({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                               12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23})
        << QStringLiteral("FFFFFF0");
    QTest::newRow("all flags") << QStringLiteral("FFFFFF7")
                               << wordOf({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                          14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26})
                               << QStringLiteral("FFFFFF7");
    QTest::newRow("each digit its own group")
        << QStringLiteral("1248124") << wordOf({0, 5, 10, 15, 16, 21, 26})
        << QStringLiteral("1248124");
    // Digit 7 has only three flags (24 to 26, values 1, 2, 4). Its value 8 is kept as highBit, so
    // 9 is flag 24 plus the high bit.
    QTest::newRow("digit 7 is 9") << QStringLiteral("0000009") << wordOf({24}, true)
                                  << QStringLiteral("0000009");
    QTest::newRow("digit 7 is 8") << QStringLiteral("0000008") << wordOf({}, true)
                                  << QStringLiteral("0000008");
    QTest::newRow("digit 7 is F") << QStringLiteral("000000F") << wordOf({24, 25, 26}, true)
                                  << QStringLiteral("000000F");
    QTest::newRow("lower case a") << QStringLiteral("a000000") << wordOf({1, 3})
                                  << QStringLiteral("A000000");
    QTest::newRow("lower case in every digit")
        << QStringLiteral("bcdef0e")
        << wordOf({0, 1, 3, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 25, 26}, true)
        << QStringLiteral("BCDEF0E");
    // Seven digits, one per group: 1 → 0, 2 → 5, 3 → 8 and 9, 4 → 14, 5 → 16 and 18, 6 → 21 and
    // 22, 7 → 24 to 26. The characters after the seventh ("89") are kept as the tail.
    QTest::newRow("longer than seven")
        << QStringLiteral("123456789")
        << wordOf({0, 5, 8, 9, 14, 16, 18, 21, 22, 24, 25, 26}, false, QStringLiteral("89"))
        << QStringLiteral("123456789");
    QTest::newRow("longer than seven, digit 7 is 8")
        << QStringLiteral("00000089") << wordOf({}, true, QStringLiteral("9"))
        << QStringLiteral("00000089");
    QTest::newRow("tail kept as it stands")
        << QStringLiteral("f000000 x0a") << wordOf({0, 1, 2, 3}, false, QStringLiteral(" x0a"))
        << QStringLiteral("F000000 x0a");
    // Only the "1" at position 1 (flag 4) and the "2" at position 5 (flag 21) are hex. Every other
    // character is written back as "0".
    QTest::newRow("unknown characters hold nothing")
        << QStringLiteral("G1 x-2Z") << wordOf({4, 21}) << QStringLiteral("0100020");
    QTest::newRow("blanks around digits")
        << QStringLiteral(" 3 ") << wordOf({4, 5}) << QStringLiteral("0300000");
}

void TestFlagWord::decode()
{
    QFETCH(QString, text);
    QFETCH(Word, word);
    QFETCH(QString, written);

    const Word decoded = FlagWord::decode(text);
    // Compared as strings of "0" and "1", so a failure prints both bit patterns.
    QCOMPARE(QString::fromStdString(decoded.flags.to_string()),
             QString::fromStdString(word.flags.to_string()));
    QCOMPARE(decoded.highBit, word.highBit);
    QCOMPARE(decoded.tail, word.tail);
    // The written column shows the normal form: hex in upper case, missing digits as "0", and the
    // tail appended unchanged.
    QCOMPARE(FlagWord::encode(decoded), written);
}

void TestFlagWord::encode_data()
{
    QTest::addColumn<Word>("word");
    QTest::addColumn<QString>("text");

    QTest::newRow("worked example") << wordOf({0, 25}) << QStringLiteral("1000002");
    QTest::newRow("no flags") << wordOf({}) << QStringLiteral("0000000");
    QTest::newRow("all flags") << wordOf({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                          14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26})
                               << QStringLiteral("FFFFFF7");
    // Each digit is the sum of its flags' bit values. Flags 1 and 3 give 2 + 8 = A, 4, 5 and 7
    // give B, 10 and 11 give C, 12, 14 and 15 give D, and 16 to 19 give F.
    QTest::newRow("letters from sums")
        << wordOf({1, 3, 4, 5, 7, 10, 11, 12, 14, 15, 16, 17, 18, 19}) << QStringLiteral("ABCDF00");
    QTest::newRow("high bit with the digit-7 flags")
        << wordOf({24, 25, 26}, true) << QStringLiteral("000000F");
    QTest::newRow("tail after the seven")
        << wordOf({24}, false, QStringLiteral("zz")) << QStringLiteral("0000001zz");
}

void TestFlagWord::encode()
{
    QFETCH(Word, word);
    QFETCH(QString, text);
    QCOMPARE(FlagWord::encode(word), text);
    // Decoding the produced text must give back the same word, so encode and decode invert each
    // other on these cases.
    QCOMPARE(FlagWord::decode(text), word);
}

void TestFlagWord::unchangedRoundTripKeepsEveryBit()
{
    // Hex digits in both cases, mixed with characters that are not hex, including a blank and a
    // non-Latin-1 letter.
    const QString alphabet = QStringLiteral("0123456789ABCDEFabcdefGgz -_.\u00e9");
    // A fixed seed, so a failing text comes back on every run.
    QRandomGenerator random(20240101);
    for (int i = 0; i < 5000; ++i) {
        QString text;
        // Lengths 0 to 12 cover texts both shorter and longer than the seven digits.
        const int length = random.bounded(13);
        for (int k = 0; k < length; ++k)
            text += alphabet[random.bounded(int(alphabet.size()))];

        const QString written = FlagWord::encode(FlagWord::decode(text));
        const Bits before = bitsOf(text);
        const Bits after = bitsOf(written);
        // Whatever the input, the round trip keeps the value of every hex digit in place and the
        // tail as it stands. Unknown characters read as zero both before and after.
        QVERIFY2(after == before, qPrintable(text + QStringLiteral(" -> ") + written));
        // Short texts are padded to seven characters, and longer ones keep their length.
        QCOMPARE(written.size(), qMax(int(text.size()), FlagWord::DigitCount));
        for (int k = 0; k < FlagWord::DigitCount; ++k)
            QVERIFY2(QStringLiteral("0123456789ABCDEF").contains(written[k]), qPrintable(written));
        // A second OK changes nothing at all.
        QCOMPARE(FlagWord::encode(FlagWord::decode(written)), written);
    }
}

QTEST_APPLESS_MAIN(TestFlagWord)
#include "TestFlagWord.moc"
