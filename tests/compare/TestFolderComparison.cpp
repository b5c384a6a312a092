// This folder's vehicles beside another copy of the files
// (FolderComparison): matching vehicles by identifier, the columns in which
// they differ as this folder's lines stand now, another folder read with the
// reasons of files that cannot be, and the originals a save kept. Also that
// reading every value at once (VehicleValues) gives what the views read one
// by one.
#include "FolderComparison.h"
#include "GameData.h"
#include "TempGame.h"
#include "VehicleValues.h"

#include <QFile>
#include <QTest>

namespace {

// Builds a handling line from an identifier and count values, each after one space, named prefix
// plus its 1-based place: line("CAR", "v", 3) gives "CAR v1 v2 v3". The default count of 32 makes
// a full line.
QByteArray line(const QByteArray &identifier, const QByteArray &prefix, int count = 32)
{
    QByteArray result = identifier;
    for (int i = 1; i <= count; ++i)
        result += ' ' + prefix + QByteArray::number(i);
    return result;
}

// Joins with CR LF, so the files written from these lines end their lines the way the game's own
// files do.
QByteArray joined(const QByteArrayList &lines)
{
    return lines.join("\r\n");
}

using Columns = QList<int>;

// Turns the per-column flags into the ascending list of flagged column indices, so a failed
// QCOMPARE prints which columns differ rather than a bit pattern.
QList<int> columnsOf(const FolderComparison::Columns &columns)
{
    QList<int> list;
    for (int column = 0; column < VehicleColumn::Count; ++column) {
        if (columns[size_t(column)])
            list << column;
    }
    return list;
}

} // namespace

class TestFolderComparison : public QObject
{
    Q_OBJECT

private slots:
    void matchesVehiclesByIdentifier();
    void differences_data();
    void differences();
    void differencesFollowEdits();
    void namesFilesThatCannotBeRead();
    void comparesWithTheOriginalsASaveKept();
    void readsEveryValueAsTheViewsDo_data();
    void readsEveryValueAsTheViewsDo();
};

// Their file starts with a comment line and spells BUS in lower case. Matching still pairs it with
// this folder's BUS, so identifiers match regardless of case. Each side's indices follow the order
// given in the comment below.
void TestFolderComparison::matchesVehiclesByIdentifier()
{
    TempGame other;
    QVERIFY(other.writeBoth(
        joined({"; theirs", line("bus", "b"), line("TRUCK", "t"), line("CAR", "c")}), "cars"));
    GameData mine;
    mine.SetLines({line("CAR", "c"), line("BUS", "b"), line("VAN", "v")}, {});
    FolderComparison comparison = FolderComparison::ofFolder(other.dir());
    QVERIFY(comparison.handlingRead());
    QCOMPARE(comparison.name(), other.dir());
    comparison.match(mine);
    // Mine: BUS, CAR, VAN. Theirs: bus, CAR, TRUCK.
    QVERIFY(comparison.hasMatch(0));
    // Row 2 here is VAN and index 2 there is TRUCK. Each has no partner, so each is listed as
    // present on one side only.
    QVERIFY(comparison.hasMatch(1));
    QVERIFY(!comparison.hasMatch(2));
    QCOMPARE(comparison.onlyHere(), QList<int>{2});
    QCOMPARE(comparison.onlyThere(), QList<int>{2});
    QCOMPARE(comparison.otherVehicles().at(2).key, QByteArray("TRUCK"));
    // Both a matched row with equal lines and an unmatched row report no differing columns, and an
    // unmatched row reads an empty value from the other side.
    QVERIFY(comparison.differences(mine, 0).none());
    QVERIFY(comparison.differences(mine, 2).none());
    QCOMPARE(comparison.otherValue(2, 0), QByteArray());
}

void TestFolderComparison::differences_data()
{
    QTest::addColumn<QByteArray>("mine");
    QTest::addColumn<QByteArray>("mineIDE");
    QTest::addColumn<QByteArray>("theirs");
    QTest::addColumn<QByteArray>("theirIDE");
    QTest::addColumn<Columns>("columns");

    // The definition line's fifth field, 250, is read as the wheel model and the sixth, 0.7, as
    // the wheel scale. The rows below change exactly these.
    const QByteArray car = line("CAR", "v");
    const QByteArray ide = "90, CAR, car, car, 250, 0.7";
    QTest::newRow("same bytes") << car << ide << car << ide << Columns();
    // Tabs, runs of blanks and blanks around commas all give no differing column, so values are
    // compared one by one, not as whole bytes.
    QTest::newRow("other spacing")
        << QByteArray(car).replace(' ', '\t') << ide << QByteArray(car).replace(" v2 ", "   v2  ")
        << QByteArray("90, CAR, car, car,\t250,  0.7") << Columns();
    // " v1 " is replaced with its blanks on both sides so that v10 to v19 are left alone. " v32"
    // has no trailing blank because it ends the line. Columns 0 and 31 are therefore the only ones
    // flagged.
    QTest::newRow("mass and lights")
        << car << ide << QByteArray(car).replace(" v1 ", " 1500 ").replace(" v32", " 3") << ide
        << Columns{0, 31};
    QTest::newRow("wheel scale") << car << ide << car << QByteArray("90, CAR, car, car, 250, 0.9")
                                 << Columns{VehicleColumn::WheelScale};
    // Here the definition line names another vehicle, so this side has no wheel values. Both wheel
    // columns then count as differing from theirs.
    QTest::newRow("no definition line here")
        << car << QByteArray("90, OTHER, other, car, 250, 0.7") << car << ide
        << Columns{VehicleColumn::WheelModel, VehicleColumn::WheelScale};
    // Their definition line names the vehicle as their handling line spells it.
    QTest::newRow("another spelling there")
        << car << ide << line("car", "v") << QByteArray("90, car, car, car, 251, 0.7")
        << Columns{VehicleColumn::WheelModel};
    // Their line stops after v30, so the two values it lacks, in columns 30 and 31, are flagged.
    QTest::newRow("a shorter line there")
        << car << ide << line("CAR", "v", 30) << ide << Columns{30, 31};
}

// Besides the flagged columns, every value read from the other folder must equal what GameData
// reads when it loads that folder itself. The comparison therefore cannot read the files
// differently from the editor.
void TestFolderComparison::differences()
{
    QFETCH(QByteArray, mine);
    QFETCH(QByteArray, mineIDE);
    QFETCH(QByteArray, theirs);
    QFETCH(QByteArray, theirIDE);
    QFETCH(Columns, columns);
    TempGame other;
    QVERIFY(other.writeBoth(theirs, theirIDE));
    GameData data;
    data.SetLines({mine}, {mineIDE});
    FolderComparison comparison = FolderComparison::ofFolder(other.dir());
    comparison.match(data);
    QCOMPARE(columnsOf(comparison.differences(data, 0)), columns);
    GameData theirData;
    theirData.Load(other.dir());
    for (int column = 0; column < VehicleColumn::Count; ++column)
        QCOMPARE(comparison.otherValue(0, column), theirData.Value(0, column));
}

// Edits made after match() change the result, so differences are taken from this side's current
// lines on each call, not from a copy made when matching. Edits made with Show::Not count too.
void TestFolderComparison::differencesFollowEdits()
{
    TempGame other;
    QVERIFY(other.writeBoth(line("CAR", "v"), "90, CAR, car, car, 250, 0.7"));
    GameData data;
    data.SetLines({line("CAR", "v")}, {"90, CAR, car, car, 250, 0.7"});
    FolderComparison comparison = FolderComparison::ofFolder(other.dir());
    comparison.match(data);
    QVERIFY(comparison.differences(data, 0).none());
    QVERIFY(data.SetValue(0, 4, "x", GameData::Show::Not));
    QVERIFY(data.SetValue(0, VehicleColumn::WheelModel, "251", GameData::Show::Not));
    QCOMPARE(columnsOf(comparison.differences(data, 0)), (Columns{4, VehicleColumn::WheelModel}));
    // An emptied value is read as the editor wrote it, not as one blank.
    QVERIFY(data.SetValue(0, 4, "v5"));
    QVERIFY(data.SetValue(0, 10, ""));
    QCOMPARE(columnsOf(comparison.differences(data, 0)), (Columns{10, VehicleColumn::WheelModel}));
}

void TestFolderComparison::namesFilesThatCannotBeRead()
{
    // No folder at all: both files named, nothing to compare.
    TempGame parent;
    // A path under a fresh temporary folder that is never created, so neither file can be opened.
    const QString missing = parent.dir() + QStringLiteral("/missing");
    const FolderComparison none = FolderComparison::ofFolder(missing);
    QVERIFY(!none.handlingRead());
    QCOMPARE(none.unread().size(), 2);
    // The handling file is named first in the list of unread files.
    QVERIFY(none.unread().at(0).path.startsWith(missing));
    QVERIFY(none.unread().at(0).path.endsWith(QStringLiteral("handling.cfg")));
    QVERIFY(!none.unread().at(0).reason.isEmpty());
    QVERIFY(none.readPaths().isEmpty());

    // A folder where the definition file should be: the handling file is
    // still compared.
    TempGame other;
    QVERIFY(TempGame::write(other.handlingPath(), line("CAR", "v")));
    // A directory made at the definition file's path cannot be read as a file, while the handling
    // file beside it can.
    QVERIFY(QDir().mkpath(other.idePath()));
    FolderComparison partly = FolderComparison::ofFolder(other.dir());
    QVERIFY(partly.handlingRead());
    QVERIFY(!partly.ideRead());
    QCOMPARE(partly.readPaths(), QStringList{other.handlingPath()});
    QCOMPARE(partly.unread().size(), 1);
    QCOMPARE(partly.unread().at(0).path, other.idePath());
    QVERIFY(!partly.unread().at(0).reason.isEmpty());
    // Its wheel fields are not compared, rather than all taken as empty.
    GameData mine;
    mine.SetLines({line("CAR", "v")}, {"90, CAR, car, car, 250, 0.7"});
    partly.match(mine);
    QVERIFY(partly.differences(mine, 0).none());
}

void TestFolderComparison::comparesWithTheOriginalsASaveKept()
{
    TempGame game;
    const QByteArray handling = joined({line("CAR", "v"), line("VAN", "w")});
    const QByteArray ide = joined({"90, CAR, car, car, 250, 0.7", "91, VAN, van, car, 251, 0.8"});
    QVERIFY(game.writeBoth(handling, ide));
    GameData data;
    data.Load(game.dir());
    // Before any save, no kept originals exist.
    QVERIFY(!FolderComparison::hasOriginals(data));
    // Changing only the first vehicle's mass makes the save write over both files, and it keeps
    // copies with ".bak" added.
    QVERIFY(data.SetValue(0, 0, "1500"));
    QVERIFY(data.Save().ok());
    // The save kept both originals; the one of the definition file is then
    // changed by hand, to tell that it, not the file, is read.
    QVERIFY(FolderComparison::hasOriginals(data));
    // With the definition file's kept copy gone and the file rewritten so that VAN's wheel model
    // is 237, the kept handling copy alone still counts as originals. The read paths below show
    // that the definition file itself is then read in place of its copy.
    QVERIFY(QFile::remove(game.idePath() + QStringLiteral(".bak")));
    QVERIFY(TempGame::write(
        game.idePath(), joined({"90, CAR, car, car, 250, 0.7", "91, VAN, van, car, 237, 0.8"})));
    QVERIFY(FolderComparison::hasOriginals(data));
    // The data is reloaded so that this side also holds the rewritten definition line. VAN's 237
    // then matches on both sides.
    data.Load(game.dir());
    FolderComparison comparison = FolderComparison::ofOriginals(data);
    QCOMPARE(comparison.name(), QStringLiteral("the kept originals"));
    QCOMPARE(comparison.readPaths(),
             (QStringList{game.handlingPath() + QStringLiteral(".bak"), game.idePath()}));
    comparison.match(data);
    // Only the saved mass differs from the kept handling copy, which still holds the first value
    // "v1".
    QCOMPARE(columnsOf(comparison.differences(data, 0)), Columns{0});
    QCOMPARE(comparison.otherValue(0, 0), QByteArray("v1"));
    QVERIFY(comparison.differences(data, 1).none());
    // Nothing read was written.
    QCOMPARE(TempGame::read(game.handlingPath() + QStringLiteral(".bak")), handling);
}

void TestFolderComparison::readsEveryValueAsTheViewsDo_data()
{
    // Each row feeds one handling line and one definition line. The comparison then checks that
    // VehicleValues reads every column exactly as GameData::Value does.
    QTest::addColumn<QByteArray>("handling");
    QTest::addColumn<QByteArray>("ide");
    QTest::addColumn<int>("emptied"); // a column emptied by an edit, or -1

    const QByteArray car = line("CAR", "v");
    // The tab before 0.7 and the blank after it test how the definition line's fields are trimmed.
    const QByteArray ide = "90, CAR, car, car, 250,\t0.7 ";
    QTest::newRow("plain") << car << ide << -1;
    QTest::newRow("tabs and runs of blanks")
        << QByteArray(car).replace(' ', '\t').replace("\tv3\t", "  v3 \t ") << ide << -1;
    QTest::newRow("three values") << line("CAR", "v", 3) << ide << -1;
    // Extra values after the 32nd and a missing comma in the definition line are irregular input.
    // Both readers must agree on these as well.
    QTest::newRow("more than 32 values") << car + " 7  eight" << ide << -1;
    QTest::newRow("blank at the end") << car + "  " << ide << -1;
    QTest::newRow("no definition line") << car << QByteArray("90, VAN, van, car, 250, 0.7") << -1;
    QTest::newRow("definition line without comma") << car << QByteArray("CAR car") << -1;
    QTest::newRow("an emptied value") << car << ide << 7;
    QTest::newRow("the last value emptied") << car << ide << 31;
}

void TestFolderComparison::readsEveryValueAsTheViewsDo()
{
    QFETCH(QByteArray, handling);
    QFETCH(QByteArray, ide);
    QFETCH(int, emptied);
    GameData data;
    data.SetLines({handling}, {ide});
    // Emptying a column through SetValue covers values as the editor writes them after an edit,
    // not only as they were loaded.
    if (emptied >= 0)
        QVERIFY(data.SetValue(0, emptied, ""));
    const VehicleValues::All all = VehicleValues::of(data, 0);
    for (int column = 0; column < VehicleColumn::Count; ++column)
        QCOMPARE(all[size_t(column)], data.Value(0, column));
}

QTEST_APPLESS_MAIN(TestFolderComparison)
#include "TestFolderComparison.moc"
