// The mapping between the game files' bytes and the editor's text.
#include "Cp1252.h"

#include <QSet>
#include <QTest>

class TestCp1252 : public QObject
{
    Q_OBJECT

private slots:
    void decodeByte_data();
    void decodeByte();
    void roundTripOfEveryByteValue();
    void everyByteEncodesAlone();
    void canEncode_data();
    void canEncode();
    void encodeRefusalLeavesOutputAlone();
    void caseOfByte_data();
    void caseOfByte();
};

// Outside 0x80–0x9F each row expects the code point equal to the byte, e.g. 0xE9 gives U+00E9.
// Inside that block most bytes move, e.g. 0x80 gives U+20AC. The rows named undefined expect the
// same-numbered code point, so those bytes still decode and can round-trip.
void TestCp1252::decodeByte_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("codePoint");

    QTest::newRow("NUL") << 0x00 << 0x0000;
    QTest::newRow("tab") << 0x09 << 0x0009;
    QTest::newRow("letter A") << 0x41 << 0x0041;
    QTest::newRow("DEL") << 0x7F << 0x007F;
    QTest::newRow("euro sign") << 0x80 << 0x20AC;
    QTest::newRow("undefined 0x81") << 0x81 << 0x0081;
    QTest::newRow("low quote") << 0x82 << 0x201A;
    QTest::newRow("florin") << 0x83 << 0x0192;
    QTest::newRow("S caron") << 0x8A << 0x0160;
    QTest::newRow("undefined 0x8D") << 0x8D << 0x008D;
    QTest::newRow("Z caron") << 0x8E << 0x017D;
    QTest::newRow("undefined 0x8F") << 0x8F << 0x008F;
    QTest::newRow("undefined 0x90") << 0x90 << 0x0090;
    QTest::newRow("right single quote") << 0x92 << 0x2019;
    QTest::newRow("em dash") << 0x97 << 0x2014;
    QTest::newRow("trade mark") << 0x99 << 0x2122;
    QTest::newRow("s caron") << 0x9A << 0x0161;
    QTest::newRow("undefined 0x9D") << 0x9D << 0x009D;
    QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
    QTest::newRow("no-break space") << 0xA0 << 0x00A0;
    QTest::newRow("copyright") << 0xA9 << 0x00A9;
    QTest::newRow("e acute") << 0xE9 << 0x00E9;
    QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
}

// Each row is checked both ways: the one byte must decode to one UTF-16 unit with the expected
// value, and encoding that text must give the byte back, e.g. 0x8A to U+0160 and back to 0x8A.
void TestCp1252::decodeByte()
{
    QFETCH(int, byte);
    QFETCH(int, codePoint);
    const QByteArray bytes(1, char(byte));
    const QString text = Cp1252::decode(bytes);
    QCOMPARE(text.size(), 1);
    QCOMPARE(int(text.at(0).unicode()), codePoint);

    QByteArray encoded;
    QVERIFY(Cp1252::encode(text, &encoded));
    QCOMPARE(encoded, bytes);
}

// Decoding must keep one character per byte, giving 256 units, and the whole text must encode back
// to the same 256 bytes in the same order.
void TestCp1252::roundTripOfEveryByteValue()
{
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes.append(char(byte));
    const QString text = Cp1252::decode(bytes);
    QCOMPARE(text.size(), 256);
    QVERIFY(Cp1252::canEncode(text));

    QByteArray encoded;
    QVERIFY(Cp1252::encode(text, &encoded));
    QCOMPARE(encoded, bytes);
}

// Checked one byte at a time, so a failure names the byte, and the single-character overload of
// canEncode is exercised for each decoded character.
void TestCp1252::everyByteEncodesAlone()
{
    // One-to-one: 256 different characters, each giving back its own byte.
    QSet<char16_t> seen;
    for (int byte = 0; byte < 256; ++byte) {
        const QString text = Cp1252::decode(QByteArray(1, char(byte)));
        QCOMPARE(text.size(), 1);
        seen.insert(text.at(0).unicode());
        QVERIFY(Cp1252::canEncode(text.at(0)));
        QByteArray encoded;
        QVERIFY(Cp1252::encode(text, &encoded));
        QCOMPARE(encoded, QByteArray(1, char(byte)));
    }
    QCOMPARE(seen.size(), 256);
}

// U+0080 and U+008A must be refused although their numbers fit in a byte, since bytes 0x80 and
// 0x8A decode to other characters. The omega after "ab" shows that a bad character is found even
// after valid ones.
void TestCp1252::canEncode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("encodable");

    QTest::newRow("empty") << QString() << true;
    QTest::newRow("plain ASCII") << QStringLiteral("1200.0") << true;
    QTest::newRow("euro sign") << QString(QChar(0x20AC)) << true;
    QTest::newRow("e acute") << QString(QChar(0x00E9)) << true;
    QTest::newRow("Z caron") << QString(QChar(0x017D)) << true;
    QTest::newRow("omega") << QString(QChar(0x03A9)) << false;
    QTest::newRow("omega after valid text") << (QStringLiteral("ab") + QChar(0x03A9)) << false;
    QTest::newRow("Latin-1 position of the euro sign") << QString(QChar(0x0080)) << false;
    QTest::newRow("Latin-1 position of S caron") << QString(QChar(0x008A)) << false;
    QTest::newRow("a with macron") << QString(QChar(0x0101)) << false;
    QTest::newRow("CJK") << QString(QChar(0x4E2D)) << false;
}

// The string overload, the character overload (one-character rows only) and encode's return value
// must all agree; the empty row must encode.
void TestCp1252::canEncode()
{
    QFETCH(QString, text);
    QFETCH(bool, encodable);
    QCOMPARE(Cp1252::canEncode(text), encodable);
    if (text.size() == 1)
        QCOMPARE(Cp1252::canEncode(text.at(0)), encodable);
    QByteArray encoded;
    QCOMPARE(Cp1252::encode(text, &encoded), encodable);
}

// A refused encode leaves out untouched even though "ok" precedes the omega. A successful one
// replaces "before" rather than appending, so "caf", e acute and the euro sign give "caf" followed
// by 0xE9 and 0x80.
void TestCp1252::encodeRefusalLeavesOutputAlone()
{
    QByteArray out("before");
    QVERIFY(!Cp1252::encode(QStringLiteral("ok") + QChar(0x03A9), &out));
    QCOMPARE(out, QByteArray("before"));
    QVERIFY(Cp1252::encode(QStringLiteral("caf") + QChar(0x00E9) + QChar(0x20AC), &out));
    QCOMPARE(out, QByteArray("caf\xe9\x80"));
}

// Backquote 0x60 and underscore 0x5F lie between 'Z' and 'a', so a blind 0x20 shift would move
// them and must not. In 0x80–0x9F the pairs differ by 0x10 (0x9A/0x8A), and y diaeresis 0xFF pairs
// with 0x9F, not 0xDF.
void TestCp1252::caseOfByte_data()
{
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");

    QTest::newRow("a") << int('a') << int('A');
    QTest::newRow("z") << int('z') << int('Z');
    QTest::newRow("digit") << int('1') << int('1');
    QTest::newRow("underscore") << int('_') << int('_');
    QTest::newRow("grave accent") << int('`') << int('`');
    QTest::newRow("e acute") << 0xE9 << 0xC9;
    QTest::newRow("a grave") << 0xE0 << 0xC0;
    QTest::newRow("thorn") << 0xFE << 0xDE;
    QTest::newRow("s caron") << 0x9A << 0x8A;
    QTest::newRow("oe ligature") << 0x9C << 0x8C;
    QTest::newRow("z caron") << 0x9E << 0x8E;
    QTest::newRow("y diaeresis") << 0xFF << 0x9F;
    // Bytes whose other case is not in the code page, or that have none.
    QTest::newRow("micro sign") << 0xB5 << 0xB5;
    QTest::newRow("sharp s") << 0xDF << 0xDF;
    QTest::newRow("florin") << 0x83 << 0x83;
    // 0xD7 and 0xF7 are 0x20 apart like the letter pairs around them, e.g. 0xC9/0xE9, yet neither
    // may change.
    QTest::newRow("multiplication sign") << 0xD7 << 0xD7;
    QTest::newRow("division sign") << 0xF7 << 0xF7;
    QTest::newRow("euro sign") << 0x80 << 0x80;
}

// Also checks that each function leaves alone a byte already in its target case. The casts pass
// bytes above 0x7F as unsigned values, e.g. 0xE9 as 233.
void TestCp1252::caseOfByte()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QCOMPARE(int(Cp1252::toUpper(static_cast<unsigned char>(lower))), upper);
    QCOMPARE(int(Cp1252::toLower(static_cast<unsigned char>(upper))), lower);
    QCOMPARE(int(Cp1252::toUpper(static_cast<unsigned char>(upper))), upper);
    QCOMPARE(int(Cp1252::toLower(static_cast<unsigned char>(lower))), lower);
}

QTEST_GUILESS_MAIN(TestCp1252)
#include "TestCp1252.moc"
