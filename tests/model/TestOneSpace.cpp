// The blank normalisation of a line: the model's linear OneSpace must give
// exactly what the position-by-position scan gives, edge cases included.
#include "OneSpaceScan.h"
#include "TextFile.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Test texts written with '_' for a blank and '>' for a tab, as readable rows.
QByteArray blanks(const char *text)
{
    QByteArray result(text);
    result.replace('_', ' ');
    result.replace('>', '\t');
    return result;
}

QByteArray shown(QByteArray text)
{
    text.replace(' ', '_');
    text.replace('\t', '>');
    return text;
}

// Checks one input against the scan, and that the argument holds the result.
bool matchesScan(const QByteArray &input, QByteArray *got, QByteArray *expected)
{
    QByteArray argument = input;
    *got = OneSpace(argument);
    *expected = OneSpaceScan(input);
    return *got == *expected && argument == *got;
}

} // namespace

class TestOneSpace : public QObject
{
    Q_OBJECT

private slots:
    void examples_data();
    void examples();
    void referenceScanAgreesWithExamples_data();
    void referenceScanAgreesWithExamples();
    void equalsScanOnEveryShortText();
    void equalsScanOnRandomTexts();
    void equalsScanOnLongText_data();
    void equalsScanOnLongText();
    void largeLineFinishes();
    void singleSpacedMeansNoTabAndNoTwoBlanks();
};

void TestOneSpace::examples_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("a__b") << blanks("a__b") << blanks("a_b");
    QTest::newRow("a>>b") << blanks("a>>b") << blanks("a_b");
    QTest::newRow("a_>_b") << blanks("a_>_b") << blanks("a_b");
    QTest::newRow("x__y___z__ reaches the end") << blanks("x__y___z__") << blanks("x_y_z_");
    QTest::newRow("a_b__ never compares the last position") << blanks("a_b__") << blanks("a_b__");
    QTest::newRow("a___") << blanks("a___") << blanks("a_");
    QTest::newRow("a__") << blanks("a__") << blanks("a__");
    QTest::newRow("__a") << blanks("__a") << blanks("_a");
    QTest::newRow("___a") << blanks("___a") << blanks("_a");
    QTest::newRow("ab> tab becomes blank") << blanks("ab>") << blanks("ab_");
    QTest::newRow("a> shorter than three") << blanks("a>") << blanks("a>");
    QTest::newRow("> alone") << blanks(">") << blanks(">");
    QTest::newRow(">> alone") << blanks(">>") << blanks(">>");
    QTest::newRow(">>> becomes one blank") << blanks(">>>") << blanks("_");
    QTest::newRow("three blanks") << blanks("___") << blanks("_");
    QTest::newRow("four blanks") << blanks("____") << blanks("_");
    QTest::newRow("ten blanks") << blanks("__________") << blanks("_");
    QTest::newRow("one blank") << blanks("_") << blanks("_");
    QTest::newRow("two blanks") << blanks("__") << blanks("__");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("no blanks") << blanks("abcdef") << blanks("abcdef");
    QTest::newRow("tab far from any blank") << blanks("abc>def") << blanks("abc_def");
    QTest::newRow("blank and tab at the end") << blanks("abc_>") << blanks("abc__");
    QTest::newRow("tab and blanks at the end after a removal")
        << blanks("a__bc_>_") << blanks("a_bc_");
    QTest::newRow("handling line")
        << blanks("KESTREL>1200.0__2.0>>4.5") << blanks("KESTREL_1200.0_2.0_4.5");
    QTest::newRow("definition line")
        << blanks("200,>kestrel,__car,>_250,>0.7__") << blanks("200,_kestrel,_car,_250,_0.7_");
    QTest::newRow("other bytes untouched, no-break space is no blank")
        << QByteArray("\x00\r\n\xa0\xa0\xff  x", 9) << QByteArray("\x00\r\n\xa0\xa0\xff x", 8);
}

void TestOneSpace::examples()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QByteArray argument = input;
    const QByteArray result = OneSpace(argument);
    QCOMPARE(shown(result), shown(output));
    QCOMPARE(shown(argument), shown(output));
}

// The reference must itself give the documented results, or equality with it
// proves nothing.
void TestOneSpace::referenceScanAgreesWithExamples_data()
{
    examples_data();
}

void TestOneSpace::referenceScanAgreesWithExamples()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QCOMPARE(shown(OneSpaceScan(input)), shown(output));
}

void TestOneSpace::equalsScanOnEveryShortText()
{
    // Every text of up to eight characters over a letter, a blank and a tab,
    // and a second letter so that runs can end in different ways.
    const char alphabet[] = {'a', 'b', ' ', '\t'};
    for (int length = 0; length <= 8; ++length) {
        int count = 1;
        for (int i = 0; i < length; ++i)
            count *= 4;
        for (int number = 0; number < count; ++number) {
            QByteArray input;
            for (int i = 0, rest = number; i < length; ++i, rest /= 4)
                input.append(alphabet[rest % 4]);
            QByteArray got, expected;
            if (!matchesScan(input, &got, &expected)) {
                QCOMPARE(shown(input) + " -> " + shown(got),
                         shown(input) + " -> " + shown(expected));
                QFAIL("the argument does not hold the result");
            }
        }
    }
}

void TestOneSpace::equalsScanOnRandomTexts()
{
    const char alphabet[] = {'a', 'b', ' ', '\t'};
    QRandomGenerator random(20240611);
    for (int round = 0; round < 20000; ++round) {
        const int length = random.bounded(41);
        QByteArray input;
        for (int i = 0; i < length; ++i) {
            // Blanks and tabs more often than letters, so that long runs occur.
            const int pick = random.bounded(10);
            input.append(alphabet[pick < 2 ? 0 : pick < 3 ? 1 : pick < 7 ? 2 : 3]);
        }
        QByteArray got, expected;
        if (!matchesScan(input, &got, &expected)) {
            QCOMPARE(shown(input) + " -> " + shown(got), shown(input) + " -> " + shown(expected));
            QFAIL("the argument does not hold the result");
        }
    }
}

void TestOneSpace::equalsScanOnLongText_data()
{
    QTest::addColumn<QByteArray>("input");

    // Long enough to pass every 16-bit position, short enough for the scan.
    QByteArray manyRuns;
    QByteArray fewRuns;
    QRandomGenerator random(77);
    while (manyRuns.size() < 33000) {
        manyRuns.append("ab");
        const int run = 1 + random.bounded(6);
        for (int i = 0; i < run; ++i)
            manyRuns.append(random.bounded(2) ? ' ' : '\t');
    }
    QTest::newRow("many runs, long run at the end") << manyRuns + "\t \t \t \t";
    for (int i = 0; i < 33000; ++i)
        fewRuns.append(char('a' + i % 26));
    QTest::newRow("no removal before the end") << fewRuns + "x\t \t";
    QTest::newRow("single removal before the end") << "a  " + fewRuns + "x   ";
    QTest::newRow("only blanks") << QByteArray(33000, ' ');
}

void TestOneSpace::equalsScanOnLongText()
{
    QFETCH(QByteArray, input);
    QByteArray got, expected;
    QVERIFY(matchesScan(input, &got, &expected));
}

void TestOneSpace::largeLineFinishes()
{
    // A megabyte of words and runs of blanks and tabs; the scan would take
    // hours on it. So many removals come first that the end is reached and the
    // final run collapses as well.
    QByteArray input;
    QByteArray expected;
    QRandomGenerator random(4242);
    while (input.size() < 1024 * 1024) {
        input.append("ab");
        expected.append("ab ");
        const int run = 1 + random.bounded(8);
        for (int i = 0; i < run; ++i)
            input.append(random.bounded(2) ? ' ' : '\t');
    }
    QByteArray argument = input;
    const QByteArray result = OneSpace(argument);
    QVERIFY(result == expected);
    QVERIFY(argument == expected);
}

void TestOneSpace::singleSpacedMeansNoTabAndNoTwoBlanks()
{
    // Blanks meet at every position, beside bytes that differ from a blank
    // in one bit only, and a tab stands anywhere.
    const auto definition = [](const QByteArray &text) {
        return !text.contains('\t') && !text.contains("  ");
    };
    const char alphabet[] = {'a', ' ', '\x00', '\xa0', '\x21', '\x60'};
    QRandomGenerator random(20261213);
    for (int round = 0; round < 200000; ++round) {
        const int length = random.bounded(40);
        QByteArray text;
        for (int i = 0; i < length; ++i)
            text.append(alphabet[random.bounded(int(sizeof alphabet))]);
        if (round % 50 == 0 && length > 0)
            text[random.bounded(length)] = '\t';
        if (IsSingleSpaced(text) != definition(text))
            QCOMPARE(shown(text) + " -> " + QByteArray::number(IsSingleSpaced(text)),
                     shown(text) + " -> " + QByteArray::number(definition(text)));
    }
}

QTEST_GUILESS_MAIN(TestOneSpace)
#include "TestOneSpace.moc"
