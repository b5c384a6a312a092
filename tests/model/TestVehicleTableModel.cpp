// Every vehicle as a table (VehicleTableModel): a row for each list entry in
// list order, a column for each of the 32 values and the two wheel fields,
// headers from VehicleColumns, edits written into the vehicle's lines at once
// and announced to every view, what an edit may not hold, the markers of what
// differs from the files, and putting a vehicle's lines back.
#include "Cp1252.h"
#include "GameData.h"
#include "ShownVehicle.h"
#include "TempGame.h"
#include "VehicleColumns.h"
#include "VehicleTableModel.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <tuple>

namespace {

// A handling line whose values are <prefix>1 to <prefix>32.
QByteArray handlingLine(const QByteArray &identifier, const QByteArray &prefix)
{
    QByteArray line = identifier;
    for (int i = 1; i <= 32; ++i)
        line += ' ' + prefix + QByteArray::number(i);
    return line;
}

// ABC1 and abc1 are one identifier in two spellings: both entries find the
// first line. LONER has no definition line. KESTREL's definition line has
// runs of blanks that showing it removes. TWINA and TWINB hold the same
// values, and TWINB a blank at its end, which only a rebuild takes away.
const Lines HandlingFile{
    "; made-up vehicles",         handlingLine("KESTREL", "k"), handlingLine("ABC1", "a"),
    handlingLine("abc1", "b"),    handlingLine("OTTER1", "o"),  handlingLine("LONER", "l"),
    handlingLine("caf\xe9", "c"), handlingLine("TWINA", "t"),   handlingLine("TWINB", "t") + ' '};
const Lines DefinitionFile{"cars",
                           "200, kestrel, KESTREL, 251,  0.65  ",
                           "90, ABC1, abc1, car, 250, 0.7",
                           "202, otter, OTTER1, 252, 1.0",
                           "203, cafe, caf\xe9, 253, 0.8",
                           "end"};

enum Row {
    AbcRow,
    AbcLowerRow,
    CafeRow,
    KestrelRow,
    LonerRow,
    OtterRow,
    TwinARow,
    TwinBRow,
    RowCount
};

// Handling lines of one vehicle, CAR, as files edited by hand have them.
const QByteArray PlainCar = "CAR 1500.0 2.0 4.5 1.4 0.0 0.0 -0.2 70 1.1 0.8 0.5 5 160.0 25.0 R P "
                            "8.0 0.5 0 30.0 1.2 0.1 0.27 0.35 25000 0.25 -0.15 0.5 0.0 2000001 0 1";
const QList<QPair<QByteArray, QByteArray>> CarLines{
    {"single blanks", PlainCar},
    {"three values", "CAR 1 2 3"},
    {"more than 32 values", PlainCar + " 7 eight  9"},
    {"tabs", QByteArray(PlainCar).replace(' ', '\t')},
    {"runs of blanks", QByteArray(PlainCar).replace(" 2.0 ", "   2.0  ")},
    {"blank at the end", PlainCar + ' '},
    {"tab at the end", PlainCar + '\t'},
    {"no values", "CAR"},
    {"tab after the identifier", "CAR\t1 2 3"},
    {"a tab as the only separator", "CAR\t1"},
    {"run of blanks at the end", "CAR 1 2 3   "}};
const Lines CarDefinitions{"cars", "90, CAR, car, car, 250,\t0.7", "91, VAN, van, car, 251,  0.8"};

// Every cell of a row as the model shows it.
QStringList cellsOf(const VehicleTableModel &model, int row)
{
    QStringList texts;
    for (int column = 0; column < VehicleColumn::Count; ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

// The fields of the vehicle on show, in the order of the columns.
QStringList fieldsOf(const ShownVehicle &shown)
{
    return shown.values() << shown.rimText() << shown.wheelSizeText();
}

constexpr int HandlingKestrel = 1;
constexpr int HandlingAbc = 2;
constexpr int IdeKestrel = 1;

} // namespace

class TestVehicleTableModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsInLineOrder();
    void init();
    void cleanup();

    void rowsInListOrder_data();
    void rowsInListOrder();
    void columnHeaders_data();
    void columnHeaders();
    void editWritesThroughAtOnce_data();
    void editWritesThroughAtOnce();
    void editRefused_data();
    void editRefused();
    void markers_data();
    void markers();
    void restorePutsLinesBack();
    void editsAsTheWindowMakesThem();
    void cellsShowWhatShowingGives_data();
    void cellsShowWhatShowingGives();
    void aBatchWritesOnlyTheLineOfItsCell_data();
    void aBatchWritesOnlyTheLineOfItsCell();
    void loadResetsEveryView();

private:
    QModelIndex at(int row, int column) const { return m_model->index(row, column); }
    QVariant cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return m_model->data(at(row, column), role);
    }

    std::unique_ptr<TempGame> m_game;
    std::unique_ptr<GameData> m_data;
    std::unique_ptr<VehicleTableModel> m_model;
};

void TestVehicleTableModel::init()
{
    m_game = std::make_unique<TempGame>();
    QVERIFY(m_game->isValid());
    QVERIFY(m_game->writeBoth(JoinLines(HandlingFile), JoinLines(DefinitionFile)));
    m_data = std::make_unique<GameData>();
    m_model = std::make_unique<VehicleTableModel>(*m_data);
    m_model->load(m_game->dir());
    QCOMPARE(m_model->rowCount(), int(RowCount));
}

void TestVehicleTableModel::cleanup()
{
    m_model.reset();
    m_data.reset();
    m_game.reset();
}

void TestVehicleTableModel::rowsInListOrder_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("firstValue");
    QTest::addColumn<QString>("wheelModel");
    QTest::addColumn<QString>("wheelScale");

    QTest::newRow("ABC1, shortened")
        << int(AbcRow) << QStringLiteral("ABC") << QByteArray("ABC1") << QStringLiteral("a1")
        << QStringLiteral("250") << QStringLiteral("0.7");
    QTest::newRow("abc1 finds the line of ABC1")
        << int(AbcLowerRow) << QStringLiteral("abc") << QByteArray("abc1") << QStringLiteral("a1")
        << QStringLiteral("250") << QStringLiteral("0.7");
    QTest::newRow("accented letter, shortened")
        << int(CafeRow) << QStringLiteral("caf") << QByteArray("caf\xe9") << QStringLiteral("c1")
        << QStringLiteral("253") << QStringLiteral("0.8");
    QTest::newRow("KESTREL, blanks of its definition line trimmed")
        << int(KestrelRow) << QStringLiteral("KESTREL") << QByteArray("KESTREL")
        << QStringLiteral("k1") << QStringLiteral("251") << QStringLiteral("0.65");
    QTest::newRow("LONER, without definition line")
        << int(LonerRow) << QStringLiteral("LONER") << QByteArray("LONER") << QStringLiteral("l1")
        << QString() << QString();
    QTest::newRow("OTTER1, shortened")
        << int(OtterRow) << QStringLiteral("OTTER") << QByteArray("OTTER1") << QStringLiteral("o1")
        << QStringLiteral("252") << QStringLiteral("1.0");
}

void TestVehicleTableModel::rowsInListOrder()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QByteArray, key);
    QFETCH(QString, firstValue);
    QFETCH(QString, wheelModel);
    QFETCH(QString, wheelScale);

    QCOMPARE(m_model->headerData(row, Qt::Vertical).toString(), name);
    QCOMPARE(m_model->headerData(row, Qt::Vertical, VehicleTableModel::KeyRole).toByteArray(), key);
    // The full key where the list shows less of it.
    const QVariant toolTip = m_model->headerData(row, Qt::Vertical, Qt::ToolTipRole);
    QCOMPARE(toolTip.isValid(), Cp1252::decode(key) != name);
    if (toolTip.isValid())
        QCOMPARE(toolTip.toString(), Cp1252::decode(key));

    QCOMPARE(cell(row, 0).toString(), firstValue);
    QCOMPARE(cell(row, 31).toString(), QString(firstValue).replace(u'1', QStringLiteral("32")));
    QCOMPARE(cell(row, VehicleColumn::WheelModel).toString(), wheelModel);
    QCOMPARE(cell(row, VehicleColumn::WheelScale).toString(), wheelScale);
    QCOMPARE(cell(row, 0, Qt::EditRole), cell(row, 0));
    QCOMPARE(cell(row, 0, VehicleTableModel::KeyRole).toByteArray(), key);

    // Reading shows nothing and changes no line.
    QCOMPARE(m_data->HandlingLines(), HandlingFile);
    QCOMPARE(m_data->IDELines(), DefinitionFile);
}

void TestVehicleTableModel::columnHeaders_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("caption");

    QTest::newRow("first value") << 0 << QStringLiteral("Mass");
    QTest::newRow("drive type") << int(VehicleColumn::DriveType) << QStringLiteral("Drive Type");
    QTest::newRow("flags") << int(VehicleColumn::Flags) << QStringLiteral("Flags");
    QTest::newRow("last value") << 31 << QStringLiteral("Rear Lights");
    QTest::newRow("wheel model id") << int(VehicleColumn::WheelModel) << QStringLiteral("Rim Type");
    QTest::newRow("wheel scale") << int(VehicleColumn::WheelScale) << QStringLiteral("Wheel Size");
}

void TestVehicleTableModel::columnHeaders()
{
    QFETCH(int, column);
    QFETCH(QString, caption);

    QCOMPARE(m_model->columnCount(), 34);
    QCOMPARE(m_model->headerData(column, Qt::Horizontal).toString(), caption);
    QCOMPARE(VehicleColumn::caption(column), caption + u':');
    const QString help = m_model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
    QVERIFY(!help.isEmpty());
    QCOMPARE(help, VehicleColumn::helpText(column));

    // Every column has a caption of its own, and there is none past them.
    QSet<QString> captions;
    for (int other = 0; other < m_model->columnCount(); ++other)
        captions.insert(m_model->headerData(other, Qt::Horizontal).toString());
    QCOMPARE(captions.size(), 34);
    QVERIFY(!captions.contains(QString()));
    QVERIFY(!m_model->headerData(34, Qt::Horizontal).isValid());
    QVERIFY(VehicleColumn::caption(34).isEmpty());
    QVERIFY(VehicleColumn::helpText(-1).isEmpty());
}

void TestVehicleTableModel::editWritesThroughAtOnce_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("handling"); // else the definition file
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QList<int>>("rowsChanged");

    QByteArray kestrel = handlingLine("KESTREL", "k");
    QTest::newRow("a value") << int(KestrelRow) << 0 << QStringLiteral("1300.0") << true
                             << HandlingKestrel << kestrel.replace("k1 ", "1300.0 ")
                             << QList<int>{KestrelRow};
    QTest::newRow("a value holding a comma")
        << int(KestrelRow) << 31 << QStringLiteral("1,5") << true << HandlingKestrel
        << handlingLine("KESTREL", "k").replace("k32", "1,5") << QList<int>{KestrelRow};
    QTest::newRow("an accented letter")
        << int(OtterRow) << 15 << QString(QChar(0xE9)) << true << 4
        << handlingLine("OTTER1", "o").replace("o16", "\xe9") << QList<int>{OtterRow};
    QTest::newRow("through the second spelling of an identifier")
        << int(AbcLowerRow) << 1 << QStringLiteral("x") << true << HandlingAbc
        << handlingLine("ABC1", "a").replace("a2 ", "x ") << QList<int>{AbcRow, AbcLowerRow};
    QTest::newRow("the wheel model id")
        << int(KestrelRow) << int(VehicleColumn::WheelModel) << QStringLiteral("260") << false
        << IdeKestrel << QByteArray("200, kestrel, KESTREL,  260, 0.65") << QList<int>{KestrelRow};
    QTest::newRow("the wheel scale, a blank inside")
        << int(OtterRow) << int(VehicleColumn::WheelScale) << QStringLiteral("1 1") << false << 3
        << QByteArray("202, otter, OTTER1,  252, 1 1") << QList<int>{OtterRow};
}

void TestVehicleTableModel::editWritesThroughAtOnce()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, handling);
    QFETCH(int, line);
    QFETCH(QByteArray, written);
    QFETCH(QList<int>, rowsChanged);

    QSignalSpy changed(m_model.get(), &VehicleTableModel::dataChanged);
    QSignalSpy headers(m_model.get(), &VehicleTableModel::headerDataChanged);
    QVERIFY(m_model->flags(at(row, column)) & Qt::ItemIsEditable);
    QVERIFY(m_model->setData(at(row, column), text));

    QCOMPARE((handling ? m_data->HandlingLines() : m_data->IDELines()).at(line), written);
    QCOMPARE(cell(row, column).toString(), text);
    // Every row that shows this line is told, whole, and its header too.
    QList<int> rows;
    for (const QList<QVariant> &signal : std::as_const(changed)) {
        const auto topLeft = signal.at(0).value<QModelIndex>();
        const auto bottomRight = signal.at(1).value<QModelIndex>();
        QCOMPARE(topLeft.row(), bottomRight.row());
        QCOMPARE(topLeft.column(), 0);
        QCOMPARE(bottomRight.column(), 33);
        rows.append(topLeft.row());
    }
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, rowsChanged);
    QCOMPARE(headers.size(), rowsChanged.size());
    for (int other : std::as_const(rowsChanged))
        QCOMPARE(cell(other, column).toString(), text.trimmed());
}

void TestVehicleTableModel::editRefused_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("noPlace"); // refused for the cell, not for the text

    const int model = VehicleColumn::WheelModel;
    const int scale = VehicleColumn::WheelScale;
    QTest::newRow("a blank in a value") << int(KestrelRow) << 0 << QStringLiteral("1 5") << false;
    QTest::newRow("a tab in a value") << int(KestrelRow) << 14 << QStringLiteral("R\tF") << false;
    QTest::newRow("a comma in the wheel model id")
        << int(KestrelRow) << model << QStringLiteral("KESTREL, 250") << false;
    QTest::newRow("a comma in the wheel scale")
        << int(KestrelRow) << scale << QStringLiteral("0,7") << false;
    QTest::newRow("a character the code page cannot hold, in a value")
        << int(KestrelRow) << 0 << QString(QChar(0x4E2D)) << false;
    QTest::newRow("a character the code page cannot hold, in a wheel field")
        << int(KestrelRow) << model << QStringLiteral("25\u2070") << false;
    QTest::newRow("a line feed in a value")
        << int(KestrelRow) << 3 << QStringLiteral("1\n5") << false;
    QTest::newRow("a carriage return in a wheel field")
        << int(KestrelRow) << scale << QStringLiteral("0.7\r") << false;
    // Read back, the line would give these otherwise.
    QTest::newRow("a blank at the end of the wheel scale")
        << int(KestrelRow) << scale << QStringLiteral("0.7 ") << false;
    QTest::newRow("a blank at the start of the wheel model id")
        << int(KestrelRow) << model << QStringLiteral(" 250") << false;
    QTest::newRow("a tab in the wheel model id")
        << int(KestrelRow) << model << QStringLiteral("25\t0") << false;
    QTest::newRow("two blanks in the wheel scale")
        << int(KestrelRow) << scale << QStringLiteral("0.  7") << false;
    QTest::newRow("a wheel field of a vehicle without definition line")
        << int(LonerRow) << model << QStringLiteral("250") << true;
    QTest::newRow("a column past the last") << int(KestrelRow) << 34 << QStringLiteral("1") << true;
    QTest::newRow("a row past the last") << int(RowCount) << 0 << QStringLiteral("1") << true;
}

void TestVehicleTableModel::editRefused()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, noPlace);

    QCOMPARE(VehicleTableModel::whyRefused(column, text).isEmpty(), noPlace);
    QCOMPARE(bool(m_model->flags(at(row, column)) & Qt::ItemIsEditable), !noPlace);

    QSignalSpy changed(m_model.get(), &VehicleTableModel::dataChanged);
    QVERIFY(!m_model->setData(at(row, column), text));
    QCOMPARE(changed.size(), 0);
    // Not even shown: every line is as it was read.
    QCOMPARE(m_data->HandlingLines(), HandlingFile);
    QCOMPARE(m_data->IDELines(), DefinitionFile);
}

void TestVehicleTableModel::markers_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sharingRow"); // another row of the same line, or -1

    QTest::newRow("a value") << int(KestrelRow) << 0 << QStringLiteral("1300.0") << -1;
    QTest::newRow("the wheel model id")
        << int(KestrelRow) << int(VehicleColumn::WheelModel) << QStringLiteral("260") << -1;
    QTest::newRow("the wheel scale")
        << int(OtterRow) << int(VehicleColumn::WheelScale) << QStringLiteral("0.9") << -1;
    QTest::newRow("a value of a line two rows share")
        << int(AbcLowerRow) << 5 << QStringLiteral("x") << int(AbcRow);
}

void TestVehicleTableModel::markers()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, sharingRow);

    const int otherColumn = column == 0 ? 1 : 0;
    const QString old = cell(row, column).toString();
    const auto check = [&](bool changed, const QString &saved) {
        for (int shown : {row, sharingRow}) {
            if (shown < 0)
                continue;
            if (cell(shown, column, VehicleTableModel::ChangedRole).toBool() != changed ||
                cell(shown, column, VehicleTableModel::SavedValueRole).toString() != saved ||
                cell(shown, otherColumn, VehicleTableModel::ChangedRole).toBool() ||
                cell(shown, otherColumn, VehicleTableModel::RowChangedRole).toBool() != changed ||
                m_model->headerData(shown, Qt::Vertical, VehicleTableModel::RowChangedRole)
                        .toBool() != changed)
                return false;
        }
        // No other row is marked.
        for (int other = 0; other < RowCount; ++other) {
            if (other != row && other != sharingRow &&
                cell(other, 0, VehicleTableModel::RowChangedRole).toBool())
                return false;
        }
        return true;
    };
    QVERIFY(check(false, old));

    QVERIFY(m_model->setData(at(row, column), text));
    QVERIFY2(check(true, old), "after the edit");

    // Typed back, nothing differs from the file, although showing the
    // vehicle rewrote its lines.
    QVERIFY(m_model->setData(at(row, column), old));
    QVERIFY2(check(false, old), "after the edit was typed back");

    QVERIFY(m_model->setData(at(row, column), text));
    QSignalSpy changed(m_model.get(), &VehicleTableModel::dataChanged);
    const SaveResult saved = m_model->save();
    QVERIFY2(saved.ok(), qPrintable(saved.reason));
    QVERIFY2(check(false, text), "after the save");
    // Every view is told that its markers may have gone.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).value<QModelIndex>(), at(0, 0));
    QCOMPARE(changed.first().at(1).value<QModelIndex>(), at(RowCount - 1, 33));
}

void TestVehicleTableModel::restorePutsLinesBack()
{
    const GameData::VehicleState before = m_model->stateOf(KestrelRow);
    QCOMPARE(before.handling, HandlingFile.at(HandlingKestrel));
    QCOMPARE(before.ide, DefinitionFile.at(IdeKestrel));

    QVERIFY(m_model->setData(at(KestrelRow, 0), QStringLiteral("1300.0")));
    QVERIFY(m_model->setData(at(KestrelRow, 4), QString()));
    QVERIFY(m_model->setData(at(KestrelRow, VehicleColumn::WheelScale), QStringLiteral("0.9")));
    QVERIFY(m_model->stateOf(KestrelRow) != before);
    QCOMPARE(m_model->save().status, SaveResult::Status::InvalidValue);

    QSignalSpy changed(m_model.get(), &VehicleTableModel::dataChanged);
    m_model->restore(KestrelRow, before, m_model->stateOf(KestrelRow));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).value<QModelIndex>(), at(KestrelRow, 0));
    QVERIFY(m_model->stateOf(KestrelRow) == before);
    QCOMPARE(m_data->HandlingLines(), HandlingFile);
    QCOMPARE(m_data->IDELines(), DefinitionFile);
    QVERIFY(!cell(KestrelRow, 0, VehicleTableModel::RowChangedRole).toBool());

    // The next edit is made to what was put back: the values undone stay
    // undone, in both files.
    QVERIFY(m_model->setData(at(KestrelRow, 1), QStringLiteral("2.5")));
    QVERIFY(m_model->setData(at(KestrelRow, VehicleColumn::WheelModel), QStringLiteral("261")));
    QCOMPARE(m_data->HandlingLines().at(HandlingKestrel),
             handlingLine("KESTREL", "k").replace("k2 ", "2.5 "));
    QCOMPARE(m_data->IDELines().at(IdeKestrel), QByteArray("200, kestrel, KESTREL,  261, 0.65"));

    // And put back again, the files are saved as they were read.
    m_model->restore(KestrelRow, before, m_model->stateOf(KestrelRow));
    const SaveResult saved = m_model->save();
    QVERIFY2(saved.ok(), qPrintable(saved.reason));
    QCOMPARE(TempGame::read(m_game->handlingPath()), JoinLines(HandlingFile));
    QCOMPARE(TempGame::read(m_game->idePath()), JoinLines(DefinitionFile));
}

void TestVehicleTableModel::editsAsTheWindowMakesThem()
{
    // The same edits through the table and through the window's path (show
    // the vehicle, then type into its field) give the same lines: showing
    // rewrites what the window's showing rewrites, and typing the text a
    // field holds writes nothing. A row made current in the table is picked
    // in the editor window, as the two windows follow each other.
    struct Edit
    {
        int row;
        int column;
        QString text;
    };
    const QList<Edit> edits{
        {KestrelRow, VehicleColumn::WheelScale, QStringLiteral("0 6")},
        {KestrelRow, VehicleColumn::WheelModel, QStringLiteral("260")},
        {OtterRow, 2, QStringLiteral("o3")},
        {AbcRow, 0, QStringLiteral("x")},
        {AbcLowerRow, VehicleColumn::WheelScale, QStringLiteral("0.7")},
        {AbcLowerRow, 31, QString()},
        {KestrelRow, 0, QStringLiteral("k1")},
        {LonerRow, 3, QStringLiteral("y")},
        {AbcRow, 31, QStringLiteral("a32")},
        {TwinARow, 5, QStringLiteral("t6")},
        {TwinBRow, 5, QStringLiteral("t6")},
        {TwinBRow, 6, QStringLiteral("x")},
    };
    GameData window;
    window.Load(m_game->dir());
    ShownVehicle shown(window);
    int shownRow = -1;
    for (const Edit &edit : edits) {
        if (edit.row != shownRow)
            m_data->ShowVehicle(edit.row);
        QVERIFY(m_model->setData(at(edit.row, edit.column), edit.text));
        if (edit.row != shownRow) {
            shown.showRow(edit.row);
            shownRow = edit.row;
        }
        if (edit.column == VehicleColumn::WheelModel)
            shown.setRimText(edit.text);
        else if (edit.column == VehicleColumn::WheelScale)
            shown.setWheelSizeText(edit.text);
        else
            shown.setValueText(edit.column, edit.text);
        QCOMPARE(m_data->HandlingLines(), window.HandlingLines());
        QCOMPARE(m_data->IDELines(), window.IDELines());
    }
}

void TestVehicleTableModel::cellsShowWhatShowingGives_data()
{
    QTest::addColumn<QByteArray>("line");
    for (const auto &[name, line] : CarLines)
        QTest::newRow(name.constData()) << line;
}

void TestVehicleTableModel::cellsShowWhatShowingGives()
{
    // The table shows each vehicle's values as the editor window's fields
    // would, without showing the vehicle: reading changes no line. It goes
    // on doing so once the vehicle was shown (which tidies its lines), and
    // once a value was emptied, which leaves two blanks in a row that stand
    // for that value.
    QFETCH(QByteArray, line);
    GameData data;
    data.SetLines({line, "VAN 1 2"}, CarDefinitions);
    VehicleTableModel model(data);
    const QStringList before = cellsOf(model, 0);
    QCOMPARE(data.HandlingLines().at(0), line);
    QCOMPARE(data.IDELines(), CarDefinitions);

    ShownVehicle shown(data);
    shown.show("CAR");
    QCOMPARE(before, fieldsOf(shown));
    QCOMPARE(cellsOf(model, 0), before);

    QVERIFY(shown.setValueText(1, QString()));
    QVERIFY(shown.setValueText(4, QStringLiteral("x")));
    shown.show("VAN");
    shown.show("CAR");
    const Lines lines = data.HandlingLines();
    QCOMPARE(cellsOf(model, 0), fieldsOf(shown));
    QCOMPARE(model.index(0, 1).data().toString(), QString());
    QCOMPARE(data.HandlingLines(), lines);
}

void TestVehicleTableModel::aBatchWritesOnlyTheLineOfItsCell_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("ownText"); // the text the cell shows instead of value
    const QList<std::tuple<const char *, int, QByteArray, bool>> cells{
        {"the first value", 0, "1600", false},
        {"the 32nd value", 31, "3", false},
        {"a value emptied", 2, "", false},
        {"a value given its own text", 1, "", true},
        {"the wheel scale", VehicleColumn::WheelScale, "0.9", false},
        {"the wheel model", VehicleColumn::WheelModel, "252", false}};
    for (const auto &[lineName, line] : CarLines) {
        for (const auto &[cellName, column, value, ownText] : cells) {
            QTest::addRow("%s, %s", lineName.constData(), cellName)
                << line << column << value << ownText;
        }
    }
}

void TestVehicleTableModel::aBatchWritesOnlyTheLineOfItsCell()
{
    // A change made as one of a batch shows no vehicle: the line that holds
    // the cell comes out as the editor window would write it, and every
    // other line, the vehicle's other line included, keeps its bytes.
    QFETCH(QByteArray, line);
    QFETCH(int, column);
    QFETCH(QByteArray, value);
    QFETCH(bool, ownText);
    GameData data;
    data.SetLines({line, "VAN 1 2"}, CarDefinitions);
    VehicleTableModel model(data);
    data.ShowVehicle(1);
    if (ownText)
        value = data.Value(0, column);
    const bool same = data.Value(0, column) == value;
    const Lines handlingBefore = data.HandlingLines();
    const Lines ideBefore = data.IDELines();

    GameData window;
    window.SetLines({line, "VAN 1 2"}, CarDefinitions);
    ShownVehicle shown(window);
    shown.show("CAR");
    const QString text = QString::fromLatin1(value);
    if (column == VehicleColumn::WheelModel)
        QVERIFY(shown.setRimText(text));
    else if (column == VehicleColumn::WheelScale)
        QVERIFY(shown.setWheelSizeText(text));
    else
        QVERIFY(shown.setValueText(column, text));

    QVERIFY(model.setValue(0, column, value));
    Lines handlingExpected = handlingBefore;
    Lines ideExpected = ideBefore;
    // A value given its own text changes no line, as a field does not.
    if (!same && VehicleColumn::isWheel(column))
        ideExpected[1] = window.IDELines().at(1);
    else if (!same)
        handlingExpected[0] = window.HandlingLines().at(0);
    QCOMPARE(data.HandlingLines(), handlingExpected);
    QCOMPARE(data.IDELines(), ideExpected);
    QCOMPARE(data.Value(0, column), window.Value(0, column));
}

void TestVehicleTableModel::loadResetsEveryView()
{
    TempGame other;
    QVERIFY(other.writeBoth("ALPHA 1 2\r\nBRAVO 3 4", "1, ALPHA, 250, 0.7"));
    QSignalSpy reset(m_model.get(), &VehicleTableModel::modelReset);
    m_model->load(other.dir());
    QCOMPARE(reset.size(), 1);
    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(m_model->headerData(1, Qt::Vertical).toString(), QStringLiteral("BRAVO"));
    QCOMPARE(cell(1, 1).toString(), QStringLiteral("4"));
    QVERIFY(!(m_model->flags(at(1, VehicleColumn::WheelModel)) & Qt::ItemIsEditable));
}

void TestVehicleTableModel::rowsInLineOrder()
{
    // A batch works through its vehicles in the order of their handling
    // lines: rows without a line first, rows of one line in the order given.
    GameData data;
    data.SetLines(HandlingFile, DefinitionFile);
    const std::vector<int> rows{TwinBRow, KestrelRow, AbcLowerRow, CafeRow, AbcRow, -5, KestrelRow};
    QCOMPARE(data.InLineOrder(rows), (std::vector<qsizetype>{5, 1, 6, 2, 4, 3, 0}));
    QCOMPARE(data.InLineOrder({}), std::vector<qsizetype>());
}

QTEST_GUILESS_MAIN(TestVehicleTableModel)
#include "TestVehicleTableModel.moc"
