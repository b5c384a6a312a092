// The vehicle list built from the handling lines: which lines give entries,
// how an entry is named, the order of the entries, and the key each keeps
// (VehicleList, and the list GameData makes at load).
#include "GameData.h"
#include "VehicleList.h"

#include <QTest>

// Checks which handling lines give entries, how names and keys come from a line, and the order of
// the entries, both from ListVehicles and from GameData after SetLines.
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

// Rows show the name running to the first space and then losing one final digit, if there is one.
// After that, it loses a final byte that is not a digit, an ASCII letter or @. For example, "AB12"
// becomes "AB1", and "AB_1" becomes "AB" once the 1 and then the _ are gone. The key keeps the
// whole first field.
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
    // The name runs to the first space, so the tab stays inside it, while the key stops at the
    // tab; that is why name and key differ here.
    QTest::newRow("name runs on past a tab")
        << QByteArray("AB\tCD EF") << QByteArrayList{"AB\tCD"} << QByteArray("AB");
    QTest::newRow("name past a tab, digit removed")
        << QByteArray("AB\tC1 EF") << QByteArrayList{"AB\tC"} << QByteArray("AB");
    // A line starting with ; % ! or $ is a comment and, like an empty line, gives no entry.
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
    // Every middle name sorts between AAAA and ZZZZ, so when the middle line gives an entry it
    // lands at index 1.
    QCOMPARE(entries.size(), names.size() + 2);
    QCOMPARE(entries.first().name, QByteArray("AAAA"));
    QCOMPARE(entries.last().name, QByteArray("ZZZZ"));
    if (!names.isEmpty()) {
        QCOMPARE(entries.at(1).name, names.first());
        QCOMPARE(entries.at(1).key, key);
    }
}

// Entries are sorted by name, ignoring case, and keys follow their entries. Names that tie keep
// the order of their lines in the file.
void TestVehicleList::order_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArrayList>("names");
    QTest::addColumn<QByteArrayList>("keys");

    QTest::newRow("sorted ignoring case")
        << QByteArrayList{"heron 1", "Kite 2", "BADGER 3", "apple 4"}
        << QByteArrayList{"apple", "BADGER", "heron", "Kite"}
        << QByteArrayList{"apple", "BADGER", "heron", "Kite"};
    // K10 loses its last digit and is named K1, while its key stays K10. Digits come before
    // letters, so the order is K1, K9X, KITE.
    QTest::newRow("digits before letters")
        << QByteArrayList{"KITE 1", "K9X 2", "K10 3"} << QByteArrayList{"K1", "K9X", "KITE"}
        << QByteArrayList{"K10", "K9X", "KITE"};
    QTest::newRow("duplicates kept in file order")
        << QByteArrayList{"OTTER 1", "HERON 2", "OTTER 3"}
        << QByteArrayList{"HERON", "OTTER", "OTTER"} << QByteArrayList{"HERON", "OTTER", "OTTER"};
    QTest::newRow("names equal but for case keep file order")
        << QByteArrayList{"otter 1", "OTTER 2", "Otter 3"}
        << QByteArrayList{"otter", "OTTER", "Otter"} << QByteArrayList{"otter", "OTTER", "Otter"};
    // Ties are decided by the name, not the key: ABC1, ABC and ABC2 all become ABC and stay in
    // file order.
    QTest::newRow("shortened names equal to another keep file order")
        << QByteArrayList{"ABC1 1", "ABC 2", "ABC2 3"} << QByteArrayList{"ABC", "ABC", "ABC"}
        << QByteArrayList{"ABC1", "ABC", "ABC2"};
    // The earlier line still comes first here, although its key ABC would also sort first; the
    // reverse row shows that file order, not the key, decides.
    QTest::newRow("reverse file order")
        << QByteArrayList{"ABC 2", "ABC1 1"} << QByteArrayList{"ABC", "ABC"}
        << QByteArrayList{"ABC", "ABC1"};
    QTest::newRow("comments and empty lines between")
        << QByteArrayList{"; header", "", "ZULU 1", "% x", "ALPHA 2", "", ""}
        << QByteArrayList{"ALPHA", "ZULU"} << QByteArrayList{"ALPHA", "ZULU"};
    // No lines give no entries, and GameData lists none either.
    QTest::newRow("no lines") << QByteArrayList() << QByteArrayList() << QByteArrayList();

    // Names that share their first sixteen bytes, ignoring case, are put in
    // order by what follows, under the same rules.
    QTest::newRow("long names ordered by the bytes after the sixteenth")
        << QByteArrayList{"ABCDEFGHIJKLMNOPzebra 1", "abcdefghijklmnopAPPLE 2",
                          "AbCdEfGhIjKlMnOpMango 3"}
        << QByteArrayList{"abcdefghijklmnopAPPLE", "AbCdEfGhIjKlMnOpMango", "ABCDEFGHIJKLMNOPzebra"}
        << QByteArrayList{"abcdefghijklmnopAPPLE", "AbCdEfGhIjKlMnOpMango",
                          "ABCDEFGHIJKLMNOPzebra"};
    // Folded to small letters, the underscore comes before every letter; by
    // the bytes as they stand, or folded to capitals, it would not.
    QTest::newRow("case ignored after the sixteenth byte")
        << QByteArrayList{"SIXTEEN_BYTES_AAzeta 1", "sixteen_bytes_aaALPHA 2",
                          "Sixteen_Bytes_Aa_mid 3"}
        << QByteArrayList{"Sixteen_Bytes_Aa_mid", "sixteen_bytes_aaALPHA", "SIXTEEN_BYTES_AAzeta"}
        << QByteArrayList{"Sixteen_Bytes_Aa_mid", "sixteen_bytes_aaALPHA", "SIXTEEN_BYTES_AAzeta"};
    // S and OE with caron and ligature: capitals 0x8A and 0x8C, small letters
    // 0x9A and 0x9C.
    QTest::newRow("code page letters folded after the sixteenth byte")
        << QByteArrayList{"LONGSHAREDPREFIX\x9a"
                          "a 1",
                          "LONGSHAREDPREFIX\x8c"
                          "b 2",
                          "LONGSHAREDPREFIX\x8a"
                          "c 3"}
        << QByteArrayList{"LONGSHAREDPREFIX\x9a"
                          "a",
                          "LONGSHAREDPREFIX\x8a"
                          "c",
                          "LONGSHAREDPREFIX\x8c"
                          "b"}
        << QByteArrayList{"LONGSHAREDPREFIX\x9a"
                          "a",
                          "LONGSHAREDPREFIX\x8a"
                          "c",
                          "LONGSHAREDPREFIX\x8c"
                          "b"};
    // The sixteen-byte name has nothing after its sixteenth byte, so it sorts first. Then, where
    // the rest agrees, the shorter name comes before the longer.
    QTest::newRow("a long name before the longer names it begins")
        << QByteArrayList{"LONGSHAREDPREFIXABC 1", "LONGSHAREDPREFIXAB 2", "LONGSHAREDPREFIX 3"}
        << QByteArrayList{"LONGSHAREDPREFIX", "LONGSHAREDPREFIXAB", "LONGSHAREDPREFIXABC"}
        << QByteArrayList{"LONGSHAREDPREFIX", "LONGSHAREDPREFIXAB", "LONGSHAREDPREFIXABC"};
    // The first sixteen bytes of a shorter name are filled up with NUL bytes,
    // so the two look alike until the rest is compared.
    QTest::newRow("a name of 15 bytes before one with NUL as its 16th")
        << QByteArrayList{QByteArray("FIFTEENBYTESXYZ\0Q 1", 19), "FIFTEENBYTESXYZ 2"}
        << QByteArrayList{"FIFTEENBYTESXYZ", QByteArray("FIFTEENBYTESXYZ\0Q", 17)}
        << QByteArrayList{"FIFTEENBYTESXYZ", QByteArray("FIFTEENBYTESXYZ\0Q", 17)};
    // Ignoring case, "aaa" comes before "zed". The three spellings of "zed" tie and keep file
    // order.
    QTest::newRow("long names equal but for case keep file order")
        << QByteArrayList{"LONGSHAREDPREFIXzed 1", "LONGSHAREDPREFIXaaa 2", "longsharedprefixZED 3",
                          "LongSharedPrefixZed 4"}
        << QByteArrayList{"LONGSHAREDPREFIXaaa", "LONGSHAREDPREFIXzed", "longsharedprefixZED",
                          "LongSharedPrefixZed"}
        << QByteArrayList{"LONGSHAREDPREFIXaaa", "LONGSHAREDPREFIXzed", "longsharedprefixZED",
                          "LongSharedPrefixZed"};

    // Enough equal names that a sort which is not stable shows it: short
    // names, and long ones that are told apart only after the sixteenth byte.
    const auto addManyEqualNames = [](const char *row, const QByteArray &prefix) {
        // Each key ends in one of these nine marks followed by a digit, and the name loses both.
        // So every name is the prefix plus CAR or ZED. The suffixes repeat only every 90 lines, so
        // all 60 keys differ: i = 0 gives "ZED_0", and i = 1 gives "CAR`1".
        const QByteArray marks("_`{|}~[]^");
        QByteArrayList lines;
        QByteArrayList carKeys;
        QByteArrayList zedKeys;
        for (int i = 0; i < 60; ++i) {
            const QByteArray suffix =
                QByteArray(1, marks.at(i % marks.size())) + char('0' + i % 10);
            // i = 0, 3, 6, … give ZED and the rest give CAR, so there are 20 ZED lines and 40 CAR
            // lines, interleaved in the file.
            const QByteArray key = prefix + (i % 3 ? "CAR" : "ZED") + suffix;
            lines.append(key + " 1 2");
            (i % 3 ? carKeys : zedKeys).append(key);
        }
        // CAR sorts before ZED, so 40 CAR names come first, then 20 ZED names. Within each group
        // the keys must stay in file order, which a sort that is not stable would disturb.
        QTest::newRow(row) << lines
                           << (QByteArrayList(carKeys.size(), prefix + "CAR") +
                               QByteArrayList(zedKeys.size(), prefix + "ZED"))
                           << (carKeys + zedKeys);
    };
    addManyEqualNames("many equal names keep file order", QByteArray());
    // With a sixteen-byte prefix, the names are alike over their first sixteen bytes and differ
    // only in what follows.
    addManyEqualNames("many equal long names keep file order", "LONGSHAREDPREFIX");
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

// This builds a main that runs every slot without a GUI application; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestVehicleList)
#include "TestVehicleList.moc"
