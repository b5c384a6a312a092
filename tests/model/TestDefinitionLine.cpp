// A definition line: reading and writing its wheel fields and finding a key
// in it (DefinitionLine), and showing its wheel model id and wheel scale and
// rewriting them the way the editor window does (GameData, through
// ShownVehicle).
#include "Cp1252.h"
#include "DefinitionLine.h"
#include "GameData.h"
#include "ShownVehicle.h"

#include <QTest>

namespace {

// Maps an empty optional to -1 so QCOMPARE compares plain ints; a found index passes through.
int indexOrNone(std::optional<int> index)
{
    return index ? *index : -1;
}

// Writes the wheel texts on show into the vehicle's definition line, as
// typing a digit at the end of the wheel size and taking it back does.
void writeShownWheels(ShownVehicle &fields)
{
    // Appending "0" and then restoring the copied text makes two real changes, so the line ends up
    // rewritten from the shown texts rather than merely tidied. Both calls must report success.
    const QString size = fields.wheelSizeText();
    QVERIFY(fields.setWheelSizeText(size + QStringLiteral("0")));
    QVERIFY(fields.setWheelSizeText(size));
}

} // namespace

// Tests DefinitionLine's parsing and writing functions on single lines, then GameData through
// ShownVehicle. There, showing a vehicle only tidies its definition line, and a change of a wheel
// text writes the wheel tail.
class TestDefinitionLine : public QObject
{
    Q_OBJECT

private slots:
    void readWheels_data();
    void readWheels();
    void writeWheels_data();
    void writeWheels();
    void keyWords_data();
    void keyWords();
    void showLine_data();
    void showLine();
    void typingRewritesLine_data();
    void typingRewritesLine();
    void repeatedUpdateIsStable();
    void sameWheelsOnlyNormalise();
    void lineWithoutCommaIsLeftAlone();
    void noDefinitionLineChangesNoLine();
    void highBytesElsewhereKept();
};

// ReadWheels takes the last two comma-separated fields as model and scale. Blanks are trimmed but
// tabs are not, so ",\t250" gives "\t250". With one comma the model is everything before it. A
// line with no comma, the empty line included, gives nothing, while empty fields are still found.
void TestDefinitionLine::readWheels_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QByteArray>("scale");

    QTest::newRow("last two fields") << QByteArray("200, kestrel, KESTREL, 250, 0.7") << true
                                     << QByteArray("250") << QByteArray("0.7");
    QTest::newRow("blanks trimmed") << QByteArray("200, KESTREL,   250  ,  0.7  ") << true
                                    << QByteArray("250") << QByteArray("0.7");
    QTest::newRow("tabs kept") << QByteArray("200,\tKESTREL,\t250,\t0.7") << true
                               << QByteArray("\t250") << QByteArray("\t0.7");
    QTest::newRow("one comma: the model id starts the line")
        << QByteArray(" 250 , 0.7") << true << QByteArray("250") << QByteArray("0.7");
    // The empty text after the final comma becomes the scale, and "0.7" becomes the model.
    QTest::newRow("line ending in a comma")
        << QByteArray("200, KESTREL, 250, 0.7,") << true << QByteArray("0.7") << QByteArray();
    QTest::newRow("empty fields") << QByteArray("200, KESTREL, ,") << true << QByteArray()
                                  << QByteArray();
    QTest::newRow("no comma") << QByteArray("cars") << false << QByteArray() << QByteArray();
    QTest::newRow("empty line") << QByteArray() << false << QByteArray() << QByteArray();
}

// Model and scale are compared only when a result is found, after the found flag itself has been
// checked.
void TestDefinitionLine::readWheels()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, found);
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, scale);

    const std::optional<DefinitionLine::Wheels> wheels = DefinitionLine::ReadWheels(line);
    QCOMPARE(wheels.has_value(), found);
    if (wheels) {
        QCOMPARE(wheels->model, model);
        QCOMPARE(wheels->scale, scale);
    }
}

// WriteWheels keeps the line up to the comma before the model field, then writes two blanks, the
// model, ", " and the scale. A tab right after that comma is kept in place of the first blank, so
// ",\t250,\t0.7" becomes ",\t 251, 0.8". With one comma nothing precedes the model: "250,0.7"
// becomes "251, 0.8". A line with no comma comes back unchanged.
void TestDefinitionLine::writeWheels_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QByteArray>("scale");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("blank after the comma")
        << QByteArray("200, KESTREL, 250, 0.7") << QByteArray("251") << QByteArray("0.8")
        << QByteArray("200, KESTREL,  251, 0.8");
    QTest::newRow("tab after the comma kept")
        << QByteArray("200,\tKESTREL,\t250,\t0.7") << QByteArray("251") << QByteArray("0.8")
        << QByteArray("200,\tKESTREL,\t 251, 0.8");
    QTest::newRow("no blank after the comma")
        << QByteArray("200,KESTREL,250,0.7") << QByteArray("251") << QByteArray("0.8")
        << QByteArray("200,KESTREL,  251, 0.8");
    QTest::newRow("written form written again")
        << QByteArray("200, KESTREL,  251, 0.8") << QByteArray("251") << QByteArray("0.8")
        << QByteArray("200, KESTREL,  251, 0.8");
    QTest::newRow("one comma") << QByteArray("250,0.7") << QByteArray("251") << QByteArray("0.8")
                               << QByteArray("251, 0.8");
    // Texts are written as given, untrimmed and with their commas; an empty scale leaves ", " at
    // the end.
    QTest::newRow("texts as given") << QByteArray("200, KESTREL, 250, 0.7") << QByteArray(" x, y ")
                                    << QByteArray("") << QByteArray("200, KESTREL,   x, y , ");
    QTest::newRow("no comma") << QByteArray("end  of cars") << QByteArray("251")
                              << QByteArray("0.8") << QByteArray("end  of cars");
}

void TestDefinitionLine::writeWheels()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, scale);
    QFETCH(QByteArray, written);

    QCOMPARE(DefinitionLine::WriteWheels(line, model, scale), written);
}

// ForEachKeyWord visits, in order, each field before the last two and gives that field's last word
// split on blanks and tabs. A field that is empty or all blanks gives no word, and a line with
// fewer than three fields gives nothing.
void TestDefinitionLine::keyWords_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArrayList>("words"); // what ForEachKeyWord gives, in order

    QTest::newRow("fields before the wheel model id")
        << QByteArray("200, kestrel, KESTREL, 250, 0.7")
        << QByteArrayList{"200", "kestrel", "KESTREL"};
    QTest::newRow("start of the line, no blanks")
        << QByteArray("KESTREL,x,250,0.7") << QByteArrayList{"KESTREL", "x"};
    QTest::newRow("blanks and tabs before the comma")
        << QByteArray("1, KESTREL \t , 250, 0.7") << QByteArrayList{"1", "KESTREL"};
    QTest::newRow("only the last word of a field")
        << QByteArray("1, KESTREL X, 250, 0.7") << QByteArrayList{"1", "X"};
    // The fields are "", " ", " 1", "  ", "250" and " 0.7"; of the first four only " 1" holds a
    // word.
    QTest::newRow("empty fields give no word")
        << QByteArray(", , 1,  ,250, 0.7") << QByteArrayList{"1"};
    QTest::newRow("punctuation belongs to the word")
        << QByteArray("1,(KESTREL, 250, 0.7") << QByteArrayList{"1", "(KESTREL"};
    QTest::newRow("one comma") << QByteArray("KESTREL, 0.7") << QByteArrayList();
    QTest::newRow("no comma") << QByteArray("KESTREL") << QByteArrayList();
}

void TestDefinitionLine::keyWords()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArrayList, words);

    QByteArrayList visited;
    DefinitionLine::ForEachKeyWord(
        line, [&visited](QByteArrayView word) { visited.append(word.toByteArray()); });
    QCOMPARE(visited, words);
    // HoldsKey finds each of these words, and no other word of the line.
    for (const QByteArray &piece : line.split(',') + line.split(' ')) {
        const QByteArray word = piece.trimmed();
        if (!word.contains(' ') && !word.contains('\t') && !word.contains(','))
            QCOMPARE(DefinitionLine::HoldsKey(line, word), words.contains(word));
    }
    // Each visited word is also checked directly, with the word printed if HoldsKey misses it.
    for (const QByteArray &word : words)
        QVERIFY2(DefinitionLine::HoldsKey(line, word), word.constData());
}

// Showing only tidies the line: each run of blanks shrinks to one and each tab becomes one blank,
// so a trailing "\t\t" leaves two blanks where "  " leaves one. Nothing is added, so the two
// blanks of a rebuilt line drop to one; the fields show the values trimmed.
void TestDefinitionLine::showLine_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("rim");
    QTest::addColumn<QString>("wheelSize");
    QTest::addColumn<QByteArray>("tidied");

    QTest::newRow("comma and blank")
        << QByteArray("200, kestrel, KESTREL, 250, 0.7") << QStringLiteral("250")
        << QStringLiteral("0.7") << QByteArray("200, kestrel, KESTREL, 250, 0.7");
    QTest::newRow("comma and tab")
        << QByteArray("200,\tkestrel,\tKESTREL,\t250,\t0.7") << QStringLiteral("250")
        << QStringLiteral("0.7") << QByteArray("200, kestrel, KESTREL, 250, 0.7");
    QTest::newRow("blanks around the values")
        << QByteArray("200, kestrel, KESTREL,   250   ,  0.7  ") << QStringLiteral("250")
        << QStringLiteral("0.7") << QByteArray("200, kestrel, KESTREL, 250 , 0.7 ");
    QTest::newRow("tabs around the values")
        << QByteArray("200, kestrel, KESTREL,\t250\t,\t0.7\t\t") << QStringLiteral("250")
        << QStringLiteral("0.7") << QByteArray("200, kestrel, KESTREL, 250 , 0.7  ");
    // The empty text after the final comma is the wheel size, so the rim shows "0.7" and the line,
    // already tidy, is kept as it is.
    QTest::newRow("line ending in a comma")
        << QByteArray("200, kestrel, KESTREL, 250, 0.7,") << QStringLiteral("0.7") << QString()
        << QByteArray("200, kestrel, KESTREL, 250, 0.7,");
    QTest::newRow("no blank after the commas")
        << QByteArray("200,kestrel,KESTREL,250,0.7") << QStringLiteral("250")
        << QStringLiteral("0.7") << QByteArray("200,kestrel,KESTREL,250,0.7");
    QTest::newRow("rebuilt line shown again")
        << QByteArray("200, kestrel, KESTREL,  250, 0.7") << QStringLiteral("250")
        << QStringLiteral("0.7") << QByteArray("200, kestrel, KESTREL, 250, 0.7");
}

// KESTREL's line is found at index 1 before it is shown. After showing, HERON's already tidy line
// is unchanged and only KESTREL's line is tidied.
void TestDefinitionLine::showLine()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, rim);
    QFETCH(QString, wheelSize);
    QFETCH(QByteArray, tidied);

    // Another vehicle is on show first, with other wheel texts: they have no
    // say in the line shown after it.
    const QByteArray other("100, heron, HERON, 238, 0.9");
    GameData data;
    data.SetLines(Lines{"HERON 1 2", "KESTREL 1 2"}, Lines{other, stored});
    ShownVehicle fields(data);
    fields.show("HERON");
    QCOMPARE(fields.rimText(), QStringLiteral("238"));
    QCOMPARE(fields.wheelSizeText(), QStringLiteral("0.9"));
    QCOMPARE(indexOrNone(data.FindIDELine("KESTREL")), 1);

    fields.show("KESTREL");
    QCOMPARE(fields.rimText(), rim);
    QCOMPARE(fields.wheelSizeText(), wheelSize);
    QCOMPARE(data.IDELines(), (Lines{other, tidied}));
}

// A change of either text rewrites the tail from both shown texts. Showing tidies the stored
// ",\t250" to ", 250", so the rewrite gives ",  251". Empty texts leave empty fields, 999 is
// written although it is not in the list, and U+00E9 is written as byte 0xE9.
void TestDefinitionLine::typingRewritesLine_data()
{
    QTest::addColumn<bool>("rim"); // else the wheel scale
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("rewritten");

    QTest::newRow("wheel id from the list")
        << true << QStringLiteral("251") << QByteArray("200, kestrel, KESTREL,  251, 0.7");
    QTest::newRow("wheel id not in the list")
        << true << QStringLiteral("999") << QByteArray("200, kestrel, KESTREL,  999, 0.7");
    QTest::newRow("wheel id cleared")
        << true << QString() << QByteArray("200, kestrel, KESTREL,  , 0.7");
    QTest::newRow("wheel scale") << false << QStringLiteral("1.25")
                                 << QByteArray("200, kestrel, KESTREL,  250, 1.25");
    QTest::newRow("wheel scale cleared")
        << false << QString() << QByteArray("200, kestrel, KESTREL,  250, ");
    QTest::newRow("wheel scale, accented letter")
        << false << QString(QChar(0xE9)) << QByteArray("200, kestrel, KESTREL,  250, \xe9");
    // Read back, the line would not give the blanks at its ends: refused,
    // the line only tidied by showing.
    QTest::newRow("wheel scale with blanks at its ends")
        << false << QStringLiteral(" 0.8 ") << QByteArray("200, kestrel, KESTREL, 250, 0.7");
}

// Setter results go unchecked because one row expects a refusal; only the shown vehicle's line may
// change, and the other keeps its original bytes.
void TestDefinitionLine::typingRewritesLine()
{
    QFETCH(bool, rim);
    QFETCH(QString, typed);
    QFETCH(QByteArray, rewritten);

    const QByteArray other("100, heron, HERON, 238, 0.9");
    GameData data;
    data.SetLines(Lines{"KESTREL 1 2"}, Lines{"200, kestrel, KESTREL,\t250, 0.7", other});
    ShownVehicle fields(data);
    fields.show("KESTREL");
    if (rim)
        fields.setRimText(typed);
    else
        fields.setWheelSizeText(typed);
    QCOMPARE(data.IDELines(), (Lines{rewritten, other}));
}

// Showing tidies the stored line to ", 250 , 0.7 ". Each writeShownWheels call then yields the
// same rewritten line, which drops the blank before the comma after 250, and repeating it changes
// nothing.
void TestDefinitionLine::repeatedUpdateIsStable()
{
    GameData data;
    data.SetLines(Lines{"KESTREL 1 2"}, Lines{"200,\tkestrel, KESTREL,   250 ,\t0.7  "});
    ShownVehicle fields(data);
    fields.show("KESTREL");
    QCOMPARE(data.IDELines().at(0), QByteArray("200, kestrel, KESTREL, 250 , 0.7 "));
    const QByteArray written("200, kestrel, KESTREL,  250, 0.7");
    for (int i = 0; i < 3; ++i) {
        writeShownWheels(fields);
        QCOMPARE(data.IDELines().at(0), written);
    }
    // Showing the vehicle again only tidies: the second blank before the
    // wheel id goes, and writing the wheels brings it back.
    fields.show("KESTREL");
    QCOMPARE(data.IDELines().at(0), QByteArray("200, kestrel, KESTREL, 250, 0.7"));
    writeShownWheels(fields);
    QCOMPARE(data.IDELines().at(0), written);
}

// Showing HERON first makes the rim and wheel size texts 250 and 0.7 already. Showing KESTREL then
// only tidies its line, the tab and the double blank each becoming one blank, with no second blank
// before 250.
void TestDefinitionLine::sameWheelsOnlyNormalise()
{
    GameData data;
    data.SetLines(Lines{"HERON 1", "KESTREL 1"},
                  Lines{"100, HERON, 250, 0.7", "200,\tKESTREL,  250,\t0.7"});
    ShownVehicle fields(data);
    fields.show("HERON");
    fields.show("KESTREL");
    QCOMPARE(data.IDELines().at(1), QByteArray("200, KESTREL, 250, 0.7"));
}

void TestDefinitionLine::lineWithoutCommaIsLeftAlone()
{
    GameData data;
    data.SetLines(Lines{"HERON 1"}, Lines{"100, HERON, 238, 0.9", "cars", "end\t\tof  cars"});
    ShownVehicle fields(data);
    fields.show("HERON");
    // Each setter must succeed and rewrites HERON's tail from both shown texts, giving ",  250,
    // 0.7".
    QVERIFY(fields.setRimText(QStringLiteral("250")));
    QVERIFY(fields.setWheelSizeText(QStringLiteral("0.7")));

    // Nothing finds such a line by key, so nothing shows or writes it.
    QCOMPARE(data.IDELines(), (Lines{"100, HERON,  250, 0.7", "cars", "end\t\tof  cars"}));
}

// OTTER's key is in no definition line: showing it empties both fields and the setters write
// nothing. SetValue on index 1 (OTTER's position in the first list) must return false for either
// wheel column. KESTREL's line, never shown, keeps its bytes.
void TestDefinitionLine::noDefinitionLineChangesNoLine()
{
    const Lines ide{"100, HERON, 238, 0.9", "200, kestrel, KESTREL, 250, 0.7"};
    GameData data;
    data.SetLines(Lines{"HERON 1", "OTTER 1"}, ide);
    ShownVehicle fields(data);
    fields.show("HERON");
    const Lines afterHeron = data.IDELines();

    fields.show("OTTER");
    QCOMPARE(fields.rimText(), QString());
    QCOMPARE(fields.wheelSizeText(), QString());
    fields.setRimText(QStringLiteral("251"));
    fields.setWheelSizeText(QStringLiteral("1.0"));
    QVERIFY(!data.SetValue(1, VehicleColumn::WheelModel, "251"));
    QVERIFY(!data.SetValue(1, VehicleColumn::WheelScale, "1.0"));
    QCOMPARE(data.IDELines(), afterHeron);
    QCOMPARE(data.IDELines().at(1), ide.at(1));
}

// Bytes 0xE9 and 0x81 in the name field lie outside the wheel fields and must come through tidying
// and the rim rewrite byte for byte.
void TestDefinitionLine::highBytesElsewhereKept()
{
    GameData data;
    data.SetLines(Lines{"KESTREL 1"}, Lines{"200, k\xe9strel\x81, KESTREL, 250, 0.7"});
    ShownVehicle fields(data);
    fields.show("KESTREL");
    fields.setRimText(QStringLiteral("251"));
    QCOMPARE(data.IDELines().at(0), QByteArray("200, k\xe9strel\x81, KESTREL,  251, 0.7"));
}

// Runs the slots under a QCoreApplication; the .moc include is needed because this Q_OBJECT class
// is declared in the .cpp file.
QTEST_GUILESS_MAIN(TestDefinitionLine)
#include "TestDefinitionLine.moc"
