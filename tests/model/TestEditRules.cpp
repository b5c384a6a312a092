// The three rules every change of the editor keeps, tried through the calls
// the windows make (GameData::ShowVehicle for a pick, EditHistory for every
// change, VehicleTableModel for what the views read):
// - the lines to be saved follow from the files as read, the vehicles picked
//   and the edits, never from the order of the picks;
// - undo and redo put back the exact bytes of every line a step touched;
// - every row whose shown value changes is announced to the views.
#include "EditHistory.h"
#include "GameData.h"
#include "ModelChanges.h"
#include "TempGame.h"
#include "VehicleColumns.h"
#include "VehicleTableModel.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

namespace {

// VAN ends in a blank that only an edit takes away. TAB and BRAVO hold tabs
// and runs of blanks. CAR2 and VAN share a definition line; Bus and BUS are
// one identifier in two spellings, so both entries find Bus's line.
const QByteArray HandlingFile = "; made-up vehicles\r\n"
                                "CAR 1 2 3\r\n"
                                "CAR2 1 2 4\r\n"
                                "VAN 1 2 3 \r\n"
                                "TAB\t5\t6  7\r\n"
                                "BRAVO 9  8\t7\r\n"
                                "Bus 1 1 1\r\n"
                                "BUS 2 2 2";
const QByteArray DefinitionFile = "cars\r\n"
                                  "1, CAR, car, 250,\t0.7\r\n"
                                  "2, CAR2, VAN, 251, 0.8\r\n"
                                  "3,\tTAB,  tab,   252, 0.9 \r\n"
                                  "91, BRAVO, bravo, 251,\t0.8\r\n"
                                  "5, Bus, bus, 253, 1.0\r\n"
                                  "end";

struct Lines2
{
    Lines handling;
    Lines ide;
    bool operator==(const Lines2 &other) const
    {
        return handling == other.handling && ide == other.ide;
    }
};

char *toString(const Lines2 &lines)
{
    return QTest::toString(JoinLines(lines.handling) + "\n---\n" + JoinLines(lines.ide));
}

} // namespace

class TestEditRules : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void picksInAnyOrderGiveTheSameLines_data();
    void picksInAnyOrderGiveTheSameLines();
    void pickTidiesOnlyBlanks();
    void onlyAnEditRebuildsItsLine();
    void aValueTypedPastTheEndAndEmptiedIsGone_data();
    void aValueTypedPastTheEndAndEmptiedIsGone();
    void undoAndRedoGiveExactBytes_data();
    void undoAndRedoGiveExactBytes();
    void undoLeavesLinesTheStepDidNotChange();
    void everyChangedRowIsAnnounced_data();
    void everyChangedRowIsAnnounced();

private:
    int row(const QByteArray &key) const;
    Lines2 lines() const { return {m_data->HandlingLines(), m_data->IDELines()}; }
    // A pick in the list, as the editor window makes it.
    void pick(const QByteArray &key) { m_data->ShowVehicle(row(key)); }
    // What a step of that kind needs done before it: a revert needs an edit.
    bool prepare(const QString &kind);
    // A step of each kind the windows make; false when it was refused.
    bool step(const QString &kind);

    TempGame *m_game = nullptr;
    GameData *m_data = nullptr;
    VehicleTableModel *m_model = nullptr;
    EditHistory *m_history = nullptr;
};

void TestEditRules::init()
{
    m_game = new TempGame;
    QVERIFY(m_game->isValid());
    QVERIFY(m_game->writeBoth(HandlingFile, DefinitionFile));
    m_data = new GameData;
    m_model = new VehicleTableModel(*m_data);
    m_history = new EditHistory(*m_model);
    // The editor window brings the vehicle of an undo or redo on show, which
    // changes no line.
    m_model->load(m_game->dir());
    QCOMPARE(m_model->rowCount(), 7);
}

void TestEditRules::cleanup()
{
    delete m_history;
    delete m_model;
    delete m_data;
    delete m_game;
}

int TestEditRules::row(const QByteArray &key) const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->headerData(row, Qt::Vertical, VehicleTableModel::KeyRole).toByteArray() == key)
            return row;
    }
    qFatal("no vehicle %s", key.constData());
}

void TestEditRules::picksInAnyOrderGiveTheSameLines_data()
{
    QTest::addColumn<QByteArrayList>("first");
    QTest::addColumn<QByteArrayList>("second");

    QTest::newRow("VAN after vehicles of other values")
        << QByteArrayList{"CAR", "CAR2", "VAN"} << QByteArrayList{"CAR2", "CAR", "VAN"};
    QTest::newRow("VAN before and after")
        << QByteArrayList{"VAN", "CAR"} << QByteArrayList{"CAR", "VAN"};
    QTest::newRow("all in two orders")
        << QByteArrayList{"CAR", "CAR2", "VAN", "TAB", "BRAVO", "Bus", "BUS"}
        << QByteArrayList{"BUS", "TAB", "Bus", "VAN", "BRAVO", "CAR2", "CAR"};
    QTest::newRow("one vehicle picked again")
        << QByteArrayList{"TAB", "CAR", "TAB"} << QByteArrayList{"CAR", "TAB"};
}

void TestEditRules::picksInAnyOrderGiveTheSameLines()
{
    QFETCH(QByteArrayList, first);
    QFETCH(QByteArrayList, second);

    for (const QByteArray &key : std::as_const(first))
        pick(key);
    const Lines2 afterFirst = lines();

    m_model->load(m_game->dir());
    for (const QByteArray &key : std::as_const(second))
        pick(key);
    QCOMPARE(lines(), afterFirst);
}

void TestEditRules::pickTidiesOnlyBlanks()
{
    pick("CAR");
    pick("VAN");
    pick("TAB");
    pick("BRAVO");
    QCOMPARE(m_data->HandlingLines(),
             (Lines{"; made-up vehicles", "CAR 1 2 3", "CAR2 1 2 4", "VAN 1 2 3 ", "TAB 5 6 7",
                    "BRAVO 9 8 7", "Bus 1 1 1", "BUS 2 2 2"}));
    QCOMPARE(m_data->IDELines(), (Lines{"cars", "1, CAR, car, 250, 0.7", "2, CAR2, VAN, 251, 0.8",
                                        "3, TAB, tab, 252, 0.9 ", "91, BRAVO, bravo, 251, 0.8",
                                        "5, Bus, bus, 253, 1.0", "end"}));

    // Saved, the lines picked are tidied and every other byte is as read.
    QVERIFY(m_model->save().ok());
    QCOMPARE(TempGame::read(m_game->handlingPath()),
             QByteArray("; made-up vehicles\r\nCAR 1 2 3\r\nCAR2 1 2 4\r\nVAN 1 2 3 \r\n"
                        "TAB 5 6 7\r\nBRAVO 9 8 7\r\nBus 1 1 1\r\nBUS 2 2 2"));
}

void TestEditRules::onlyAnEditRebuildsItsLine()
{
    pick("VAN");
    QVERIFY(m_history->setValue(row("VAN"), 1, QStringLiteral("5"), true));
    QCOMPARE(m_data->HandlingLines().at(3), QByteArray("VAN 1 5 3"));

    pick("TAB");
    QVERIFY(m_history->setValue(row("TAB"), VehicleColumn::WheelScale, QStringLiteral("1.5")));
    QCOMPARE(m_data->IDELines().at(3), QByteArray("3, TAB, tab,  252, 1.5"));
    // VAN's definition line, shared with CAR2, was never picked or edited.
    QCOMPARE(m_data->IDELines().at(2), QByteArray("2, CAR2, VAN, 251, 0.8"));
}

void TestEditRules::aValueTypedPastTheEndAndEmptiedIsGone_data()
{
    QTest::addColumn<bool>("pickedBetween");
    QTest::newRow("without a pick between") << false;
    QTest::newRow("with other vehicles picked between") << true;
}

void TestEditRules::aValueTypedPastTheEndAndEmptiedIsGone()
{
    // CAR has three values. A value typed into its sixth column leaves the
    // fourth and fifth empty; emptied again, the line has its three values,
    // whether or not other vehicles and CAR were picked in between.
    QFETCH(bool, pickedBetween);
    pick("CAR");
    QVERIFY(m_history->setValue(row("CAR"), 5, QStringLiteral("9"), true));
    QCOMPARE(m_data->HandlingLines().at(1), QByteArray("CAR 1 2 3   9"));
    if (pickedBetween) {
        pick("VAN");
        pick("CAR");
    }
    QVERIFY(m_history->setValue(row("CAR"), 5, QString(), true));
    QCOMPARE(m_data->HandlingLines().at(1), QByteArray("CAR 1 2 3"));
}

void TestEditRules::undoAndRedoGiveExactBytes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("pickedFirst");

    const QStringList kinds{QStringLiteral("typing"),       QStringLiteral("list pick"),
                            QStringLiteral("wheel model"),  QStringLiteral("wheel scale"),
                            QStringLiteral("batch"),        QStringLiteral("wheel batch"),
                            QStringLiteral("revert value"), QStringLiteral("revert vehicles")};
    for (const QString &kind : kinds) {
        for (const QByteArray &picked : {QByteArray(), QByteArray("CAR"), QByteArray("BRAVO")}) {
            const QByteArray name =
                kind.toLatin1() + (picked.isEmpty() ? " with nothing picked" : " after " + picked);
            QTest::newRow(name.constData()) << kind << picked;
        }
    }
}

bool TestEditRules::step(const QString &kind)
{
    const int bravo = row("BRAVO");
    if (kind == QLatin1String("typing"))
        return m_history->setValue(bravo, 0, QStringLiteral("95"), true);
    if (kind == QLatin1String("list pick"))
        return m_history->setValue(bravo, 14, QStringLiteral("R"));
    if (kind == QLatin1String("wheel model"))
        return m_history->setValue(bravo, VehicleColumn::WheelModel, QStringLiteral("260"));
    if (kind == QLatin1String("wheel scale"))
        return m_history->setValue(bravo, VehicleColumn::WheelScale, QStringLiteral("0.85"));
    if (kind == QLatin1String("batch"))
        return m_history->setValues(QList<EditHistory::Cell>{{bravo, 0, QStringLiteral("10")},
                                                             {row("TAB"), 1, QStringLiteral("8")},
                                                             {bravo, 2, QStringLiteral("1.5")}},
                                    QStringLiteral("Scale"));
    if (kind == QLatin1String("wheel batch"))
        return m_history->setValues(
            QList<EditHistory::Cell>{{bravo, VehicleColumn::WheelScale, QStringLiteral("1")},
                                     {row("VAN"), VehicleColumn::WheelScale, QStringLiteral("2")}},
            QStringLiteral("Paste"));
    if (kind == QLatin1String("revert value"))
        return m_history->revertValue(bravo, 1);
    const int before = m_history->stack()->count();
    m_history->revertAllVehicles(QStringLiteral("Revert"));
    return m_history->stack()->count() == before + 1;
}

bool TestEditRules::prepare(const QString &kind)
{
    if (!kind.startsWith(QLatin1String("revert")))
        return true;
    return m_history->setValues(QList<EditHistory::Cell>{{row("BRAVO"), 1, QStringLiteral("4")},
                                                         {row("TAB"), 1, QStringLiteral("4")}},
                                QStringLiteral("Paste"));
}

void TestEditRules::undoAndRedoGiveExactBytes()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, pickedFirst);

    if (!pickedFirst.isEmpty())
        pick(pickedFirst);
    QVERIFY(prepare(kind));
    const Lines2 atStart = lines();
    QVERIFY(step(kind));
    const Lines2 done = lines();
    QVERIFY(!(done == atStart));

    // One step back, and forward again; picking again what was picked
    // changes nothing in between.
    m_history->stack()->undo();
    QCOMPARE(lines(), atStart);
    if (!pickedFirst.isEmpty())
        pick(pickedFirst);
    QCOMPARE(lines(), atStart);
    m_history->stack()->redo();
    QCOMPARE(lines(), done);
    m_history->stack()->undo();
    QCOMPARE(lines(), atStart);
}

void TestEditRules::undoLeavesLinesTheStepDidNotChange()
{
    QVERIFY(m_history->setValues(QList<EditHistory::Cell>{{row("BRAVO"), 0, QStringLiteral("10")}},
                                 QStringLiteral("Paste")));
    QCOMPARE(m_data->HandlingLines().at(5), QByteArray("BRAVO 10 8 7"));
    // Picked after the step: its definition line, which the step left as it
    // was, is tidied, and stays so through undo and redo.
    pick("BRAVO");
    const QByteArray tidied = "91, BRAVO, bravo, 251, 0.8";
    QCOMPARE(m_data->IDELines().at(4), tidied);
    m_history->stack()->undo();
    QCOMPARE(m_data->HandlingLines().at(5), QByteArray("BRAVO 9  8\t7"));
    QCOMPARE(m_data->IDELines().at(4), tidied);
    m_history->stack()->redo();
    QCOMPARE(m_data->HandlingLines().at(5), QByteArray("BRAVO 10 8 7"));
    QCOMPARE(m_data->IDELines().at(4), tidied);
}

void TestEditRules::everyChangedRowIsAnnounced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("column");

    QTest::newRow("wheel scale of a shared definition line")
        << QStringLiteral("field") << QByteArray("CAR2") << int(VehicleColumn::WheelScale);
    QTest::newRow("wheel model of a shared definition line")
        << QStringLiteral("field") << QByteArray("VAN") << int(VehicleColumn::WheelModel);
    QTest::newRow("a value of a shared handling line")
        << QStringLiteral("field") << QByteArray("BUS") << 0;
    QTest::newRow("a batch on a shared definition line")
        << QStringLiteral("batch") << QByteArray("VAN") << int(VehicleColumn::WheelScale);
    QTest::newRow("a value of a line of its own")
        << QStringLiteral("field") << QByteArray("TAB") << 2;
}

void TestEditRules::everyChangedRowIsAnnounced()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, key);
    QFETCH(int, column);

    // Whatever a step changes, every changed cell lies in an announced range.
    const auto checkAnnounced = [this](const QList<QStringList> &before, QSignalSpy &spy) {
        const QList<QStringList> after = cellTexts(*m_model);
        int changed = 0;
        for (int r = 0; r < after.size(); ++r) {
            for (int c = 0; c < after[r].size(); ++c) {
                if (after[r][c] == before[r][c])
                    continue;
                ++changed;
                if (!isAnnounced(spy, r, c)) {
                    qWarning("row %d column %d changed unannounced", r, c);
                    return -1;
                }
            }
        }
        return changed;
    };

    QSignalSpy spy(m_model, &VehicleTableModel::dataChanged);
    QList<QStringList> before = cellTexts(*m_model);
    if (kind == QLatin1String("field")) {
        pick(key);
        QVERIFY(m_history->setValue(row(key), column, QStringLiteral("7.5"), true));
    } else {
        QVERIFY(m_history->setValues(
            QList<EditHistory::Cell>{{row(key), column, QStringLiteral("7.5")}},
            QStringLiteral("Paste")));
    }
    const int changed = checkAnnounced(before, spy);
    QVERIFY(changed > 0);

    spy.clear();
    before = cellTexts(*m_model);
    m_history->stack()->undo();
    QCOMPARE(checkAnnounced(before, spy), changed);
}

QTEST_MAIN(TestEditRules)
#include "TestEditRules.moc"
