// A handling line: reading its values and rebuilding it (HandlingLine), and
// showing it in the 32 value fields and editing it the way the editor window
// does (GameData, through ShownVehicle).
#include "GameData.h"
#include "HandlingLine.h"
#include "ShownVehicle.h"

#include <QTest>

namespace {

// The values "<prefix>1" to "<prefix><count>", so a value in the wrong column
// or from the wrong vehicle shows.
QByteArrayList values(const QByteArray &prefix, int count, int first = 1)
{
    // Builds the values from first up to first + count - 1: with count 3 and first 1 this gives
    // k1, k2, k3, and with count 31 and first 2 it gives k2 to k32, for lines whose k1 is written
    // out by hand.
    QByteArrayList result;
    for (int i = first; i < first + count; ++i)
        result.append(prefix + QByteArray::number(i));
    return result;
}

// Joins the identifier and the values with one blank each, so an empty value leaves two blanks in
// a row: "K" with k1, an empty value and k3 gives "K k1  k3", and an empty list gives the
// identifier alone.
QByteArray line(const QByteArray &identifier, const QByteArrayList &values)
{
    QByteArray result = identifier;
    for (const QByteArray &value : values)
        result += ' ' + value;
    return result;
}

// What the 32 fields should show for a line with these values.
QStringList fieldTexts(const QByteArrayList &values)
{
    QStringList result;
    // Fields past the last value show empty text, so a line with 3 values shows k1, k2, k3 and
    // then 29 empty fields.
    for (int i = 0; i < HandlingLine::ValueCount; ++i)
        result.append(i < values.size() ? QString::fromLatin1(values.at(i)) : QString());
    return result;
}

// The 32 values as HandlingLine gives them.
QByteArrayList valueList(const HandlingLine::Values &values)
{
    // Copies the fixed array of values into a list, so QCOMPARE can compare it with an expected
    // list and print both when they differ.
    return QByteArrayList(values.values.begin(), values.values.end());
}

// Read always gives ValueCount values, the ones the line lacks empty, so the expected list is
// filled up with empty values to the same length; a list that is already 32 long or longer is
// returned as it is.
QByteArrayList padded(QByteArrayList list)
{
    while (list.size() < HandlingLine::ValueCount)
        list.append(QByteArray());
    return list;
}

} // namespace

// QTest runs every private slot in turn; a slot ending in _data gives the rows that the slot of
// the same name without it is run once for.
class TestHandlingLine : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void rebuild_data();
    void rebuild();
    void showLine_data();
    void showLine();
    void editRebuildsLine_data();
    void editRebuildsLine();
    void shortLineStaysShortUntilTyped();
    void valuesAfterThe32ndSurviveEveryRebuild();
    void showingAThenBThenA();
    void emptiedValueSurvivesShowingAgain_data();
    void emptiedValueSurvivesShowingAgain();
    void listEntriesEditTheirOwnLines();
    void noLineChangesNoLine();
    void highBytesOfOtherValuesKept();
    void valueTheLineCannotHoldIsRefused_data();
    void valueTheLineCannotHoldIsRefused();
};

// Columns is how many of the 32 value places the line fills, extra is what stands after the 32nd
// value, and keepEmpty decides whether a blank at the end counts as one more, empty value.
void TestHandlingLine::read_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("keepEmpty");
    QTest::addColumn<QByteArrayList>("values");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QByteArray>("extra");

    QTest::newRow("32 values") << line("K", values("k", 32)) << false << values("k", 32) << 32
                               << QByteArray();
    QTest::newRow("short line") << line("K", values("k", 3)) << false << values("k", 3) << 3
                                << QByteArray();
    QTest::newRow("identifier alone")
        << QByteArray("K") << false << QByteArrayList() << 0 << QByteArray();
    QTest::newRow("identifier and a blank")
        << QByteArray("K ") << false << QByteArrayList() << 0 << QByteArray();
    QTest::newRow("trailing blanks are no values") << QByteArray(line("K", values("k", 3)) + "  ")
                                                   << false << values("k", 3) << 3 << QByteArray();
    // With keepEmpty, "K k1 k2 k3 " reads as four columns, the fourth empty; without it, as in the
    // row before, the blanks at the end add nothing.
    QTest::newRow("trailing blank kept as an empty value")
        << QByteArray(line("K", values("k", 3)) + ' ') << true << (values("k", 3) << QByteArray())
        << 4 << QByteArray();
    // Only one blank separates two values, so the second blank of a pair starts an empty value,
    // and it still counts as a column.
    QTest::newRow("two blanks: an empty value between")
        << QByteArray("K k1  k3") << false << QByteArrayList{"k1", "", "k3"} << 3 << QByteArray();
    // The literal holds a real tab, and Read splits on blanks only, so "k1", tab, "k2" stays one
    // value and the line has 2 columns.
    QTest::newRow("a tab is no separator")
        << QByteArray("K k1	k2 k3") << false << QByteArrayList{"k1	k2", "k3"} << 2
        << QByteArray();
    // Extra keeps the run of two blanks between k33 and k34; only the one blank that separates it
    // from k32 is left out.
    QTest::newRow("after the 32nd, blanks as they stood")
        << QByteArray(line("K", values("k", 32)) + " k33  k34") << false << values("k", 32) << 32
        << QByteArray("k33  k34");
    // Without keepEmpty the blanks at the end of extra go; the next row, with keepEmpty, keeps the
    // single blank there.
    QTest::newRow("after the 32nd, trailing blanks dropped")
        << QByteArray(line("K", values("k", 34)) + "  ") << false << values("k", 32) << 32
        << QByteArray("k33 k34");
    QTest::newRow("after the 32nd, trailing blank kept")
        << QByteArray(line("K", values("k", 34)) + ' ') << true << values("k", 32) << 32
        << QByteArray("k33 k34 ");
    QTest::newRow("only blanks after the 32nd") << QByteArray(line("K", values("k", 32)) + "   ")
                                                << false << values("k", 32) << 32 << QByteArray();
}

void TestHandlingLine::read()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, keepEmpty);
    QFETCH(QByteArrayList, values);
    QFETCH(int, columns);
    QFETCH(QByteArray, extra);

    // Other callers leave keepEmpty out and get it false, as the read-back in rebuild does.
    const HandlingLine::Values read = HandlingLine::Read(line, keepEmpty);
    QCOMPARE(valueList(read), padded(values));
    QCOMPARE(read.columns, columns);
    QCOMPARE(read.extra, extra);
    // One value read alone is the one in its place, and there is none
    // outside the 32.
    for (int field = -1; field <= HandlingLine::ValueCount; ++field)
        QCOMPARE(HandlingLine::Value(line, field).toByteArray(), values.value(field));
}

// InvalidField is the first value the rebuilt line could not be read back as, or -1 when there is
// none: an empty value within the columns, or one holding a blank or a tab.
void TestHandlingLine::rebuild_data()
{
    QTest::addColumn<QByteArrayList>("values");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<QByteArray>("rebuilt");
    QTest::addColumn<int>("invalidField");

    QTest::newRow("32 values") << values("k", 32) << 32 << QByteArray()
                               << line("K", values("k", 32)) << -1;
    QTest::newRow("the line's own columns")
        << values("k", 3) << 3 << QByteArray() << line("K", values("k", 3)) << -1;
    // Values k1, k2, k3, an empty one and k5 with 3 columns: the line grows to five columns, the
    // empty fourth value leaves two blanks before k5, and field 3 is reported.
    QTest::newRow("a value past the columns lengthens the line")
        << (values("k", 3) << ""
                           << "k5")
        << 3 << QByteArray() << QByteArray("K k1 k2 k3  k5") << 3;
    // Two values in 4 columns: the two unfilled columns give two blanks at the end, "K k1 k2  ",
    // and field 2, the first empty one, is reported.
    QTest::newRow("columns the values do not fill stay, empty")
        << values("k", 2) << 4 << QByteArray() << QByteArray("K k1 k2  ") << 2;
    QTest::newRow("an emptied last column stays")
        << (values("k", 2) << "") << 3 << QByteArray() << QByteArray("K k1 k2 ") << 2;
    QTest::newRow("what stood after the 32nd follows")
        << values("k", 32) << 32 << QByteArray("k33  k34")
        << QByteArray(line("K", values("k", 32)) + " k33  k34") << -1;
    // The blank inside "1 5" is written as it stands, so the line would read back as three values;
    // the rebuild still returns the line and names field 1.
    QTest::newRow("blank inside a value")
        << QByteArrayList{"k1", "1 5"} << 2 << QByteArray() << QByteArray("K k1 1 5") << 1;
    QTest::newRow("tab inside a value")
        << QByteArrayList{"R\tF", "k2"} << 2 << QByteArray() << QByteArray("K R\tF k2") << 0;
    // With no columns nothing follows the identifier, not even a blank.
    QTest::newRow("no columns") << QByteArrayList() << 0 << QByteArray() << QByteArray("K") << -1;
}

void TestHandlingLine::rebuild()
{
    QFETCH(QByteArrayList, values);
    QFETCH(int, columns);
    QFETCH(QByteArray, extra);
    QFETCH(QByteArray, rebuilt);
    QFETCH(int, invalidField);

    // Given.values is a fixed array indexed by size_t; the places past the list keep their
    // default, empty value.
    HandlingLine::Values given;
    for (int k = 0; k < values.size(); ++k)
        given.values[size_t(k)] = values.at(k);
    given.columns = columns;
    given.extra = extra;
    // Rebuild takes the identifier apart from the values, so every row builds its line under "K".
    const HandlingLine::Rebuilt result = HandlingLine::Rebuild("K", given);
    QCOMPARE(result.line, rebuilt);
    QCOMPARE(result.invalidField, invalidField);
    // A line without an invalid value reads back as the values it was built
    // from.
    if (invalidField < 0) {
        const HandlingLine::Values back = HandlingLine::Read(result.line);
        // Only the first back.columns values are compared, as Read fills the places past them with
        // empty values; for "32 values" that is all of them.
        QCOMPARE(valueList(back), padded(values.mid(0, back.columns)));
        QCOMPARE(back.extra, extra);
    }
}

// Stored is the line as it is kept, key the name shown, shown the texts expected in the fields,
// and tidied the line as it stands after showing it.
void TestHandlingLine::showLine_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArrayList>("shown");
    QTest::addColumn<QByteArray>("tidied");

    const QByteArrayList all = values("k", 32);
    QByteArray spaced = line("KESTREL", all);
    // The first replace writes k3 twice, and the second takes the copy out again, leaving two
    // blanks before k2, a tab between k2 and k3, and two tabs and a blank before k9; tidied shows
    // these runs come back as single blanks.
    spaced.replace(" k2 ", "  k2\tk3 ").replace(" k3 k4", " k4").replace(" k9 ", "\t\t k9 ");
    QTest::newRow("blanks and tabs between values")
        << spaced << QByteArray("KESTREL") << all << line("KESTREL", all);
    // The line is "KESTREL", a tab, then k1 to k32: the tab after the identifier also becomes a
    // blank.
    QTest::newRow("tab after the identifier")
        << QByteArray("KESTREL\t" + line("k1", values("k", 31, 2))) << QByteArray("KESTREL") << all
        << line("KESTREL", all);
    // The key finds the line whatever the case of its identifier, and the line keeps its own
    // "Kestrel".
    QTest::newRow("identifier in other case than the key")
        << line("Kestrel", all) << QByteArray("KESTREL") << all << line("Kestrel", all);
    QTest::newRow("identifier ending in a digit")
        << line("KESTREL2", all) << QByteArray("KESTREL2") << all << line("KESTREL2", all);
    QTest::newRow("short line") << line("KESTREL", values("k", 3)) << QByteArray("KESTREL")
                                << values("k", 3) << line("KESTREL", values("k", 3));
    // Only an edit rebuilds a line, and so takes a blank at its end away.
    QTest::newRow("short line with trailing blank")
        << line("KESTREL", values("k", 3)) + ' ' << QByteArray("KESTREL") << values("k", 3)
        << line("KESTREL", values("k", 3)) + ' ';
    QTest::newRow("31 values and trailing blank")
        << line("KESTREL", values("k", 31)) + ' ' << QByteArray("KESTREL") << values("k", 31)
        << line("KESTREL", values("k", 31)) + ' ';
    QTest::newRow("32 values and trailing blank")
        << line("KESTREL", all) + ' ' << QByteArray("KESTREL") << all << line("KESTREL", all) + ' ';
    // Runs between values are made single, but the rows from the short line with a blank at its
    // end down to this one show the blanks at the end stay, one or two.
    QTest::newRow("32 values and two trailing blanks the normalisation keeps")
        << line("KESTREL", all) + "  " << QByteArray("KESTREL") << all
        << line("KESTREL", all) + "  ";
    QTest::newRow("values after the 32nd")
        << line("KESTREL", values("k", 34)) << QByteArray("KESTREL") << all
        << line("KESTREL", values("k", 34));
    // The tabs and the two blanks in what follows the 32nd value also become single blanks, giving
    // the same line as 34 values joined plainly.
    QTest::newRow("values after the 32nd with runs")
        << QByteArray(line("KESTREL", all) + "  k33\t\tk34") << QByteArray("KESTREL") << all
        << line("KESTREL", values("k", 34));
    QTest::newRow("identifier alone") << QByteArray("KESTREL") << QByteArray("KESTREL")
                                      << QByteArrayList() << QByteArray("KESTREL");
    QTest::newRow("identifier and a blank") << QByteArray("KESTREL ") << QByteArray("KESTREL")
                                            << QByteArrayList() << QByteArray("KESTREL ");
    // Texts that are no numbers are shown and kept byte for byte; showing does not check what a
    // column holds.
    QTest::newRow("letters in number columns")
        << line("KESTREL", QByteArrayList{"heavy", "1,5", "-", "0x10"}) << QByteArray("KESTREL")
        << QByteArrayList{"heavy", "1,5", "-", "0x10"}
        << line("KESTREL", QByteArrayList{"heavy", "1,5", "-", "0x10"});
}

void TestHandlingLine::showLine()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, key);
    QFETCH(QByteArrayList, shown);
    QFETCH(QByteArray, tidied);

    // Another vehicle is on show first: what it showed has no say in the line
    // shown after it.
    const QByteArray other = line("HERON", values("h", 32));
    GameData data;
    // The second list is empty: no definition lines are needed here.
    data.SetLines(Lines{other, stored}, Lines());
    ShownVehicle fields(data);
    fields.show("HERON");
    QCOMPARE(fields.values(), fieldTexts(values("h", 32)));

    fields.show(key);
    QCOMPARE(fields.values(), fieldTexts(shown));
    // Showing the line may rewrite it into its tidied form, but the other vehicle's line stays
    // byte for byte.
    QCOMPARE(data.HandlingLines(), (Lines{other, tidied}));
}

// Field is the index, from 0, of the field typed into, and rebuilt is the whole line after the
// edit.
void TestHandlingLine::editRebuildsLine_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("field");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("rebuilt");

    const QByteArrayList all = values("k", 32);
    QByteArray spaced = line("KESTREL\t", all);
    // Spaced has a tab and a blank between the identifier and k1, two blanks before k2, a tab
    // after it, and tabs and runs around k20; every rebuilt line has single blanks only.
    spaced.replace(" k2 ", "  k2\t").replace(" k20 ", "\t \tk20  ");
    // The list is taken by value, so all stays k1 to k32 for each row and only the copy has one
    // value replaced.
    const auto with = [](QByteArrayList list, int index, const QByteArray &value) {
        list[index] = value;
        return list;
    };

    QTest::newRow("first field") << spaced << 0 << QByteArray("1500.0")
                                 << line("KESTREL", with(all, 0, "1500.0"));
    QTest::newRow("field 11") << spaced << 11 << QByteArray("7")
                              << line("KESTREL", with(all, 11, "7"));
    QTest::newRow("last field") << spaced << 31 << QByteArray("3")
                                << line("KESTREL", with(all, 31, "3"));
    QTest::newRow("letter in a number column")
        << spaced << 4 << QByteArray("x") << line("KESTREL", with(all, 4, "x"));
    // "\xe9" is one byte; the typed text is made with fromLatin1, so the rebuilt line holds that
    // same single byte.
    QTest::newRow("accented letter")
        << spaced << 4 << QByteArray("\xe9") << line("KESTREL", with(all, 4, "\xe9"));
    QTest::newRow("identifier in lower case")
        << line("kestrel", all) << 2 << QByteArray("x") << line("kestrel", with(all, 2, "x"));
    // K33 to k35, after the 32nd value, stay on the line in their places after the edit.
    QTest::newRow("after the 32nd, first field")
        << line("KESTREL", values("k", 35)) << 0 << QByteArray("x")
        << line("KESTREL", with(values("k", 35), 0, "x"));
    QTest::newRow("after the 32nd, last field")
        << line("KESTREL", values("k", 35)) << 31 << QByteArray("x")
        << line("KESTREL", with(values("k", 35), 31, "x"));
    QTest::newRow("short line, within") << line("KESTREL", values("k", 3)) << 1 << QByteArray("x")
                                        << line("KESTREL", with(values("k", 3), 1, "x"));
    // Field 3 is the one just past the last value of a three-value line, so typing there adds a
    // fourth value with no empty column between.
    QTest::newRow("short line, next field")
        << line("KESTREL", values("k", 3)) << 3 << QByteArray("x")
        << line("KESTREL", values("k", 3) << "x");
    // The blank at the end is taken up by the new 32nd value: the line ends "k31 x", not with two
    // blanks.
    QTest::newRow("31 values and trailing blank, last field")
        << line("KESTREL", values("k", 31)) + ' ' << 31 << QByteArray("x")
        << line("KESTREL", values("k", 31) << "x");
}

void TestHandlingLine::editRebuildsLine()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, field);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, rebuilt);

    const QByteArray other = line("HERON", values("h", 32));
    GameData data;
    data.SetLines(Lines{other, stored}, Lines());
    ShownVehicle fields(data);
    fields.show("HERON");
    fields.show("KESTREL");
    // The edit is written into the line at once; no save is needed for HandlingLines to show it.
    fields.setValueText(field, QString::fromLatin1(typed));
    QCOMPARE(data.HandlingLines(), (Lines{other, rebuilt}));

    // Showing it again shows the edit and leaves the line as it was rebuilt.
    fields.show("HERON");
    fields.show("KESTREL");
    QCOMPARE(fields.valueText(field), QString::fromLatin1(typed));
    QCOMPARE(data.HandlingLines(), (Lines{other, rebuilt}));
}

void TestHandlingLine::shortLineStaysShortUntilTyped()
{
    const QByteArray other = line("HERON", values("h", 32));
    GameData data;
    data.SetLines(Lines{other, line("KESTREL", values("k", 5))}, Lines());
    ShownVehicle fields(data);
    fields.show("HERON");
    fields.show("KESTREL");
    QCOMPARE(data.HandlingLines().at(1), line("KESTREL", values("k", 5)));

    // Edits inside the short line keep it short.
    fields.setValueText(2, QStringLiteral("x"));
    fields.setValueText(2, QStringLiteral("k3"));
    QCOMPARE(data.HandlingLines().at(1), line("KESTREL", values("k", 5)));

    // Typing into the field after the last value lengthens the line by it.
    fields.setValueText(5, QStringLiteral("k6"));
    QCOMPARE(data.HandlingLines().at(1), line("KESTREL", values("k", 6)));
    fields.setValueText(6, QStringLiteral("k7"));
    QCOMPARE(data.HandlingLines().at(1), line("KESTREL", values("k", 7)));

    // Typing further on leaves empty columns between, which saving refuses;
    // clearing it again makes the line as short as it was.
    fields.setValueText(9, QStringLiteral("k10"));
    QCOMPARE(data.Save().status, SaveResult::Status::InvalidValue);
    QCOMPARE(data.Save().field, 7);
    // Clearing field 9 takes away the empty columns 7 and 8 with it, so the line ends at k7 again.
    fields.setValueText(9, QString());
    QCOMPARE(data.HandlingLines().at(1), line("KESTREL", values("k", 7)));

    // The other vehicle's line never received a value of this one, nor the
    // other way round.
    QCOMPARE(data.HandlingLines().at(0), other);
    fields.show("HERON");
    QCOMPARE(fields.values(), fieldTexts(values("h", 32)));
    fields.show("KESTREL");
    QCOMPARE(fields.values(), fieldTexts(values("k", 7)));
}

void TestHandlingLine::valuesAfterThe32ndSurviveEveryRebuild()
{
    // A tab before k33 and two blanks before k34; the first edit turns them into single blanks,
    // which is why line() with 34 values is what is expected.
    QByteArray stored = line("KESTREL", values("k", 32)) + "\tk33  k34";
    GameData data;
    // HERON has 40 values, of which the fields show only the first 32.
    data.SetLines(Lines{line("HERON", values("h", 40)), stored}, Lines());
    ShownVehicle fields(data);
    fields.show("HERON");
    QCOMPARE(fields.values(), fieldTexts(values("h", 32)));
    fields.show("KESTREL");
    QCOMPARE(fields.values(), fieldTexts(values("k", 32)));

    QByteArrayList expected = values("k", 34);
    // Each field is overwritten in turn, and after every edit k33 and k34 must still follow the
    // 32nd value.
    for (int field = 0; field < HandlingLine::ValueCount; ++field) {
        const QByteArray typed = "n" + QByteArray::number(field);
        fields.setValueText(field, QString::fromLatin1(typed));
        expected[field] = typed;
        QCOMPARE(data.HandlingLines().at(1), line("KESTREL", expected));
    }
    QCOMPARE(data.HandlingLines().at(0), line("HERON", values("h", 40)));
}

void TestHandlingLine::showingAThenBThenA()
{
    QByteArray a = line("ALPHA", values("a", 33));
    // " a7 " becomes a tab, a blank, a7 and two blanks; showing ALPHA turns that into single
    // blanks, as rebuiltA shows.
    a.replace(" a7 ", "\t a7  ");
    const QByteArray b = line("BRAVO", values("b", 5));
    GameData data;
    data.SetLines(Lines{a, b}, Lines());
    ShownVehicle fields(data);

    fields.show("ALPHA");
    const QStringList first = fields.values();
    QCOMPARE(first, fieldTexts(values("a", 32)));
    const QByteArray rebuiltA = line("ALPHA", values("a", 33));
    QCOMPARE(data.HandlingLines().at(0), rebuiltA);

    // BRAVO's line is already tidy, so showing it changes no line.
    fields.show("BRAVO");
    QCOMPARE(fields.values(), fieldTexts(values("b", 5)));
    QCOMPARE(data.HandlingLines(), (Lines{rebuiltA, b}));

    // Coming back shows the same texts as before, and the tidied ALPHA line is not rewritten a
    // second time.
    fields.show("ALPHA");
    QCOMPARE(fields.values(), first);
    QCOMPARE(data.HandlingLines(), (Lines{rebuiltA, b}));
}

// The rows empty the first, a middle and the last field of a full line, the last field of a line
// with values after the 32nd, and a middle and the last field of a short line.
void TestHandlingLine::emptiedValueSurvivesShowingAgain_data()
{
    QTest::addColumn<int>("count"); // values on the line
    QTest::addColumn<int>("field");

    QTest::newRow("first of 32") << 32 << 0;
    QTest::newRow("middle of 32") << 32 << 5;
    QTest::newRow("last of 32") << 32 << 31;
    QTest::newRow("last of 32, values after it") << 34 << 31;
    QTest::newRow("middle of 5") << 5 << 2;
    QTest::newRow("last of 5") << 5 << 4;
}

void TestHandlingLine::emptiedValueSurvivesShowingAgain()
{
    // A field emptied and left that way stands in the line as an empty value.
    // Showing another vehicle and coming back must show it empty again, not
    // let the values after it move up a column, which saving would then write.
    QFETCH(int, count);
    QFETCH(int, field);
    const QByteArray other = line("HERON", values("h", 32));
    GameData data;
    data.SetLines(Lines{other, line("KESTREL", values("k", count))}, Lines());
    ShownVehicle fields(data);
    fields.show("KESTREL");
    // Setting an empty text keeps the column: e.g. with 5 values and field 4 the line becomes
    // "KESTREL k1 k2 k3 k4 ", its last value empty.
    fields.setValueText(field, QString());
    const QByteArray emptied = data.HandlingLines().at(1);
    QByteArrayList expected = values("k", count);
    expected[field] = QByteArray();
    QCOMPARE(emptied, line("KESTREL", expected));

    fields.show("HERON");
    fields.show("KESTREL");
    QCOMPARE(fields.values(), fieldTexts(expected));
    QCOMPARE(data.HandlingLines(), (Lines{other, emptied}));
    // The line still holds its empty value, so Save refuses and names the vehicle and the emptied
    // field.
    QCOMPARE(data.Save().status, SaveResult::Status::InvalidValue);
    QCOMPARE(data.Save().vehicle, QByteArray("KESTREL"));
    QCOMPARE(data.Save().field, field);

    fields.setValueText(field, QStringLiteral("x"));
    expected[field] = "x";
    QCOMPARE(data.HandlingLines().at(1), line("KESTREL", expected));
    // Once the field holds a value again the line is whole, and Save reports no invalid value,
    // whatever else it reports.
    QVERIFY(data.Save().status != SaveResult::Status::InvalidValue);
}

void TestHandlingLine::listEntriesEditTheirOwnLines()
{
    // The list shortens these names; editing through an entry's key must
    // change that entry's own line and write its full identifier.
    const Lines stored{line("ABC1", values("p", 32)), line("ABC", values("q", 32)),
                       line("AB_1", values("r", 32)), line("AB12", values("s", 32)),
                       QByteArray("AB\tCD " + line("t1", values("t", 31, 2)))};
    GameData data;
    data.SetLines(stored, Lines());
    ShownVehicle fields(data);

    const QList<VehicleEntry> entries = data.ListVehicles();
    // One entry for each stored line, as all five have an identifier.
    QCOMPARE(entries.size(), stored.size());
    for (const VehicleEntry &entry : entries) {
        const std::optional<int> found = data.FindLine(entry.key);
        QVERIFY(found);
        const int index = *found;
        const QByteArray identifier =
            GameData::Identifier(data.HandlingLines().at(index)).toByteArray();
        QCOMPARE(identifier, entry.key);

        fields.show(entry.key);
        fields.setValueText(0, QStringLiteral("edited"));
        // The edited line starts with its full identifier, a single blank and the new first value;
        // when it does not, the message prints the line.
        QVERIFY2(data.HandlingLines().at(index).startsWith(identifier + " edited "),
                 qPrintable(QString::fromLatin1(data.HandlingLines().at(index))));
    }
    QCOMPARE(data.HandlingLines().size(), stored.size());
    // After all five edits the lines are in their old order with their old identifiers, so no edit
    // was written to another vehicle's line.
    for (int index = 0; index < stored.size(); ++index)
        QCOMPARE(GameData::Identifier(data.HandlingLines().at(index)).toByteArray(),
                 GameData::Identifier(stored.at(index)).toByteArray());
}

void TestHandlingLine::noLineChangesNoLine()
{
    // Lines without an identifier are no vehicle's line, for no key at all.
    const Lines stored{line("ALPHA", values("a", 32)), QByteArray(), QByteArray(" 1 2 3"),
                       line("BRAVO", values("b", 32)), QByteArray()};
    GameData data;
    data.SetLines(stored, Lines());
    ShownVehicle fields(data);
    fields.show("ALPHA");
    // ALPHA's line is already tidy, so showing it leaves every line as it was.
    QCOMPARE(data.HandlingLines(), stored);

    // A vehicle without a line clears the fields and writes nowhere.
    fields.show("CHARLIE");
    QCOMPARE(fields.values(), fieldTexts(QByteArrayList()));
    fields.setValueText(3, QStringLiteral("x"));
    QCOMPARE(data.HandlingLines(), stored);

    // Nor does a change of a vehicle or a column that does not exist.
    for (const auto &[row, column] : {std::pair{-1, 0}, std::pair{data.VehicleCount(), 0},
                                      std::pair{0, -1}, std::pair{0, int(VehicleColumn::Count)}})
        QVERIFY(!data.SetValue(row, column, "x"));
    QCOMPARE(data.HandlingLines(), stored);

    // Nor does an empty key, which is what a list without entries gives.
    fields.show(QByteArray());
    QCOMPARE(fields.values(), fieldTexts(QByteArrayList()));
    fields.setValueText(0, QStringLiteral("x"));
    QCOMPARE(data.HandlingLines(), stored);
}

void TestHandlingLine::highBytesOfOtherValuesKept()
{
    // The values are the bytes 0x80, then 0xE9 and 0xFF, then 0x01, then "ok".
    const QByteArray stored("KESTREL \x80 \xe9\xff \x01 ok");
    GameData data;
    data.SetLines(Lines{stored}, Lines());
    ShownVehicle fields(data);
    fields.show("KESTREL");
    // Byte 0x80 is shown as U+20AC, while 0xE9 and 0xFF are shown as the code points of the same
    // number.
    QCOMPARE(fields.valueText(0), QString(QChar(0x20AC)));
    QCOMPARE(fields.valueText(1), QString(QChar(0xE9)) + QChar(0xFF));
    fields.setValueText(3, QStringLiteral("new"));
    // Only value 3 is rewritten: the other bytes, 0x01 among them, come back as they were read.
    QCOMPARE(data.HandlingLines().at(0), QByteArray("KESTREL \x80 \xe9\xff \x01 new"));
}

void TestHandlingLine::valueTheLineCannotHoldIsRefused_data()
{
    // Every row holds a blank, a tab or a line break somewhere in the value.
    QTest::addColumn<QByteArray>("typed");
    QTest::newRow("blank inside") << QByteArray("1 5");
    QTest::newRow("leading blank") << QByteArray(" 1.5");
    QTest::newRow("trailing blank") << QByteArray("1.5 ");
    QTest::newRow("only a blank") << QByteArray(" ");
    QTest::newRow("tab inside") << QByteArray("R\tF");
    QTest::newRow("line break") << QByteArray("1\r\n5");
}

void TestHandlingLine::valueTheLineCannotHoldIsRefused()
{
    // A blank or tab would split the value in two and move every value after
    // it a column on: the change is refused and the line keeps its bytes.
    QFETCH(QByteArray, typed);
    GameData data;
    const Lines stored{line("KESTREL", values("k", 32))};
    data.SetLines(stored, Lines());
    // Row 0 is the one vehicle and column 3 a value column; both forms of the call refuse, and the
    // line is left unchanged.
    QVERIFY(!data.SetValue(0, 3, typed));
    QVERIFY(!data.SetValue(0, 3, typed, GameData::Show::Not));
    QCOMPARE(data.HandlingLines(), stored);
}

// Runs the slots with a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TestHandlingLine)
#include "TestHandlingLine.moc"
