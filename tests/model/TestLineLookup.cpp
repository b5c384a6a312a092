// Finding a vehicle's handling line and its definition line (LineLookup, and
// GameData, which keeps it): the lookup index answers exactly like a scan of
// the lines as read, from the first line.
#include "GameData.h"
#include "LineLookup.h"
#include "LineScan.h"
#include "TempGame.h"

#include <QTest>

namespace {

// A handling line with 32 values, for tests that only need the identifier.
QByteArray handlingLine(const QByteArray &identifier)
{
    // E.g. handlingLine("HERON") gives "HERON 1 2 ... 32".
    QByteArray line = identifier;
    for (int column = 1; column <= 32; ++column)
        line += ' ' + QByteArray::number(column);
    return line;
}

int indexOrNone(std::optional<int> index)
{
    // An empty answer becomes -1, so the rows can give -1 for no line and QCOMPARE prints two
    // plain ints.
    return index ? *index : -1;
}

} // namespace

class TestLineLookup : public QObject
{
    Q_OBJECT

private slots:
    void identifier_data();
    void identifier();
    void findLine_data();
    void findLine();
    void findIDELine_data();
    void findIDELine();
    void findBeyondSixteenBitIndexes();
    void findAfterLoadingAnotherFolder();
};

// The identifier is what stands from the start of the line to its first blank or tab; a line that
// starts with a blank, or is empty, has an empty one.
void TestLineLookup::identifier_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("identifier");

    QTest::newRow("ended by blank") << QByteArray("KESTREL 1200.0") << QByteArray("KESTREL");
    QTest::newRow("ended by tab") << QByteArray("KESTREL\t1200.0") << QByteArray("KESTREL");
    QTest::newRow("tab before blank") << QByteArray("AB\tCD EF") << QByteArray("AB");
    QTest::newRow("alone on the line") << QByteArray("KESTREL") << QByteArray("KESTREL");
    QTest::newRow("leading blank") << QByteArray(" KESTREL 1") << QByteArray();
    QTest::newRow("empty line") << QByteArray() << QByteArray();
    // A comment gets no special treatment: its identifier is the ";" before the blank.
    QTest::newRow("comment") << QByteArray("; a comment") << QByteArray(";");
    // Bytes above 127 are kept as part of the identifier.
    QTest::newRow("high bytes kept") << QByteArray("CAF\xc9 1") << QByteArray("CAF\xc9");
}

void TestLineLookup::identifier()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, identifier);
    QCOMPARE(GameData::Identifier(line).toByteArray(), identifier);
}

// Going by the rows, a key matches a line only when it equals the whole identifier, apart from
// case, and the first such line is the answer.
void TestLineLookup::findLine_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("exact identifier")
        << QByteArrayList{"HERON 1", "KESTREL 2"} << QByteArray("KESTREL") << 1;
    QTest::newRow("key in other case")
        << QByteArrayList{"HERON 1", "Kestrel 2"} << QByteArray("kESTREL") << 1;
    // 0xC9 and 0xE9 are taken as the same letter in two cases.
    QTest::newRow("accented letters in other case")
        << QByteArrayList{"HERON 1", "CAF\xc9 2"} << QByteArray("caf\xe9") << 1;
    QTest::newRow("prefix of an earlier identifier is no match")
        << QByteArrayList{"KESTRELX 1", "KESTREL 2"} << QByteArray("KESTREL") << 1;
    // "ABC" is no identifier of "ABC1 1", so it finds nothing even though it starts that line.
    QTest::newRow("shortened list name does not find the full identifier")
        << QByteArrayList{"ABC1 1", "HERON 2"} << QByteArray("ABC") << -1;
    QTest::newRow("shortened list name finds its own identifier only")
        << QByteArrayList{"ABC1 1", "ABC 2"} << QByteArray("ABC") << 1;
    QTest::newRow("tail of an identifier is no match")
        << QByteArrayList{"KESTREL 1", "REL 2"} << QByteArray("REL") << 1;
    QTest::newRow("identifier followed by a tab")
        << QByteArrayList{"HERON 1", "KESTREL\t2 3"} << QByteArray("KESTREL") << 1;
    QTest::newRow("identifier alone on its line")
        << QByteArrayList{"HERON 1", "KESTREL"} << QByteArray("KESTREL") << 1;
    QTest::newRow("first of two equal identifiers")
        << QByteArrayList{"HERON 1", "KESTREL 2", "KESTREL 3"} << QByteArray("KESTREL") << 1;
    // As case does not count, the lower-case line comes first and wins.
    QTest::newRow("first of two identifiers equal but for case")
        << QByteArrayList{"kestrel 1", "KESTREL 2"} << QByteArray("KESTREL") << 0;
    QTest::newRow("key longer than the line")
        << QByteArrayList{"KES"} << QByteArray("KESTREL") << -1;
    // An identifier ends at the first blank, so a key that holds a blank can equal none.
    QTest::newRow("key holding a blank is no identifier")
        << QByteArrayList{"KESTREL 1 2"} << QByteArray("KESTREL 1") << -1;
    QTest::newRow("value equal to the key is no identifier")
        << QByteArrayList{"HERON KESTREL", "KESTREL 2"} << QByteArray("KESTREL") << 1;
    QTest::newRow("comment line holding the key")
        << QByteArrayList{"; KESTREL 1", "KESTREL 2"} << QByteArray("KESTREL") << 1;
    QTest::newRow("no lines") << QByteArrayList() << QByteArray("KESTREL") << -1;
    // The empty line and the lines that start with a blank or a tab all have an empty identifier,
    // and still the empty key finds none of them.
    QTest::newRow("empty key matches no line without identifier")
        << QByteArrayList{"HERON 1", "", " 1 2", "\t1 2"} << QByteArray() << -1;
}

// The same rows go through a plain scan, a LineLookup built on its own and the lookup GameData
// keeps, and all three must give the expected index.
void TestLineLookup::findLine()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArray, key);
    QFETCH(int, expected);

    // The reference scan must agree, or the rows are wrong.
    QCOMPARE(indexOrNone(FindLineScan(lines, key)), expected);

    LineLookup lookup;
    // The second list holds definition lines; none are needed to find a handling line.
    lookup.Build(lines, Lines());
    QCOMPARE(indexOrNone(lookup.FindLine(key)), expected);

    GameData data;
    data.SetLines(lines, Lines());
    QCOMPARE(indexOrNone(data.FindLine(key)), expected);
}

// Going by the rows, a field counts only when it equals the key, case kept, with blanks or tabs
// around it allowed, starts the line or follows a comma, and has at least two more commas after
// it; the first line that holds such a field is the answer.
void TestLineLookup::findIDELine_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("expected");

    const QByteArray kestrel("2, kestrel, KESTREL, 250, 0.7");
    QTest::newRow("handling id field")
        << QByteArrayList{"1, heron, HERON, 238, 0.8", kestrel} << QByteArray("KESTREL") << 1;
    QTest::newRow("at the start of the line")
        << QByteArrayList{"1, HERON, 238, 0.8", "KESTREL, 250, 0.7"} << QByteArray("KESTREL") << 1;
    QTest::newRow("after a comma without blank")
        << QByteArrayList{"1,HERON,238,0.8", "2,KESTREL,250,0.7"} << QByteArray("KESTREL") << 1;
    QTest::newRow("after a tab") << QByteArrayList{"1,\tHERON,\t238,\t0.8",
                                                   "2,\tKESTREL,\t250,\t0.7"}
                                 << QByteArray("KESTREL") << 1;
    QTest::newRow("after blanks") << QByteArrayList{"1, HERON, 3, 4", "2,   KESTREL, 250, 0.7"}
                                  << QByteArray("KESTREL") << 1;
    QTest::newRow("blanks before the comma")
        << QByteArrayList{"1, HERON, 3, 4", "2, KESTREL   , 250, 0.7"} << QByteArray("KESTREL")
        << 1;
    QTest::newRow("tab before the comma")
        << QByteArrayList{"1, HERON, 3, 4", "2, KESTREL\t, 250, 0.7"} << QByteArray("KESTREL") << 1;
    QTest::newRow("tail of a longer word is no match")
        << QByteArrayList{"1, XKESTREL, 250, 0.7", kestrel} << QByteArray("KESTREL") << 1;
    QTest::newRow("head of a longer word is no match")
        << QByteArrayList{"1, KESTRELX, 250, 0.7", kestrel} << QByteArray("KESTREL") << 1;
    QTest::newRow("other text before the comma is no match")
        << QByteArrayList{"1, KESTREL X, 250, 0.7", kestrel} << QByteArray("KESTREL") << 1;
    // A "(" between the comma and the key keeps the field from matching.
    QTest::newRow("after other punctuation is no match")
        << QByteArrayList{"1,(KESTREL, 250, 0.7", kestrel} << QByteArray("KESTREL") << 1;
    // KESTREL has only one comma after it here, and in the next two rows one or none, so none of
    // these lines match.
    QTest::newRow("wheel model id field is no match")
        << QByteArrayList{"1, car, KESTREL, 0.7", kestrel} << QByteArray("KESTREL") << 1;
    QTest::newRow("wheel scale field is no match")
        << QByteArrayList{"1, car, 250, KESTREL", kestrel} << QByteArray("KESTREL") << 1;
    QTest::newRow("before a comma ending the line is no match")
        << QByteArrayList{"1, car, 250, KESTREL,", kestrel} << QByteArray("KESTREL") << 1;
    QTest::newRow("only comma of the line")
        << QByteArrayList{"KESTREL, 0.7"} << QByteArray("KESTREL") << -1;
    QTest::newRow("case matters") << QByteArrayList{"1, kestrel, 250, 0.7", kestrel}
                                  << QByteArray("KESTREL") << 1;
    QTest::newRow("only other case")
        << QByteArrayList{"1, kestrel, kestrel, 250, 0.7"} << QByteArray("KESTREL") << -1;
    QTest::newRow("later field of an earlier line")
        << QByteArrayList{"1, heron, HERON, KESTREL, 250, 0.7", kestrel} << QByteArray("KESTREL")
        << 0;
    QTest::newRow("first of two lines")
        << QByteArrayList{"1, KESTREL, 250, 0.7", "2, KESTREL, 251, 0.7"} << QByteArray("KESTREL")
        << 0;
    // The field that only ends in the key is passed over, and the next field of the same line is
    // found.
    QTest::newRow("second occurrence in a line matches")
        << QByteArrayList{"1, XKESTREL, KESTREL, 250, 0.7"} << QByteArray("KESTREL") << 0;
    // "OTTER1" must not be found as "OTTER"; the digit is part of what is compared.
    QTest::newRow("trailing digit kept in the key")
        << QByteArrayList{"1, OTTER, 250, 0.7", "2, OTTER1, 251, 0.7"} << QByteArray("OTTER1") << 1;
    QTest::newRow("no lines") << QByteArrayList() << QByteArray("KESTREL") << -1;
    // Empty fields, at the start or in the middle, do not match an empty key.
    QTest::newRow("empty key matches no empty field")
        << QByteArrayList{"1, , 250, 0.7", ", car, 250, 0.7"} << QByteArray() << -1;
}

// The plain scan, a GameData with no handling lines, and a GameData whose handling lines hold the
// key must all agree.
void TestLineLookup::findIDELine()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArray, key);
    QFETCH(int, expected);

    QCOMPARE(indexOrNone(FindIDELineScan(lines, key)), expected);

    // Whether or not the key is a listed vehicle, the answer is the same.
    GameData unlisted;
    unlisted.SetLines(Lines(), lines);
    QCOMPARE(indexOrNone(unlisted.FindIDELine(key)), expected);

    GameData listed;
    // HERON, the key itself and KESTRELX, a longer name starting with KESTREL, stand in the
    // handling lines; none of them changes which definition line is found.
    listed.SetLines(Lines{handlingLine("HERON"), handlingLine(key), handlingLine("KESTRELX")},
                    lines);
    QCOMPARE(indexOrNone(listed.FindIDELine(key)), expected);
}

// 40000 lines take the indexes past 32767, the largest signed 16-bit value; 32768 is the first
// index past it and 39999 the last line.
void TestLineLookup::findBeyondSixteenBitIndexes()
{
    Lines handling;
    Lines ide;
    for (int i = 0; i < 40000; ++i) {
        handling.append("CAR" + QByteArray::number(i) + " 1 2 3");
        ide.append(QByteArray::number(i) + ", CAR" + QByteArray::number(i) + ", 250, 0.7");
    }
    GameData data;
    data.SetLines(handling, ide);
    QCOMPARE(indexOrNone(data.FindLine("CAR39999")), 39999);
    // The lower-case key still finds the handling line, as case does not count there, while the
    // definition lookup below uses the key in its exact case.
    QCOMPARE(indexOrNone(data.FindLine("car32768")), 32768);
    QCOMPARE(indexOrNone(data.FindIDELine("CAR39999")), 39999);
    QCOMPARE(indexOrNone(data.FindIDELine("CAR32768")), 32768);
    QCOMPARE(data.ListVehicles().size(), 40000);
}

void TestLineLookup::findAfterLoadingAnotherFolder()
{
    TempGame first;
    TempGame second;
    QVERIFY(first.isValid() && second.isValid());
    // Going by the lookups after loading, the first text gives the handling lines and the second
    // the definition lines, with CR LF between lines.
    QVERIFY(first.writeBoth("HERON 1\r\nKESTREL 2", "1, HERON, 238, 0.8\r\n2, KESTREL, 250, 0.7"));
    QVERIFY(second.writeBoth("KESTREL 3\r\nOTTER 4", "2, KESTREL, 250, 0.7"));

    GameData data;
    data.Load(first.dir());
    QCOMPARE(indexOrNone(data.FindLine("KESTREL")), 1);
    QCOMPARE(indexOrNone(data.FindIDELine("KESTREL")), 1);
    QCOMPARE(indexOrNone(data.FindLine("OTTER")), -1);

    // Loading the second folder replaces all lines and what is found: KESTREL moves to index 0,
    // and HERON, only in the first folder, is found nowhere.
    data.Load(second.dir());
    QCOMPARE(indexOrNone(data.FindLine("KESTREL")), 0);
    QCOMPARE(indexOrNone(data.FindLine("OTTER")), 1);
    QCOMPARE(indexOrNone(data.FindLine("HERON")), -1);
    QCOMPARE(indexOrNone(data.FindIDELine("KESTREL")), 0);
    QCOMPARE(indexOrNone(data.FindIDELine("HERON")), -1);
}

QTEST_GUILESS_MAIN(TestLineLookup)
#include "TestLineLookup.moc"
