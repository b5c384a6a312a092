// The one table of columns (VehicleColumns): what a number is, read the same
// way by the marks (ValueCheck) as by sorting and scaling, and the rules of
// each column agreeing with what its help text tells the player.
#include "ValueCheck.h"
#include "VehicleColumns.h"

#include <QTest>

#include <cmath>

class TestVehicleColumns : public QObject
{
    Q_OBJECT

private slots:
    void number_data();
    void number();
    void marksReadNumbersTheSameWay_data();
    void marksReadNumbersTheSameWay();
    void rulesStandInTheHelp();
    void rules();
};

void TestVehicleColumns::number_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    QTest::newRow("whole") << QByteArray("1500") << true << 1500.0;
    QTest::newRow("decimals") << QByteArray("-0.25") << true << -0.25;
    QTest::newRow("plus sign") << QByteArray("+2") << true << 2.0;
    QTest::newRow("leading point") << QByteArray(".5") << true << 0.5;
    QTest::newRow("trailing point") << QByteArray("5.") << true << 5.0;
    QTest::newRow("exponent") << QByteArray("1e3") << true << 1000.0;
    QTest::newRow("exponent with sign and decimals") << QByteArray("1.5E+3") << true << 1500.0;
    QTest::newRow("negative exponent") << QByteArray("-2e-2") << true << -0.02;
    QTest::newRow("empty") << QByteArray() << false << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << false << 0.0;
    QTest::newRow("point alone") << QByteArray(".") << false << 0.0;
    QTest::newRow("exponent alone") << QByteArray("e3") << false << 0.0;
    QTest::newRow("exponent without digits") << QByteArray("1e") << false << 0.0;
    QTest::newRow("comma") << QByteArray("1,5") << false << 0.0;
    QTest::newRow("two points") << QByteArray("1.2.3") << false << 0.0;
    QTest::newRow("blank before") << QByteArray(" 1") << false << 0.0;
    QTest::newRow("blank after") << QByteArray("1 ") << false << 0.0;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << false << 0.0;
    QTest::newRow("infinity") << QByteArray("inf") << false << 0.0;
    QTest::newRow("not a number") << QByteArray("nan") << false << 0.0;
    QTest::newRow("too large for a double") << QByteArray("1e400") << false << 0.0;
    QTest::newRow("letter") << QByteArray("R") << false << 0.0;
}

void TestVehicleColumns::number()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);

    const std::optional<double> read = VehicleColumn::number(text);
    QCOMPARE(read.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*read, value);
}

void TestVehicleColumns::marksReadNumbersTheSameWay_data()
{
    number_data();
}

void TestVehicleColumns::marksReadNumbersTheSameWay()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, isNumber);

    // Mass has no range: only whether it is a number is marked.
    QCOMPARE(ValueCheck::problem(0, text).isEmpty(), isNumber);
}

void TestVehicleColumns::rulesStandInTheHelp()
{
    // The rules are what the help tells the player: each bracket stands in
    // its column's help text, and every bracket of a help text is a rule.
    for (int column = 0; column < VehicleColumn::Count; ++column) {
        const QString help = VehicleColumn::helpText(column);
        const QString bracket = VehicleColumn::bracket(column);
        QVERIFY2(bracket.isEmpty() || help.contains(bracket), qPrintable(help));
        QVERIFY2(help.contains(u'[') == !bracket.isEmpty(), qPrintable(help));
        QVERIFY2(bracket.isEmpty() || VehicleColumn::range(column).has_value() !=
                                          !VehicleColumn::choices(column).isEmpty(),
                 qPrintable(help));
    }
}

void TestVehicleColumns::rules()
{
    using VehicleColumn::Kind;
    QCOMPARE(VehicleColumn::kind(0), Kind::Number);
    QCOMPARE(VehicleColumn::kind(11), Kind::WholeNumber);
    QCOMPARE(VehicleColumn::kind(VehicleColumn::DriveType), Kind::Choice);
    QCOMPARE(VehicleColumn::kind(VehicleColumn::Flags), Kind::FlagWord);
    QCOMPARE(VehicleColumn::kind(VehicleColumn::WheelModel), Kind::WheelModel);
    QVERIFY(!VehicleColumn::holdsNumber(VehicleColumn::DriveType));
    QVERIFY(!VehicleColumn::holdsNumber(VehicleColumn::Flags));
    QVERIFY(VehicleColumn::holdsNumber(VehicleColumn::WheelScale));
    QVERIFY(VehicleColumn::holdsNumber(VehicleColumn::FrontLights));
    // Scaling multiplies amounts only: not a code, a 1/0 or a wheel model.
    QVERIFY(VehicleColumn::isQuantity(0));
    QVERIFY(VehicleColumn::isQuantity(11));
    QVERIFY(VehicleColumn::isQuantity(VehicleColumn::WheelScale));
    for (const int column :
         {VehicleColumn::DriveType, VehicleColumn::Flags, 18, VehicleColumn::FrontLights,
          VehicleColumn::RearLights, VehicleColumn::WheelModel})
        QVERIFY2(!VehicleColumn::isQuantity(column), qPrintable(VehicleColumn::name(column)));
    QCOMPARE(VehicleColumn::range(10), std::make_optional(std::make_pair(0.0, 1.0)));
    QCOMPARE(VehicleColumn::range(19), std::make_optional(std::make_pair(0.0, 40.0)));
    QCOMPARE(VehicleColumn::choices(VehicleColumn::DriveType), (QByteArrayList{"4", "R", "F"}));
    QCOMPARE(VehicleColumn::choices(18), (QByteArrayList{"1", "0"}));

    // The marks follow the rules: a range, and choices read as numbers
    // where the column holds a number.
    QVERIFY(ValueCheck::problem(10, "1.0").isEmpty());
    QVERIFY(!ValueCheck::problem(10, "1.01").isEmpty());
    QVERIFY(ValueCheck::problem(18, "1.0").isEmpty());
    QVERIFY(!ValueCheck::problem(18, "2").isEmpty());
    QVERIFY(ValueCheck::problem(VehicleColumn::DriveType, "R").isEmpty());
    QVERIFY(!ValueCheck::problem(VehicleColumn::DriveType, "r").isEmpty());
    QVERIFY(ValueCheck::problem(VehicleColumn::Flags, "0200002").isEmpty());
}

QTEST_GUILESS_MAIN(TestVehicleColumns)
#include "TestVehicleColumns.moc"
