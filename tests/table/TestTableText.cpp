// The texts of the table window's batch operations: what counts as a number,
// scaling with the value's own decimals whatever the locale, and the
// tab-separated text of a spreadsheet's copy and paste.
#include "TableText.h"

#include <QLocale>
#include <QTest>

class TestTableText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scaledKeepsTheDecimals_data();
    void scaledKeepsTheDecimals();
    void factorTakesAPointOrAComma_data();
    void factorTakesAPointOrAComma();
    void tabSeparatedTextRoundTrips_data();
    void tabSeparatedTextRoundTrips();
};

void TestTableText::initTestCase()
{
    // A comma as decimal point in the user's locale must change nothing.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestTableText::scaledKeepsTheDecimals_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("result"); // empty: not a number, left alone
    QTest::newRow("one decimal") << QStringLiteral("1500.0") << 1.1 << QStringLiteral("1650.0");
    QTest::newRow("no decimals, rounded") << QStringLiteral("70") << 1.1 << QStringLiteral("77");
    QTest::newRow("two decimals") << QStringLiteral("0.25") << 1.1 << QStringLiteral("0.28");
    QTest::newRow("negative") << QStringLiteral("-0.2") << 2.0 << QStringLiteral("-0.4");
    QTest::newRow("leading point") << QStringLiteral(".5") << 3.0 << QStringLiteral("1.5");
    QTest::newRow("trailing point kept") << QStringLiteral("5.") << 2.0 << QStringLiteral("10.");
    QTest::newRow("letter") << QStringLiteral("R") << 2.0 << QString();
    QTest::newRow("exponent") << QStringLiteral("1e3") << 2.0 << QString();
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
    const std::optional<QString> scaled = TableText::scaled(value, factor);
    QCOMPARE(scaled.value_or(QString()), result);
    QCOMPARE(TableText::number(value).has_value(), !result.isEmpty());
    QCOMPARE(TableText::number(QByteArrayView(value.toLatin1())).has_value(), !result.isEmpty());
}

void TestTableText::factorTakesAPointOrAComma_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("factor"); // 0: refused
    QTest::newRow("point") << QStringLiteral("1.1") << 1.1;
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
    QTest::newRow("CR LF, no last break")
        << QStringLiteral("1\t2\r\n3\t") << twoByTwo << QStringLiteral("1\t2\n3\t\n");
    QTest::newRow("one cell") << QStringLiteral("7") << QList<QStringList>{{QStringLiteral("7")}}
                              << QStringLiteral("7\n");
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
    QCOMPARE(TableText::fromTabSeparated(text), rows);
    QCOMPARE(TableText::toTabSeparated(rows), written);
}

QTEST_APPLESS_MAIN(TestTableText)
#include "TestTableText.moc"
