// Handling lines as text (HandlingPaste): copying vehicles' lines as a save
// would write them, reading pasted lines as the game reads its file, refusing
// a whole paste for one bad line, and which values of which vehicles pasted
// lines would change.
#include "Cp1252.h"
#include "GameData.h"
#include "HandlingPaste.h"
#include "VehicleColumns.h"

#include <QTest>

namespace {

// The 32 values "<prefix>1" to "<prefix>32".
QByteArrayList values(const QByteArray &prefix)
{
    // Counts up to HandlingLine::ValueCount, so the helper follows the line width the code under
    // test uses.
    QByteArrayList list;
    for (int i = 1; i <= HandlingLine::ValueCount; ++i)
        list << prefix + QByteArray::number(i);
    return list;
}

QByteArray line(const QByteArray &identifier, const QByteArrayList &values,
                const QByteArray &separator = " ")
{
    // The separator goes after the identifier as well as between values. Passing "\t" or " \t  "
    // gives the irregular spacing the parse rows need.
    return identifier + separator + values.join(separator);
}

// KESTREL's line is spaced with tabs and runs of blanks; ABC1 and abc1 are
// one identifier in two spellings, which share the first line; caf\xe9 has a
// byte above 127 in its name.
GameData game()
{
    // Handling line indices are 0 for the comment, 1 KESTREL, 2 ABC1, 3 abc1, 4 caf\xe9 and 5 VAN.
    // The definition lines give ABC1 a definition line.
    GameData data;
    data.SetLines({"; made-up vehicles", "KESTREL\t" + values("k").join("  "),
                   line("ABC1", values("a")), line("abc1", values("b")),
                   line("caf\xe9", values("c")), line("VAN", values("v"))},
                  {"cars", "90, ABC1, abc1, car, 250, 0.7"});
    return data;
}

// Rows of game()'s list.
enum Row { Abc, AbcLower, Cafe, Kestrel, Van };

using Numbers = QList<int>;

} // namespace

class TestHandlingPaste : public QObject
{
    Q_OBJECT

private slots:
    void copiesLinesAsSaved_data();
    void copiesLinesAsSaved();
    void readsLinesAsTheGameDoes_data();
    void readsLinesAsTheGameDoes();
    void refusesTheWholeTextForOneLine_data();
    void refusesTheWholeTextForOneLine();
    void plansOnlyValuesThatChange();
    void ignoresLinesThatNameNoVehicleOrOneNamedBefore();
    void givesOneLineToTheTargetVehicle();
    void copiedLinesPasteBackAsNoChange();
};

void TestHandlingPaste::copiesLinesAsSaved_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("text");

    const GameData data = game();
    // Decodes a stored line's bytes with Cp1252, so the expected text holds whatever those bytes
    // were, including KESTREL's tabs.
    const auto lineText = [&data](int index) {
        return Cp1252::decode(data.HandlingLines().at(index));
    };
    QTest::newRow("one vehicle") << QList<int>{Van} << lineText(5);
    // Tabs and runs of blanks stay until a vehicle is shown or edited, and
    // a save writes them so.
    QTest::newRow("a line spaced by hand") << QList<int>{Kestrel} << lineText(1);
    QTest::newRow("many, in the order given")
        << QList<int>{Van, Abc, Cafe} << lineText(5) + u'\n' + lineText(2) + u'\n' + lineText(4);
    // Both spellings find the first line, which is copied once.
    QTest::newRow("two entries of one line")
        << QList<int>{Abc, AbcLower, Van} << lineText(2) + u'\n' + lineText(5);
    // Spelled out rather than taken from the stored line, this shows that byte 0xE9 comes out as
    // the character U+00E9.
    QTest::newRow("a byte above 127")
        << QList<int>{Cafe}
        << QStringLiteral("caf\u00e9 ") + QString::fromLatin1(values("c").join(' '));
}

void TestHandlingPaste::copiesLinesAsSaved()
{
    QFETCH(QList<int>, rows);
    QFETCH(QString, text);
    QCOMPARE(HandlingPaste::copiedLines(game(), rows), text);
}

void TestHandlingPaste::readsLinesAsTheGameDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("identifiers");
    QTest::addColumn<Numbers>("numbers");

    const QString plain = QString::fromLatin1(line("CAR", values("x")));
    const QString tabbed = QString::fromLatin1(line("TRUCK", values("y"), "\t"));
    QTest::newRow("one line") << plain << QStringList{QStringLiteral("CAR")} << Numbers{1};
    QTest::newRow("one line and a line end")
        << plain + u'\n' << QStringList{QStringLiteral("CAR")} << Numbers{1};
    QTest::newRow("tabs, runs of blanks, blanks around")
        << QStringLiteral("  ") + QString::fromLatin1(line("CAR", values("x"), " \t  ")) +
               QStringLiteral(" \t")
        << QStringList{QStringLiteral("CAR")} << Numbers{1};
    QTest::newRow("comments and empty lines between")
        << QStringLiteral("; from a mod's read-me\r\n\r\n") + plain +
               QStringLiteral("\r\n   \r\n\t; TRUCK as it ships\r\n% 1 2 3\r\n") + tabbed
        << QStringList{QStringLiteral("CAR"), QStringLiteral("TRUCK")} << Numbers{3, 7};
    QTest::newRow("lone CR and LF as line ends")
        << QStringLiteral("\r") + plain + QStringLiteral("\n\n") + tabbed
        << QStringList{QStringLiteral("CAR"), QStringLiteral("TRUCK")} << Numbers{2, 4};
    // Lines starting with ';' or '$' and an empty line give no vehicle and no problem.
    QTest::newRow("nothing but comments")
        << QStringLiteral(";a\n\n$b") << QStringList() << Numbers();
}

void TestHandlingPaste::readsLinesAsTheGameDoes()
{
    QFETCH(QString, text);
    QFETCH(QStringList, identifiers);
    QFETCH(Numbers, numbers);
    const HandlingPaste::Parsed parsed = HandlingPaste::parse(text);
    QVERIFY(!parsed.problem);
    QStringList read;
    Numbers readNumbers;
    for (const HandlingPaste::PastedLine &pasted : parsed.lines) {
        read << QString::fromLatin1(pasted.identifier);
        readNumbers << pasted.number;
        // Only CAR and TRUCK occur, so any identifier other than CAR is checked against TRUCK's
        // "y" values.
        const QByteArray prefix = pasted.identifier == "CAR" ? "x" : "y";
        QCOMPARE(QByteArrayList(pasted.values.begin(), pasted.values.end()), values(prefix));
    }
    QCOMPARE(read, identifiers);
    QCOMPARE(readNumbers, numbers);
}

void TestHandlingPaste::refusesTheWholeTextForOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("reason");

    const QString good = QString::fromLatin1(line("CAR", values("x")));
    QByteArrayList short31 = values("y");
    short31.removeLast();
    QByteArrayList long33 = values("y");
    long33 << "extra";
    QTest::newRow("31 values") << good + u'\n' + QString::fromLatin1(line("VAN", short31)) << 2
                               << QStringLiteral("It holds 31 values after the name; a "
                                                 "handling line holds 32.");
    QTest::newRow("33 values") << QString::fromLatin1(line("VAN", long33)) + u'\n' + good << 1
                               << QStringLiteral("It holds 33 values after the name; a "
                                                 "handling line holds 32.");
    QTest::newRow("a name alone") << good + QStringLiteral("\n\nVAN") << 3
                                  << QStringLiteral("It holds 0 values after the name; a "
                                                    "handling line holds 32.");
    QTest::newRow("a value the files cannot hold")
        << good + u'\n' + good.left(4) + QStringLiteral("1500\u2192") + good.mid(6) << 2
        << QStringLiteral("Its Mass (\"1500\u2192\") cannot be taken: It holds a character "
                          "that the game files cannot hold.");
    // U+0420 is a Cyrillic letter that looks like P, which Cp1252 cannot encode.
    QTest::newRow("a name the files cannot hold")
        << QStringLiteral("CA\u0420") + good.mid(3) << 1
        << QStringLiteral("Its name holds a character that the game files cannot hold.");
}

void TestHandlingPaste::refusesTheWholeTextForOneLine()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(QString, reason);
    const HandlingPaste::Parsed parsed = HandlingPaste::parse(text);
    QVERIFY(parsed.problem);
    QCOMPARE(parsed.problem->number, number);
    QCOMPARE(parsed.problem->reason, reason);
    // The reported text is the refused line as it stands in the input. These rows use bare '\n',
    // so splitting on it finds that line at number - 1.
    QCOMPARE(parsed.problem->text, text.split(u'\n').at(number - 1));
    // A refused paste keeps none of the lines read before the bad one.
    QVERIFY(parsed.lines.isEmpty());
}

void TestHandlingPaste::plansOnlyValuesThatChange()
{
    const GameData data = game();
    QByteArrayList vanValues = values("v");
    // In VAN's own values only the first and last are changed, so exactly two changes are
    // expected, both on the Van row.
    vanValues[0] = "1200.5";
    vanValues[31] = "3";
    // KESTREL's own values, spaced as a save would not space them: nothing
    // of his changes.
    const QString text =
        QString::fromLatin1(line("van", vanValues) + "\n" + line("KESTREL", values("k"), "\t"));
    // "van" finds VAN despite its case. Each change records the pasted line's number, here 1, with
    // the value before and after.
    const HandlingPaste::Plan plan = HandlingPaste::plan(data, HandlingPaste::parse(text).lines);
    QCOMPARE(plan.changes.size(), 2);
    QCOMPARE(plan.changes[0].row, int(Van));
    QCOMPARE(plan.changes[0].column, 0);
    QCOMPARE(plan.changes[0].before, QByteArray("v1"));
    QCOMPARE(plan.changes[0].after, QByteArray("1200.5"));
    QCOMPARE(plan.changes[0].number, 1);
    QCOMPARE(plan.changes[1].column, 31);
    QCOMPARE(plan.changes[1].before, QByteArray("v32"));
    QCOMPARE(plan.changes[1].after, QByteArray("3"));
    QVERIFY(plan.ignored.isEmpty());
}

void TestHandlingPaste::ignoresLinesThatNameNoVehicleOrOneNamedBefore()
{
    const GameData data = game();
    const QString text =
        QString::fromLatin1(line("BOAT", values("z")) + "\n" + line("abc1", values("q")) + "\n" +
                            line("ABC1", values("r")));
    const HandlingPaste::Plan plan = HandlingPaste::plan(data, HandlingPaste::parse(text).lines);
    QCOMPARE(plan.ignored.size(), 2);
    QCOMPARE(plan.ignored[0].number, 1);
    QCOMPARE(plan.ignored[0].identifier, QByteArray("BOAT"));
    QCOMPARE(plan.ignored[0].reason, QStringLiteral("No vehicle of this folder has that name."));
    QCOMPARE(plan.ignored[1].number, 3);
    QCOMPARE(plan.ignored[1].reason,
             QStringLiteral("Line 2 already gives this vehicle its values."));
    // The line of both spellings gets the values of the first line naming it.
    QCOMPARE(plan.changes.size(), HandlingLine::ValueCount);
    for (const HandlingPaste::Change &change : plan.changes) {
        QCOMPARE(change.row, int(Abc));
        // Every value changes because the "q" values differ from the shared line's "a" values. The
        // change list covers the shared line's row Abc only, not AbcLower.
        QCOMPARE(change.after, values("q").at(change.column));
    }
}

void TestHandlingPaste::givesOneLineToTheTargetVehicle()
{
    const GameData data = game();
    const QList<HandlingPaste::PastedLine> lines =
        HandlingPaste::parse(QString::fromLatin1(line("VAN", values("v")))).lines;
    // On its own vehicle the line changes nothing; on CAF\xc9 every value.
    QVERIFY(HandlingPaste::plan(data, lines).changes.isEmpty());
    // A target row sends the line's values to that vehicle whatever the line's identifier says, so
    // all 32 of caf\xe9's "c" values become VAN's "v" values.
    const HandlingPaste::Plan plan = HandlingPaste::plan(data, lines, Cafe);
    QCOMPARE(plan.changes.size(), HandlingLine::ValueCount);
    for (const HandlingPaste::Change &change : plan.changes) {
        QCOMPARE(change.row, int(Cafe));
        QCOMPARE(change.before, values("c").at(change.column));
        QCOMPARE(change.after, values("v").at(change.column));
    }
    QVERIFY(plan.ignored.isEmpty());
    // A target of a line that names no vehicle works the same.
    const QList<HandlingPaste::PastedLine> boat =
        HandlingPaste::parse(QString::fromLatin1(line("BOAT", values("c")))).lines;
    // BOAT carrying caf\xe9's own values changes nothing on caf\xe9 and every value on VAN. This
    // shows that a target overrides the name lookup.
    QVERIFY(HandlingPaste::plan(data, boat, Cafe).changes.isEmpty());
    QCOMPARE(HandlingPaste::plan(data, boat, Van).changes.size(), HandlingLine::ValueCount);
}

// Copying the four distinct lines and pasting them back must parse without a problem. Each line
// must find its own vehicle, with no change and nothing ignored.
void TestHandlingPaste::copiedLinesPasteBackAsNoChange()
{
    const GameData data = game();
    const QList<int> rows{Abc, Cafe, Kestrel, Van};
    const HandlingPaste::Parsed parsed =
        HandlingPaste::parse(HandlingPaste::copiedLines(data, rows));
    QVERIFY(!parsed.problem);
    QCOMPARE(parsed.lines.size(), rows.size());
    const HandlingPaste::Plan plan = HandlingPaste::plan(data, parsed.lines);
    QVERIFY(plan.changes.isEmpty());
    QVERIFY(plan.ignored.isEmpty());
}

QTEST_APPLESS_MAIN(TestHandlingPaste)
#include "TestHandlingPaste.moc"
