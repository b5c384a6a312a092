// The vehicle list built from the handling lines: which lines give entries,
// how an entry is named, the order of the entries, and the key each keeps
// (VehicleList, and the list GameData makes at load).
#include "GameData.h"
#include "VehicleList.h"

#include <QTest>

class TestVehicleList : public QObject
{
    Q_OBJECT

private slots:
    void naming_data();
    void naming();
    void order_data();
    void order();
    void everyKeyFindsItsLine();
};

void TestVehicleList::naming_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArrayList>("names"); // empty: the line gives no entry
    QTest::addColumn<QByteArray>("key");

    QTest::newRow("plain name") << QByteArray("Abc 1 2") << QByteArrayList{"Abc"}
                                << QByteArray("Abc");
    QTest::newRow("trailing digit removed")
        << QByteArray("ABC1 1 2") << QByteArrayList{"ABC"} << QByteArray("ABC1");
    QTest::newRow("only one digit removed")
        << QByteArray("AB12 1 2") << QByteArrayList{"AB1"} << QByteArray("AB12");
    QTest::newRow("digit, then underscore removed")
        << QByteArray("AB_1 1 2") << QByteArrayList{"AB"} << QByteArray("AB_1");
    QTest::newRow("underscore removed, digit before it kept")
        << QByteArray("AB1_ 1 2") << QByteArrayList{"AB1"} << QByteArray("AB1_");
    QTest::newRow("lower-case letters kept")
        << QByteArray("abc 1") << QByteArrayList{"abc"} << QByteArray("abc");
    QTest::newRow("at sign kept") << QByteArray("AB@ 1") << QByteArrayList{"AB@"}
                                  << QByteArray("AB@");
    QTest::newRow("square bracket removed")
        << QByteArray("AB[ 1") << QByteArrayList{"AB"} << QByteArray("AB[");
    QTest::newRow("grave accent removed")
        << QByteArray("AB` 1") << QByteArrayList{"AB"} << QByteArray("AB`");
    QTest::newRow("accented capital removed")
        << QByteArray("AB\xc9 1") << QByteArrayList{"AB"} << QByteArray("AB\xc9");
    QTest::newRow("accented small letter removed")
        << QByteArray("AB\xe9 1") << QByteArrayList{"AB"} << QByteArray("AB\xe9");
    QTest::newRow("digit then accented letter removed") << QByteArray("AB\xe9"
                                                                      "1 1")
                                                        << QByteArrayList{"AB"}
                                                        << QByteArray("AB\xe9"
                                                                      "1");
    QTest::newRow("full stop removed")
        << QByteArray("AB. 1") << QByteArrayList{"AB"} << QByteArray("AB.");
    QTest::newRow("name runs on past a tab")
        << QByteArray("AB\tCD EF") << QByteArrayList{"AB\tCD"} << QByteArray("AB");
    QTest::newRow("name past a tab, digit removed")
        << QByteArray("AB\tC1 EF") << QByteArrayList{"AB\tC"} << QByteArray("AB");
    QTest::newRow("semicolon comment") << QByteArray(";ABC 1") << QByteArrayList() << QByteArray();
    QTest::newRow("percent comment") << QByteArray("%ABC 1") << QByteArrayList() << QByteArray();
    QTest::newRow("exclamation comment")
        << QByteArray("!ABC 1") << QByteArrayList() << QByteArray();
    QTest::newRow("dollar comment") << QByteArray("$ABC 1") << QByteArrayList() << QByteArray();
    QTest::newRow("empty line") << QByteArray() << QByteArrayList() << QByteArray();
}

void TestVehicleList::naming()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArrayList, names);
    QFETCH(QByteArray, key);

    // Between two ordinary vehicles, so that a skipped line is seen to be
    // skipped and not merely empty.
    const QList<VehicleEntry> entries = ListVehicles(Lines{"AAAA 1", line, "ZZZZ 1"});
    QCOMPARE(entries.size(), names.size() + 2);
    QCOMPARE(entries.first().name, QByteArray("AAAA"));
    QCOMPARE(entries.last().name, QByteArray("ZZZZ"));
    if (!names.isEmpty()) {
        QCOMPARE(entries.at(1).name, names.first());
        QCOMPARE(entries.at(1).key, key);
    }
}

void TestVehicleList::order_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArrayList>("names");
    QTest::addColumn<QByteArrayList>("keys");

    QTest::newRow("sorted ignoring case")
        << QByteArrayList{"heron 1", "Kite 2", "BADGER 3", "apple 4"}
        << QByteArrayList{"apple", "BADGER", "heron", "Kite"}
        << QByteArrayList{"apple", "BADGER", "heron", "Kite"};
    QTest::newRow("digits before letters")
        << QByteArrayList{"KITE 1", "K9X 2", "K10 3"} << QByteArrayList{"K1", "K9X", "KITE"}
        << QByteArrayList{"K10", "K9X", "KITE"};
    QTest::newRow("duplicates kept in file order")
        << QByteArrayList{"OTTER 1", "HERON 2", "OTTER 3"}
        << QByteArrayList{"HERON", "OTTER", "OTTER"} << QByteArrayList{"HERON", "OTTER", "OTTER"};
    QTest::newRow("names equal but for case keep file order")
        << QByteArrayList{"otter 1", "OTTER 2", "Otter 3"}
        << QByteArrayList{"otter", "OTTER", "Otter"} << QByteArrayList{"otter", "OTTER", "Otter"};
    QTest::newRow("shortened names equal to another keep file order")
        << QByteArrayList{"ABC1 1", "ABC 2", "ABC2 3"} << QByteArrayList{"ABC", "ABC", "ABC"}
        << QByteArrayList{"ABC1", "ABC", "ABC2"};
    QTest::newRow("reverse file order")
        << QByteArrayList{"ABC 2", "ABC1 1"} << QByteArrayList{"ABC", "ABC"}
        << QByteArrayList{"ABC", "ABC1"};
    QTest::newRow("comments and empty lines between")
        << QByteArrayList{"; header", "", "ZULU 1", "% x", "ALPHA 2", "", ""}
        << QByteArrayList{"ALPHA", "ZULU"} << QByteArrayList{"ALPHA", "ZULU"};
    QTest::newRow("no lines") << QByteArrayList() << QByteArrayList() << QByteArrayList();

    // Enough equal names that a sort which is not stable shows it.
    const QByteArray marks("_`{|}~[]^");
    QByteArrayList lines;
    QByteArrayList carKeys;
    QByteArrayList zedKeys;
    for (int i = 0; i < 60; ++i) {
        const QByteArray suffix = QByteArray(1, marks.at(i % marks.size())) + char('0' + i % 10);
        const QByteArray key = (i % 3 ? "CAR" : "ZED") + suffix;
        lines.append(key + " 1 2");
        (i % 3 ? carKeys : zedKeys).append(key);
    }
    QTest::newRow("many equal names keep file order")
        << lines << (QByteArrayList(carKeys.size(), "CAR") + QByteArrayList(zedKeys.size(), "ZED"))
        << (carKeys + zedKeys);
}

void TestVehicleList::order()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArrayList, names);
    QFETCH(QByteArrayList, keys);

    QByteArrayList gotNames;
    QByteArrayList gotKeys;
    for (const VehicleEntry &entry : ListVehicles(lines)) {
        gotNames.append(entry.name);
        gotKeys.append(entry.key);
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotKeys, keys);

    // GameData lists the same at load.
    GameData data;
    data.SetLines(lines, Lines());
    QCOMPARE(data.VehicleCount(), names.size());
    for (int row = 0; row < data.VehicleCount(); ++row) {
        QCOMPARE(data.Vehicles().at(row).name, names.at(row));
        QCOMPARE(data.Vehicles().at(row).key, keys.at(row));
    }
}

void TestVehicleList::everyKeyFindsItsLine()
{
    const Lines lines{"; made-up vehicles",
                      "KESTREL 1 2",
                      "kestrel2 1 2",
                      "HERON\t1 2",
                      "OTTER1 1",
                      "OTTER 1",
                      "",
                      "BADGER 1",
                      "BADGER 2"};
    GameData data;
    data.SetLines(lines, Lines());
    const QList<VehicleEntry> entries = data.ListVehicles();
    QCOMPARE(entries.size(), 7);

    // Each key leads to a line with that very identifier; equal identifiers
    // lead to the first of them.
    QList<int> found;
    for (const VehicleEntry &entry : entries) {
        const std::optional<int> index = data.FindLine(entry.key);
        QVERIFY2(index, qPrintable(QString::fromLatin1(entry.key)));
        QCOMPARE(GameData::Identifier(lines.at(*index)).toByteArray(), entry.key);
        found.append(*index);
    }
    std::sort(found.begin(), found.end());
    QCOMPARE(found, (QList<int>{1, 2, 3, 4, 5, 7, 7}));
}

QTEST_GUILESS_MAIN(TestVehicleList)
#include "TestVehicleList.moc"
