// The texts of the table window's batch operations: what counts as a number,
// scaling with the value's own decimals whatever the locale, and the
// tab-separated text of a spreadsheet's copy and paste.
#include "TableText.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

// Built with QTEST_APPLESS_MAIN, so no QApplication exists; every case calls only the static
// functions of TableText and Qt's own string conversions.
class TestTableText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest runs each test function once for every row that its _data function adds, fetching
    // that row's columns by name.
    void scaledKeepsTheDecimals_data();
    void scaledKeepsTheDecimals();
    void numbersAreWrittenAsQtWritesThem_data();
    void numbersAreWrittenAsQtWritesThem();
    void factorTakesAPointOrAComma_data();
    void factorTakesAPointOrAComma();
    void tabSeparatedTextRoundTrips_data();
    void tabSeparatedTextRoundTrips();
};

// Runs once before the first test function, so every row below parses and writes under a locale
// whose decimal separator is a comma.
void TestTableText::initTestCase()
{
    // A comma as decimal point in the user's locale must change nothing.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestTableText::scaledKeepsTheDecimals_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("factor");
    // A row with an empty result expects number() to give no value and skips the scaling check.
    QTest::addColumn<QString>("result"); // empty: not a number, left alone
    QTest::newRow("one decimal") << QStringLiteral("1500.0") << 1.1 << QStringLiteral("1650.0");
    // 70 × 1.1 has no decimals to keep, so it is written rounded to a whole number, 77.
    QTest::newRow("no decimals, rounded") << QStringLiteral("70") << 1.1 << QStringLiteral("77");
    // 0.25 × 1.1 is 0.275; kept to the value's two decimals, it is written as 0.28.
    QTest::newRow("two decimals") << QStringLiteral("0.25") << 1.1 << QStringLiteral("0.28");
    QTest::newRow("negative") << QStringLiteral("-0.2") << 2.0 << QStringLiteral("-0.4");
    QTest::newRow("leading point") << QStringLiteral(".5") << 3.0 << QStringLiteral("1.5");
    // 5 × 2 is 10, and the point with no digits after it is written back as it stood.
    QTest::newRow("trailing point kept") << QStringLiteral("5.") << 2.0 << QStringLiteral("10.");
    QTest::newRow("letter") << QStringLiteral("R") << 2.0 << QString();
    // The result is written without an exponent; "1.5E+3" has one decimal in its mantissa, so 1500
    // × 2 comes out as "3000.0".
    QTest::newRow("exponent") << QStringLiteral("1e3") << 2.0 << QStringLiteral("2000");
    QTest::newRow("exponent with decimals")
        << QStringLiteral("1.5E+3") << 2.0 << QStringLiteral("3000.0");
    // The files' numbers take only a point, even under the comma locale set in initTestCase.
    QTest::newRow("comma") << QStringLiteral("1,5") << 2.0 << QString();
    QTest::newRow("sign only") << QStringLiteral("-") << 2.0 << QString();
    QTest::newRow("empty") << QString() << 2.0 << QString();
    QTest::newRow("two points") << QStringLiteral("1.2.3") << 2.0 << QString();
}

void TestTableText::scaledKeepsTheDecimals()
{
    QFETCH(QString, value);
    QFETCH(double, factor);
    QFETCH(QString, result);
    // The QString and byte forms of number() must agree on every row, both on whether a value is
    // found and on the value itself.
    const std::optional<double> number = TableText::number(value);
    QCOMPARE(number.has_value(), !result.isEmpty());
    // Scaling a column reads and writes the files' bytes.
    const QByteArray bytes = value.toLatin1();
    const std::optional<double> fromBytes = TableText::number(QByteArrayView(bytes));
    QCOMPARE(fromBytes, number);
    // shapeOf reads the form of the original bytes, and written gives the scaled value back in
    // that form, as the result column shows.
    if (fromBytes)
        QCOMPARE(TableText::written(*fromBytes * factor, TableText::shapeOf(bytes)),
                 result.toLatin1());
}

void TestTableText::numbersAreWrittenAsQtWritesThem_data()
{
    // Scaled numbers are written in the files' bytes; they must come out as
    // QString::number writes them, ties and signs included.
    QTest::addColumn<QList<double>>("values");
    QList<double> ties;
    for (int n = -40; n <= 40; ++n) {
        // Each is an exact binary fraction, so some land exactly halfway at the decimals tested
        // below, such as 2.5 at none or 0.125 at two; the rounding direction must match
        // QString::number.
        ties << n + 0.5 << n * 0.25 + 0.125 << n * 0.0625 + 0.03125 << n / 1024.0;
        ties << (n + 0.5) * 1024 << 4503599627370496.0 + n + 0.5;
    }
    QTest::newRow("exact halves, quarters and eighths") << ties;
    // Signed zero, values that round to zero with a minus sign and the smallest subnormals check
    // that the sign is kept or dropped as QString::number does.
    QTest::newRow("zeros and tiny values")
        << QList<double>{0.0, -0.0, 1e-320, -1e-320, 4.9e-324, -0.004, -0.04, 0.049999999999999996};
    QTest::newRow("large values") << QList<double>{1e21, -1e21, 1.7976931348623157e308,
                                                   9007199254740993.0};
    QList<double> random;
    // A fixed seed makes every run test the same values.
    QRandomGenerator generator(20261213);
    for (int k = 0; k < 20000; ++k) {
        // bounded excludes its upper limit, so the magnitude runs from 10^-6 to 10^8.
        const double magnitude = std::pow(10.0, generator.bounded(-6, 9));
        const double value = (generator.generateDouble() - 0.5) * magnitude;
        // The last value rounds to thousandths before multiplying by 1.1, as scaling a
        // three-decimal cell does.
        random << value << value * 1.1 << std::round(value * 1000) / 1000 * 1.1;
    }
    QTest::newRow("random") << random;
}

void TestTableText::numbersAreWrittenAsQtWritesThem()
{
    QFETCH(QList<double>, values);
    const QList<QByteArray> likes{"7",      "7.0",        "7.00",          "7.000",
                                  "7.0000", "7.00000000", "7.000000000000"};
    for (double value : values) {
        for (const QByteArray &like : likes) {
            // The decimals are the characters after "7."; "7" has none (its size minus 2 is
            // negative, clamped to 0), and "7.00" has 2.
            const int decimals = int(like.size()) - 2 < 0 ? 0 : int(like.size()) - 2;
            const QString expected = QString::number(value, 'f', decimals);
            const QString written =
                QString::fromLatin1(TableText::written(value, TableText::shapeOf(like)));
            // The comparison runs only on a mismatch, which keeps the loop over every value and
            // shape quiet; the value appended at 17 significant digits names the exact double that
            // failed.
            if (written != expected)
                QCOMPARE(written + QStringLiteral(" for %1").arg(value, 0, 'g', 17),
                         expected + QStringLiteral(" for %1").arg(value, 0, 'g', 17));
        }
    }
}

void TestTableText::factorTakesAPointOrAComma_data()
{
    QTest::addColumn<QString>("text");
    // value_or(0.0) turns a refused factor into 0, so a refusal is expected exactly where this
    // column holds 0.
    QTest::addColumn<double>("factor"); // 0: refused
    QTest::newRow("point") << QStringLiteral("1.1") << 1.1;
    // Unlike the files' numbers, a typed factor takes a comma as its decimal point.
    QTest::newRow("comma") << QStringLiteral("0,9") << 0.9;
    QTest::newRow("blanks around") << QStringLiteral(" 2 ") << 2.0;
    QTest::newRow("percent") << QStringLiteral("10%") << 0.0;
    QTest::newRow("word") << QStringLiteral("ten") << 0.0;
}

void TestTableText::factorTakesAPointOrAComma()
{
    QFETCH(QString, text);
    QFETCH(double, factor);
    QCOMPARE(TableText::factor(text).value_or(0.0), factor);
}

void TestTableText::tabSeparatedTextRoundTrips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("written"); // as toTabSeparated gives it back
    const QList<QStringList> twoByTwo = {{QStringLiteral("1"), QStringLiteral("2")},
                                         {QStringLiteral("3"), QString()}};
    QTest::newRow("LF") << QStringLiteral("1\t2\n3\t\n") << twoByTwo
                        << QStringLiteral("1\t2\n3\t\n");
    // CR LF counts as one break, and a missing last break still ends the row; written back, every
    // row ends with LF.
    QTest::newRow("CR LF, no last break")
        << QStringLiteral("1\t2\r\n3\t") << twoByTwo << QStringLiteral("1\t2\n3\t\n");
    QTest::newRow("one cell") << QStringLiteral("7") << QList<QStringList>{{QStringLiteral("7")}}
                              << QStringLiteral("7\n");
    // Empty text gives no rows, and no rows write back as empty text.
    QTest::newRow("nothing") << QString() << QList<QStringList>() << QString();
    // A lone CR stays in its cell, where the model refuses it.
    QTest::newRow("lone CR") << QStringLiteral("a\rb")
                             << QList<QStringList>{{QStringLiteral("a\rb")}}
                             << QStringLiteral("a\rb\n");
}

void TestTableText::tabSeparatedTextRoundTrips()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, written);
    // Parsing and writing are checked separately, since written text need not equal the text that
    // was read.
    QCOMPARE(TableText::fromTabSeparated(text), rows);
    QCOMPARE(TableText::toTabSeparated(rows), written);
}

QTEST_APPLESS_MAIN(TestTableText)
#include "TestTableText.moc"
