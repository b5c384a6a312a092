// Reading one value of a handling line, and changing one, without reading
// the line into all its values: the shortcut taken for plain lines must
// give exactly what the long way gives (show the vehicle, rebuild its line)
// for every kind of line, plain or not, shown or not.
#include "GameData.h"
#include "HandlingLine.h"
#include "TextFile.h"

#include <QTest>

namespace {

const QByteArray Plain = "CAR 1500.0 2.0 4.5 1.4 0.0 0.0 -0.2 70 1.1 0.8 0.5 5 160.0 25.0 R P 8.0 "
                         "0.5 0 30.0 1.2 0.1 0.27 0.35 25000 0.25 -0.15 0.5 0.0 2000001 0 1";

// A change to make first on both models, the long way.
enum class Before { Nothing, ShowOther, ShowIt, TypePastTheEnd, EmptyAValue, EditTheWheels };

// The long way: show the vehicle unless it is on show, then rebuild its
// line with the value replaced.
void setTheLongWay(GameData &data, int row, int column, const QByteArray &value)
{
    if (data.ShownRow() != row)
        data.ShowVehicle(row);
    // A field given the text it holds changes nothing.
    if (data.Value(row, column) == value)
        return;
    if (column < VehicleColumn::ValueCount) {
        data.UpdateVehic(*data.FindLine(data.Vehicles().at(row).key), column, value);
        return;
    }
    const int ide = *data.FindIDELine(data.Vehicles().at(row).key);
    const QByteArray model = data.Value(row, VehicleColumn::WheelModel);
    data.UpdateIDE(
        ide, column == VehicleColumn::WheelModel ? value : model,
        column == VehicleColumn::WheelScale ? value : data.Value(row, VehicleColumn::WheelScale));
}

void prepare(GameData &data, Before before)
{
    switch (before) {
    case Before::Nothing:
        break;
    case Before::ShowOther:
        data.ShowVehicle(1);
        break;
    case Before::ShowIt:
        data.ShowVehicle(0);
        break;
    case Before::TypePastTheEnd:
        setTheLongWay(data, 0, 30, "7");
        break;
    case Before::EmptyAValue:
        setTheLongWay(data, 0, 3, "");
        break;
    case Before::EditTheWheels:
        setTheLongWay(data, 0, VehicleColumn::WheelScale, "0.9");
        break;
    }
}

// The definition lines of both vehicles, and every change made first.
const Lines DefinitionLines = {"cars", "90, CAR, car, car, 250,\t0.7",
                               "91, VAN, van, car, 251,  0.8"};
constexpr Before Befores[] = {Before::Nothing,        Before::ShowOther,   Before::ShowIt,
                              Before::TypePastTheEnd, Before::EmptyAValue, Before::EditTheWheels};
using Change = QPair<int, QByteArray>;

// Calls check(shortcut, longWay, change, context) for every change made
// first and every change of changes, with two models holding the line (and
// a second vehicle) to which the change made first was made the same way.
template <typename Check>
void forEachCase(const QByteArray &line, const QList<Change> &changes, Check check)
{
    for (const Before before : Befores) {
        for (const Change &change : changes) {
            GameData shortcut;
            GameData longWay;
            shortcut.SetLines({line, "VAN 1 2"}, DefinitionLines);
            longWay.SetLines({line, "VAN 1 2"}, DefinitionLines);
            prepare(shortcut, before);
            prepare(longWay, before);
            const QByteArray context = "before " + QByteArray::number(int(before)) + ", column " +
                                       QByteArray::number(change.first);
            check(shortcut, longWay, change, context);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

} // namespace

class TestPlainValues : public QObject
{
    Q_OBJECT

private slots:
    void readingAValueGivesWhatReadingTheLineGives_data();
    void readingAValueGivesWhatReadingTheLineGives();
    void changingAValueGivesWhatTheLongWayGives_data();
    void changingAValueGivesWhatTheLongWayGives();

    void aBatchChangesOnlyTheLineHoldingTheValue_data();
    void aBatchChangesOnlyTheLineHoldingTheValue();

private:
    void addLines();
};

void TestPlainValues::addLines()
{
    QTest::addColumn<QByteArray>("line");
    QByteArray tabs = Plain;
    tabs.replace(' ', '\t');
    QTest::newRow("plain") << Plain;
    QTest::newRow("three values") << QByteArray("CAR 1 2 3");
    QTest::newRow("more than 32 values") << Plain + " 7 eight  9";
    QTest::newRow("tabs") << tabs;
    QTest::newRow("runs of blanks") << QByteArray(Plain).replace(" 2.0 ", "   2.0  ");
    QTest::newRow("blank at the end") << Plain + ' ';
    QTest::newRow("tab at the end") << Plain + '\t';
    QTest::newRow("no values") << QByteArray("CAR");
    QTest::newRow("tab after the identifier") << QByteArray("CAR\t1 2 3");
    QTest::newRow("tab as the only separator") << QByteArray("CAR\t1");
    QTest::newRow("run of blanks late") << QByteArray("CAR 1 2 3  4");
    QTest::newRow("run of blanks at the end") << QByteArray("CAR 1 2 3   ");
}

void TestPlainValues::readingAValueGivesWhatReadingTheLineGives_data()
{
    addLines();
}

void TestPlainValues::readingAValueGivesWhatReadingTheLineGives()
{
    QFETCH(QByteArray, line);
    GameData data;
    data.SetLines({line, "VAN 1 2"}, {});
    QByteArray normalised = line;
    OneSpace(normalised);
    const HandlingLine::Values values = HandlingLine::Read(normalised);
    QByteArray scratch;
    for (int column = 0; column < VehicleColumn::ValueCount; ++column) {
        QCOMPARE(data.Value(0, column), values.values[size_t(column)]);
        QCOMPARE(data.ValueView(0, column, scratch), values.values[size_t(column)]);
    }
}

void TestPlainValues::changingAValueGivesWhatTheLongWayGives_data()
{
    addLines();
}

void TestPlainValues::changingAValueGivesWhatTheLongWayGives()
{
    QFETCH(QByteArray, line);
    const QList<Change> changes = {{0, "1600"}, {2, "x"}, {31, "3"}, {5, ""}, {7, "a b"}};
    forEachCase(
        line, changes,
        [](GameData &shortcut, GameData &longWay, const Change &change, const QByteArray &context) {
            QVERIFY2(shortcut.SetValue(0, change.first, change.second), context.constData());
            setTheLongWay(longWay, 0, change.first, change.second);
            QVERIFY2(shortcut.HandlingLines() == longWay.HandlingLines(), context.constData());
            QVERIFY2(shortcut.IDELines() == longWay.IDELines(), context.constData());
            QVERIFY2(shortcut.ShownRow() == longWay.ShownRow(), context.constData());
            QVERIFY2(shortcut.StateOf(0) == longWay.StateOf(0), context.constData());
            // The vehicle on show keeps the same shape: a later change of the
            // last column comes out the same too.
            QVERIFY2(shortcut.SetValue(0, 31, "4"), context.constData());
            setTheLongWay(longWay, 0, 31, "4");
            QVERIFY2(shortcut.HandlingLines() == longWay.HandlingLines(), context.constData());
            QByteArray scratch;
            for (int column = 0; column < VehicleColumn::Count; ++column) {
                QVERIFY2(shortcut.Value(0, column) == longWay.Value(0, column),
                         context.constData());
                // Reading a value without copying it gives the same.
                QVERIFY2(shortcut.ValueView(0, column, scratch) == shortcut.Value(0, column),
                         context.constData());
            }
        });
}

void TestPlainValues::aBatchChangesOnlyTheLineHoldingTheValue_data()
{
    addLines();
}

void TestPlainValues::aBatchChangesOnlyTheLineHoldingTheValue()
{
    // A change made as one of a batch shows no vehicle: the line holding the
    // value comes out as the long way writes it, and every other line, the
    // vehicle's other line included, stays as it was.
    QFETCH(QByteArray, line);
    const QList<Change> changes = {{0, "1600"},
                                   {2, "x"},
                                   {31, "3"},
                                   {5, ""},
                                   {VehicleColumn::WheelScale, "0.9"},
                                   {VehicleColumn::WheelModel, "252"}};
    forEachCase(
        line, changes,
        [](GameData &batch, GameData &longWay, const Change &change, const QByteArray &context) {
            const Lines handlingBefore = batch.HandlingLines();
            const Lines ideBefore = batch.IDELines();
            const int shownBefore = batch.ShownRow();
            const bool same = batch.Value(0, change.first) == change.second;
            QVERIFY2(batch.SetValue(0, change.first, change.second, GameData::Show::Not),
                     context.constData());
            setTheLongWay(longWay, 0, change.first, change.second);
            Lines handlingExpected = handlingBefore;
            Lines ideExpected = ideBefore;
            // A value given its own text changes no line.
            if (!same && change.first < VehicleColumn::ValueCount)
                handlingExpected[0] = longWay.HandlingLines().at(0);
            else if (!same)
                ideExpected[1] = longWay.IDELines().at(1);
            QVERIFY2(batch.HandlingLines() == handlingExpected, context.constData());
            QVERIFY2(batch.IDELines() == ideExpected, context.constData());
            QVERIFY2(batch.ShownRow() == shownBefore, context.constData());
            QVERIFY2(batch.Value(0, change.first) == longWay.Value(0, change.first),
                     context.constData());
        });
}

QTEST_APPLESS_MAIN(TestPlainValues)
#include "TestPlainValues.moc"
