// Finding a vehicle's handling line and its definition line (LineLookup, and
// GameData, which keeps it), and the lookup index answering exactly like a
// scan from the first line, before and after the lines change.
#include "GameData.h"
#include "LineLookup.h"
#include "LineScan.h"
#include "ShownVehicle.h"
#include "TempGame.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// A handling line with 32 values, for tests that only need the identifier.
QByteArray handlingLine(const QByteArray &identifier)
{
    QByteArray line = identifier;
    for (int column = 1; column <= 32; ++column)
        line += ' ' + QByteArray::number(column);
    return line;
}

int indexOrNone(std::optional<int> index)
{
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
    void shared_data();
    void shared();
    void findBeyondSixteenBitIndexes();
    void findAfterLoadingAnotherFolder();
    void wheelEditsDoNotMoveDefinitionMatch();
    void showingAndEditingKeepsLookupsLikeScan();
    void randomWheelEditsKeepLookupsLikeScan();
    void anyRewriteKeepsLookupsLikeScan();
};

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
    QTest::newRow("comment") << QByteArray("; a comment") << QByteArray(";");
    QTest::newRow("high bytes kept") << QByteArray("CAF\xc9 1") << QByteArray("CAF\xc9");
}

void TestLineLookup::identifier()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, identifier);
    QCOMPARE(GameData::Identifier(line).toByteArray(), identifier);
}

void TestLineLookup::findLine_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("exact identifier")
        << QByteArrayList{"HERON 1", "KESTREL 2"} << QByteArray("KESTREL") << 1;
    QTest::newRow("key in other case")
        << QByteArrayList{"HERON 1", "Kestrel 2"} << QByteArray("kESTREL") << 1;
    QTest::newRow("accented letters in other case")
        << QByteArrayList{"HERON 1", "CAF\xc9 2"} << QByteArray("caf\xe9") << 1;
    QTest::newRow("prefix of an earlier identifier is no match")
        << QByteArrayList{"KESTRELX 1", "KESTREL 2"} << QByteArray("KESTREL") << 1;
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
    QTest::newRow("first of two identifiers equal but for case")
        << QByteArrayList{"kestrel 1", "KESTREL 2"} << QByteArray("KESTREL") << 0;
    QTest::newRow("key longer than the line")
        << QByteArrayList{"KES"} << QByteArray("KESTREL") << -1;
    QTest::newRow("key holding a blank is no identifier")
        << QByteArrayList{"KESTREL 1 2"} << QByteArray("KESTREL 1") << -1;
    QTest::newRow("value equal to the key is no identifier")
        << QByteArrayList{"HERON KESTREL", "KESTREL 2"} << QByteArray("KESTREL") << 1;
    QTest::newRow("comment line holding the key")
        << QByteArrayList{"; KESTREL 1", "KESTREL 2"} << QByteArray("KESTREL") << 1;
    QTest::newRow("no lines") << QByteArrayList() << QByteArray("KESTREL") << -1;
    QTest::newRow("empty key matches no line without identifier")
        << QByteArrayList{"HERON 1", "", " 1 2", "\t1 2"} << QByteArray() << -1;
}

void TestLineLookup::findLine()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArray, key);
    QFETCH(int, expected);

    // The reference scan must agree, or the rows are wrong.
    QCOMPARE(indexOrNone(FindLineScan(lines, key)), expected);

    LineLookup lookup;
    lookup.Build(lines, Lines());
    QCOMPARE(indexOrNone(lookup.FindLine(key)), expected);

    GameData data;
    data.SetLines(lines, Lines());
    QCOMPARE(indexOrNone(data.FindLine(key)), expected);
}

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
    QTest::newRow("after other punctuation is no match")
        << QByteArrayList{"1,(KESTREL, 250, 0.7", kestrel} << QByteArray("KESTREL") << 1;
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
    QTest::newRow("second occurrence in a line matches")
        << QByteArrayList{"1, XKESTREL, KESTREL, 250, 0.7"} << QByteArray("KESTREL") << 0;
    QTest::newRow("trailing digit kept in the key")
        << QByteArrayList{"1, OTTER, 250, 0.7", "2, OTTER1, 251, 0.7"} << QByteArray("OTTER1") << 1;
    QTest::newRow("no lines") << QByteArrayList() << QByteArray("KESTREL") << -1;
    QTest::newRow("empty key matches no empty field")
        << QByteArrayList{"1, , 250, 0.7", ", car, 250, 0.7"} << QByteArray() << -1;
}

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
    listed.SetLines(Lines{handlingLine("HERON"), handlingLine(key), handlingLine("KESTRELX")},
                    lines);
    QCOMPARE(indexOrNone(listed.FindIDELine(key)), expected);
}

void TestLineLookup::shared_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QList<int>>("shared"); // the lines more than one identifier finds

    QTest::newRow("all different") << QByteArrayList{"ALPHA 1", "BRAVO 2"} << QList<int>();
    QTest::newRow("same identifier twice")
        << QByteArrayList{"ALPHA 1", "BRAVO 2", "ALPHA 3"} << QList<int>{0};
    QTest::newRow("equal but for case")
        << QByteArrayList{"bravo 1", "ABC1 2", "Bravo 3", "abc1 4"} << QList<int>{0, 1};
    QTest::newRow("the same name, other identifiers")
        << QByteArrayList{"ABC1 1", "ABC2 2", "ABC 3"} << QList<int>();
    QTest::newRow("lines without identifier") << QByteArrayList{"", " 1", "", " 2"} << QList<int>();
}

void TestLineLookup::shared()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QList<int>, shared);

    LineLookup lookup;
    lookup.Build(lines, Lines());
    QList<int> found;
    for (int line = 0; line < lines.size(); ++line) {
        if (lookup.IsShared(line))
            found.append(line);
    }
    QCOMPARE(found, shared);
}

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
    QVERIFY(first.writeBoth("HERON 1\r\nKESTREL 2", "1, HERON, 238, 0.8\r\n2, KESTREL, 250, 0.7"));
    QVERIFY(second.writeBoth("KESTREL 3\r\nOTTER 4", "2, KESTREL, 250, 0.7"));

    GameData data;
    data.Load(first.dir());
    QCOMPARE(indexOrNone(data.FindLine("KESTREL")), 1);
    QCOMPARE(indexOrNone(data.FindIDELine("KESTREL")), 1);
    QCOMPARE(indexOrNone(data.FindLine("OTTER")), -1);

    data.Load(second.dir());
    QCOMPARE(indexOrNone(data.FindLine("KESTREL")), 0);
    QCOMPARE(indexOrNone(data.FindLine("OTTER")), 1);
    QCOMPARE(indexOrNone(data.FindLine("HERON")), -1);
    QCOMPARE(indexOrNone(data.FindIDELine("KESTREL")), 0);
    QCOMPARE(indexOrNone(data.FindIDELine("HERON")), -1);
}

void TestLineLookup::wheelEditsDoNotMoveDefinitionMatch()
{
    GameData data;
    data.SetLines(Lines{handlingLine("HERON"), handlingLine("KESTREL")},
                  Lines{"1, heron, HERON, 238, 0.8", "2, kestrel, KESTREL, 250, 0.7"});
    ShownVehicle fields(data);
    fields.show("HERON");
    QCOMPARE(indexOrNone(data.FindIDELine("KESTREL")), 1);

    // A listed identifier typed as the wheel id of an earlier line does not
    // take the other vehicle's lookup there, so later wheel edits of either
    // vehicle still land in its own line.
    fields.setRimText(QStringLiteral("KESTREL"));
    QCOMPARE(data.IDELines().at(0), QByteArray("1, heron, HERON,  KESTREL, 0.8"));
    QCOMPARE(indexOrNone(data.FindIDELine("KESTREL")), 1);
    QCOMPARE(indexOrNone(data.FindIDELine("HERON")), 0);
    fields.setWheelSizeText(QStringLiteral("0.9"));
    QCOMPARE(data.IDELines().at(0), QByteArray("1, heron, HERON,  KESTREL, 0.9"));
    fields.show("KESTREL");
    fields.setWheelSizeText(QStringLiteral("0.6"));
    QCOMPARE(data.IDELines(),
             (Lines{"1, heron, HERON,  KESTREL, 0.9", "2, kestrel, KESTREL,  250, 0.6"}));

    // A comma typed into the wheel id makes a field of what stands before it,
    // and the lookup follows the scan there.
    fields.show("HERON");
    fields.setRimText(QStringLiteral("KESTREL, 238"));
    QCOMPARE(data.IDELines().at(0), QByteArray("1, heron, HERON,  KESTREL, 238, 0.9"));
    QCOMPARE(indexOrNone(data.FindIDELine("KESTREL")), 0);
    QCOMPARE(indexOrNone(FindIDELineScan(data.IDELines(), "KESTREL")), 0);
}

void TestLineLookup::showingAndEditingKeepsLookupsLikeScan()
{
    const Lines handling{handlingLine("HERON"), handlingLine("KESTREL\t"), handlingLine("OTTER"),
                         handlingLine("heron"), handlingLine("BADGER")};
    const Lines ide{"1,\theron,\tHERON,\t238,\t0.8", "2, kestrel, KESTREL, OTTER, 0.7",
                    "3, otter,  OTTER,  251,  0.6", "4, badger, BADGER, 239, 1.0",
                    "5, heron2, HERON, 240, 0.9"};
    const QByteArrayList keys{"HERON", "heron", "KESTREL", "OTTER", "BADGER", "251", "0.7"};
    GameData data;
    data.SetLines(handling, ide);
    ShownVehicle fields(data);

    const auto checkAll = [&](const char *step) {
        for (const QByteArray &key : keys) {
            const int line = indexOrNone(data.FindLine(key));
            const int ideLine = indexOrNone(data.FindIDELine(key));
            if (line != indexOrNone(FindLineScan(data.HandlingLines(), key)) ||
                ideLine != indexOrNone(FindIDELineScan(data.IDELines(), key))) {
                QTest::qFail(qPrintable(QStringLiteral("lookup of %1 after %2 differs from a scan")
                                            .arg(QLatin1String(key), QLatin1String(step))),
                             __FILE__, __LINE__);
                return false;
            }
        }
        return true;
    };

    QVERIFY(checkAll("setting the lines"));
    QCOMPARE(indexOrNone(data.FindIDELine("OTTER")), 2);
    fields.show("OTTER");
    QVERIFY(checkAll("showing OTTER"));
    fields.show("KESTREL");
    QVERIFY(checkAll("showing KESTREL"));
    fields.setRimText(QStringLiteral("250"));
    QVERIFY(checkAll("changing KESTREL's wheel id"));
    fields.setValueText(0, QStringLiteral("999"));
    QVERIFY(checkAll("editing KESTREL's mass"));
    fields.show("HERON");
    QVERIFY(checkAll("showing HERON"));
    fields.setRimText(QStringLiteral("OTTER"));
    QVERIFY(checkAll("giving HERON the wheel id OTTER"));
    QCOMPARE(indexOrNone(data.FindIDELine("OTTER")), 2);
    fields.setRimText(QStringLiteral("OTTER, 251"));
    QVERIFY(checkAll("giving HERON the wheel id OTTER, 251"));
    QCOMPARE(indexOrNone(data.FindIDELine("OTTER")), 0);
    fields.show("BADGER");
    fields.setWheelSizeText(QStringLiteral("0.7"));
    QVERIFY(checkAll("showing BADGER"));
}

void TestLineLookup::randomWheelEditsKeepLookupsLikeScan()
{
    // Wheel texts that hold identifiers, commas and blanks move keys between
    // lines, add fields and remove them; after every step each key must lead
    // where a scan leads.
    const QByteArrayList identifiers{"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO"};
    const QByteArrayList unlisted{"alpha", "250", "0.7", "car", "FOXTROT", "AL"};
    const QStringList texts{
        QStringLiteral("ALPHA"),        QStringLiteral("BRAVO"),    QStringLiteral("ECHO"),
        QStringLiteral("250"),          QStringLiteral("0.7"),      QString(),
        QStringLiteral("ALPHA, 1"),     QStringLiteral("x, DELTA"), QStringLiteral("CHARLIE ,"),
        QStringLiteral("BRAVO,ECHO,"),  QStringLiteral(" ALPHA "),  QStringLiteral("XALPHA"),
        QStringLiteral("car, FOXTROT"), QStringLiteral("AL"),
    };
    QRandomGenerator random(1234);

    Lines handling;
    for (const QByteArray &identifier : identifiers)
        handling.append(identifier + " 1 2 3");
    Lines ide;
    for (int i = 0; i < 10; ++i) {
        QByteArray line = QByteArray::number(i);
        const int fields = 1 + random.bounded(4);
        for (int f = 0; f < fields; ++f) {
            const QByteArray word = random.bounded(3) ? identifiers.at(random.bounded(5))
                                                      : unlisted.at(random.bounded(6));
            line += (random.bounded(2) ? ",\t" : ",  ") + word;
        }
        ide.append(line + ", 250, 0.7");
    }
    GameData data;
    data.SetLines(handling, ide);
    ShownVehicle fields(data);

    QByteArrayList keys = identifiers + unlisted;
    for (int step = 0; step < 3000; ++step) {
        const int action = random.bounded(6);
        if (action == 0)
            fields.show(keys.at(random.bounded(keys.size())));
        else if (action < 3)
            fields.setRimText(texts.at(random.bounded(texts.size())));
        else if (action < 5)
            fields.setWheelSizeText(texts.at(random.bounded(texts.size())));
        else
            data.LoadIDE(random.bounded(ide.size()));

        for (const QByteArray &key : keys) {
            const int got = indexOrNone(data.FindIDELine(key));
            const int expected = indexOrNone(FindIDELineScan(data.IDELines(), key));
            if (got != expected) {
                QCOMPARE(key + " at step " + QByteArray::number(step) + " -> " +
                             QByteArray::number(got),
                         key + " at step " + QByteArray::number(step) + " -> " +
                             QByteArray::number(expected));
            }
        }
    }
}

void TestLineLookup::anyRewriteKeepsLookupsLikeScan()
{
    // LineLookup is told of every rewritten definition line. Whatever the
    // line becomes, every key must lead where a scan leads afterwards.
    const QByteArrayList words{"ALPHA", "BRAVO", "CHARLIE", "alpha", "250", "", "AL", "ALPHAX"};
    const QByteArrayList separators{", ", ",", ",\t", " ,  ", " ", "\t"};
    QRandomGenerator random(4321);
    const auto randomLine = [&] {
        QByteArray line;
        const int pieces = random.bounded(7);
        for (int i = 0; i < pieces; ++i)
            line += words.at(random.bounded(words.size())) +
                    separators.at(random.bounded(separators.size()));
        return line;
    };

    // Most rewrites change only the runs of blanks and tabs, as showing a
    // vehicle does; now and then a blank goes into a word or between a word
    // and its comma.
    const auto respaced = [&](const QByteArray &line) {
        QByteArray result;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i] == ' ' || line[i] == '\t') {
                while (i + 1 < line.size() && (line[i + 1] == ' ' || line[i + 1] == '\t'))
                    ++i;
                for (int n = 1 + random.bounded(3); n > 0; --n)
                    result += random.bounded(2) ? ' ' : '\t';
                continue;
            }
            result += line[i];
            if (random.bounded(40) == 0)
                result += ' ';
        }
        return result;
    };

    const Lines handling{"ALPHA 1", "BRAVO 2", "CHARLIE 3", "AL 4"};
    Lines ide;
    for (int i = 0; i < 8; ++i)
        ide.append(randomLine());
    LineLookup lookup;
    lookup.Build(handling, ide);

    for (int step = 0; step < 6000; ++step) {
        const int index = random.bounded(ide.size());
        const QByteArray old =
            std::exchange(ide[index], step % 2 ? respaced(ide[index]) : randomLine());
        lookup.DefinitionLineChanged(ide, index, old);
        for (const QByteArray &key : words) {
            const int got = indexOrNone(lookup.FindIDELine(ide, key));
            const int expected = indexOrNone(FindIDELineScan(ide, key));
            if (got != expected) {
                QCOMPARE(key + " at step " + QByteArray::number(step) + " -> " +
                             QByteArray::number(got),
                         key + " at step " + QByteArray::number(step) + " -> " +
                             QByteArray::number(expected));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestLineLookup)
#include "TestLineLookup.moc"
