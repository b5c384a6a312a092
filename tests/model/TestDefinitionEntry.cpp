// Showing the wheel model id and wheel scale of a definition line, and
// rewriting the line's tail from the two wheel fields.
#include "FieldsHarness.h"
#include "GameData.h"

#include <QTest>

namespace {

// Maps an empty optional to -1 so QCOMPARE can compare plain ints; a found index passes through
// unchanged.
int indexOrNone(std::optional<int> index)
{
    return index ? *index : -1;
}

} // namespace

// Drives GameData through FieldsHarness. Showing a vehicle by key fills the rim and wheel size
// texts from its definition line and writes that line back, and typing a wheel text rewrites the
// line's tail.
class TestDefinitionEntry : public QObject
{
    Q_OBJECT

private slots:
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

// The fields show the last two fields trimmed of blanks and tabs. The rewritten line keeps
// everything up to the comma before the wheel model id, then adds two blanks, the model, ", " and
// the scale, e.g. "200,kestrel,KESTREL,250,0.7" becomes "200,kestrel,KESTREL,  250, 0.7".
void TestDefinitionEntry::showLine_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("rim");
    QTest::addColumn<QString>("wheelSize");
    QTest::addColumn<QByteArray>("rewritten");

    QTest::newRow("comma and blank")
        << QByteArray("200, kestrel, KESTREL, 250, 0.7") << QStringLiteral("250")
        << QStringLiteral("0.7") << QByteArray("200, kestrel, KESTREL,  250, 0.7");
    QTest::newRow("comma and tab")
        << QByteArray("200,\tkestrel,\tKESTREL,\t250,\t0.7") << QStringLiteral("250")
        << QStringLiteral("0.7") << QByteArray("200, kestrel, KESTREL,  250, 0.7");
    QTest::newRow("blanks around the values")
        << QByteArray("200, kestrel, KESTREL,   250   ,  0.7  ") << QStringLiteral("250")
        << QStringLiteral("0.7") << QByteArray("200, kestrel, KESTREL,  250, 0.7");
    QTest::newRow("tabs around the values")
        << QByteArray("200, kestrel, KESTREL,\t250\t,\t0.7\t\t") << QStringLiteral("250")
        << QStringLiteral("0.7") << QByteArray("200, kestrel, KESTREL,  250, 0.7");
    // The empty text after the final comma is the last field, so the rim shows "0.7", the wheel
    // size is empty and the tail becomes "  0.7, ".
    QTest::newRow("line ending in a comma")
        << QByteArray("200, kestrel, KESTREL, 250, 0.7,") << QStringLiteral("0.7") << QString()
        << QByteArray("200, kestrel, KESTREL, 250,  0.7, ");
    QTest::newRow("no blank after the commas")
        << QByteArray("200,kestrel,KESTREL,250,0.7") << QStringLiteral("250")
        << QStringLiteral("0.7") << QByteArray("200,kestrel,KESTREL,  250, 0.7");
    // A line already in rewritten form comes back byte for byte.
    QTest::newRow("rebuilt line shown again")
        << QByteArray("200, kestrel, KESTREL,  250, 0.7") << QStringLiteral("250")
        << QStringLiteral("0.7") << QByteArray("200, kestrel, KESTREL,  250, 0.7");
}

// Showing KESTREL after HERON must replace the texts 238 and 0.9, not keep them. Afterwards both
// lines are in rewritten form, with HERON's line gaining a second blank before 238.
void TestDefinitionEntry::showLine()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, rim);
    QFETCH(QString, wheelSize);
    QFETCH(QByteArray, rewritten);

    // Another vehicle is on show first, with other wheel texts in the fields.
    const QByteArray other("100, heron, HERON, 238, 0.9");
    GameData data;
    data.SetLines(Lines{"HERON 1 2", "KESTREL 1 2"}, Lines{other, stored});
    FieldsHarness fields(data);
    fields.show("HERON");
    QCOMPARE(fields.rimText(), QStringLiteral("238"));
    QCOMPARE(fields.wheelSizeText(), QStringLiteral("0.9"));
    QCOMPARE(indexOrNone(data.FindIDELine("KESTREL")), 1);

    fields.show("KESTREL");
    QCOMPARE(fields.rimText(), rim);
    QCOMPARE(fields.wheelSizeText(), wheelSize);
    QCOMPARE(data.IDELines(), (Lines{"100, heron, HERON,  238, 0.9", rewritten}));
}

// Typed text goes in as typed. It is not trimmed, so " 0.8 " follows the comma's two blanks, and
// empty text leaves an empty field. 999 is written although it is not in the list, and U+00E9 is
// written as byte 0xE9.
void TestDefinitionEntry::typingRewritesLine_data()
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
    QTest::newRow("wheel scale, value as typed")
        << false << QStringLiteral(" 0.8 ") << QByteArray("200, kestrel, KESTREL,  250,  0.8 ");
}

// The stored line has a tab before 250, yet each row expects the two-blank form. One setter call
// must rebuild the wheels exactly once, and only the shown vehicle's line changes: the other line
// keeps its single blank.
void TestDefinitionEntry::typingRewritesLine()
{
    QFETCH(bool, rim);
    QFETCH(QString, typed);
    QFETCH(QByteArray, rewritten);

    const QByteArray other("100, heron, HERON, 238, 0.9");
    GameData data;
    data.SetLines(Lines{"KESTREL 1 2"}, Lines{"200, kestrel, KESTREL,\t250, 0.7", other});
    FieldsHarness fields(data);
    fields.show("KESTREL");
    const int before = fields.wheelRebuilds;
    if (rim)
        fields.setRimText(typed);
    else
        fields.setWheelSizeText(typed);
    QCOMPARE(fields.wheelRebuilds, before + 1);
    QCOMPARE(data.IDELines(), (Lines{rewritten, other}));
}

// Three UpdateIDE calls with unchanged fields must leave the line exactly as the first show wrote
// it, so rewriting a rewritten line changes nothing.
void TestDefinitionEntry::repeatedUpdateIsStable()
{
    GameData data;
    data.SetLines(Lines{"KESTREL 1 2"}, Lines{"200,\tkestrel, KESTREL,   250 ,\t0.7  "});
    FieldsHarness fields(data);
    fields.show("KESTREL");
    const Lines shown = data.IDELines();
    QCOMPARE(shown.at(0), QByteArray("200, kestrel, KESTREL,  250, 0.7"));
    for (int i = 0; i < 3; ++i) {
        data.UpdateIDE(0, fields);
        QCOMPARE(data.IDELines(), shown);
    }
    // Showing the vehicle again changes no field, so the line is only
    // normalised: the second blank before the wheel id goes.
    fields.show("KESTREL");
    QCOMPARE(data.IDELines().at(0), QByteArray("200, kestrel, KESTREL, 250, 0.7"));
    // Writing from the fields brings the second blank back, and writing once more leaves the line
    // as it is.
    data.UpdateIDE(0, fields);
    QCOMPARE(data.IDELines().at(0), QByteArray("200, kestrel, KESTREL,  250, 0.7"));
    data.UpdateIDE(0, fields);
    QCOMPARE(data.IDELines().at(0), QByteArray("200, kestrel, KESTREL,  250, 0.7"));
}

// Both vehicles show 250 and 0.7, so showing KESTREL after HERON must not rebuild the wheels. Its
// line is still normalised, the tab and the double blank each becoming one blank, with only one
// blank before 250.
void TestDefinitionEntry::sameWheelsOnlyNormalise()
{
    GameData data;
    data.SetLines(Lines{"HERON 1", "KESTREL 1"},
                  Lines{"100, HERON, 250, 0.7", "200,\tKESTREL,  250,\t0.7"});
    FieldsHarness fields(data);
    fields.show("HERON");
    const int before = fields.wheelRebuilds;
    fields.show("KESTREL");
    QCOMPARE(fields.wheelRebuilds, before);
    QCOMPARE(data.IDELines().at(1), QByteArray("200, KESTREL, 250, 0.7"));
}

void TestDefinitionEntry::lineWithoutCommaIsLeftAlone()
{
    GameData data;
    data.SetLines(Lines{"HERON 1"}, Lines{"100, HERON, 238, 0.9", "cars", "end\t\tof  cars"});
    FieldsHarness fields(data);
    fields.show("HERON");

    // Shown directly by index, as nothing finds such a line by key.
    data.LoadIDE(2, fields);
    QCOMPARE(fields.rimText(), QString());
    QCOMPARE(fields.wheelSizeText(), QString());
    QCOMPARE(data.IDELines().at(1), QByteArray("cars"));
    // Even without a comma the loaded line is normalised, with the tabs and the double blank each
    // collapsing to one blank, but no wheel tail is added; the unloaded "cars" line is unchanged.
    QCOMPARE(data.IDELines().at(2), QByteArray("end of cars"));

    fields.setRimText(QStringLiteral("250"));
    fields.setWheelSizeText(QStringLiteral("0.7"));
    // Updating either comma-less line with both fields set must leave its bytes as they are.
    data.UpdateIDE(1, fields);
    data.UpdateIDE(2, fields);
    QCOMPARE(data.IDELines().at(1), QByteArray("cars"));
    QCOMPARE(data.IDELines().at(2), QByteArray("end of cars"));
}

// OTTER's key is in no definition line: showing it empties both fields, and UpdateIDE and LoadIDE
// given no index change no line. KESTREL's line, never shown, keeps its original single blank.
void TestDefinitionEntry::noDefinitionLineChangesNoLine()
{
    const Lines ide{"100, HERON, 238, 0.9", "200, kestrel, KESTREL, 250, 0.7"};
    GameData data;
    data.SetLines(Lines{"HERON 1", "OTTER 1"}, ide);
    FieldsHarness fields(data);
    fields.show("HERON");
    const Lines afterHeron = data.IDELines();

    fields.show("OTTER");
    QCOMPARE(fields.rimText(), QString());
    QCOMPARE(fields.wheelSizeText(), QString());
    fields.setRimText(QStringLiteral("251"));
    fields.setWheelSizeText(QStringLiteral("1.0"));
    data.UpdateIDE(std::nullopt, fields);
    data.LoadIDE(std::nullopt, fields);
    QCOMPARE(data.IDELines(), afterHeron);
    QCOMPARE(data.IDELines().at(1), ide.at(1));
}

// Bytes 0xE9 and 0x81 in the name field lie outside the wheel fields and must survive both the
// show and the rim rewrite byte for byte.
void TestDefinitionEntry::highBytesElsewhereKept()
{
    GameData data;
    data.SetLines(Lines{"KESTREL 1"}, Lines{"200, k\xe9strel\x81, KESTREL, 250, 0.7"});
    FieldsHarness fields(data);
    fields.show("KESTREL");
    fields.setRimText(QStringLiteral("251"));
    QCOMPARE(data.IDELines().at(0), QByteArray("200, k\xe9strel\x81, KESTREL,  251, 0.7"));
}

QTEST_GUILESS_MAIN(TestDefinitionEntry)
#include "TestDefinitionEntry.moc"
