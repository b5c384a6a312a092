// Choosing a vehicle and editing it in the window: what showing a vehicle
// does to its lines, which line each edit reaches, what the choice lists and
// the wheel boxes write, the input that is refused where it is typed, and
// that no field cuts a long text short.
#include "WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace WindowKit;

namespace {

// Line indexes of the standard game's vehicles, the same in both files.
constexpr int AbcOneLine = 1;
// BUSTER comes before BUS in the files, though the list shows BUS at row 2 and BUSTER at row 3;
// the data rows below depend on this order.
constexpr int BusterLine = 2;
constexpr int BusLine = 3;
constexpr int SedanLine = 4;
// The second ABC vehicle is last in the files but sits at list row 1, next to the first.
constexpr int AbcTwoLine = 5;

// Builds the IDE line expected after a wheel edit; head "90, ABC1, abc1, car", rim "250" and size
// "0.7" give "90, ABC1, abc1, car,  250, 0.7".
QByteArray wheelLine(const QByteArray &head, const QByteArray &rim, const QByteArray &size)
{
    // The wheel model id follows its comma after two blanks once the line
    // has been rewritten.
    return head + ",  " + rim + ", " + size;
}

} // namespace

class TestMainWindowEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pickingTidiesTheLines();
    void onlyWhatTheUserDoesWrites_data();
    void onlyWhatTheUserDoesWrites();
    void eachEntryEditsItsOwnLines_data();
    void eachEntryEditsItsOwnLines();
    void choiceListsWriteTheirField_data();
    void choiceListsWriteTheirField();
    void wheelBoxesWriteTheirFields_data();
    void wheelBoxesWriteTheirFields();
    void refusedInputDoesNotReachTheLine_data();
    void refusedInputDoesNotReachTheLine();
    void flagsEditorWritesTheFlagField();
    void longTextPastedReachesTheLine_data();
    void longTextPastedReachesTheLine();
    void noTextFieldLimitsTheLength();

private:
    // Filled by openStandardWindow in init and released by closeStandardWindow in cleanup, once
    // per data row.
    TempGame *m_game = nullptr;
    Session *m_session = nullptr;
    FakePlatform *m_platform = nullptr;
    frmTarvik *m_window = nullptr;

    // Finds a combo box of the window by object name; the tests use it for the vehicle list and
    // the wheel model list.
    QComboBox *list(const char *name) const
    {
        return child<QComboBox>(*m_window, QLatin1String(name));
    }
};

void TestMainWindowEditing::init()
{
    QVERIFY(openStandardWindow(m_game, m_session, m_platform, m_window));
}

void TestMainWindowEditing::cleanup()
{
    closeStandardWindow(m_game, m_session, m_platform, m_window);
}

void TestMainWindowEditing::pickingTidiesTheLines()
{
    QVERIFY(pickEntry(list("cmbVehicles"), 4)); // SEDAN

    // Shown without typing: tabs and runs of blanks are gone, the identifier
    // stays whole although the list shortens it.
    QCOMPARE(m_window->Data().HandlingLines().at(SedanLine),
             handlingLine("SEDAN1", {{0, "1600.0"}}));
    // The IDE line comes back with one blank after each comma and the wheel model and scale as its
    // last two fields.
    QCOMPARE(m_window->Data().IDELines().at(SedanLine),
             QByteArray("94, SEDAN1, sedan1, car, 252, 0.75"));
    // Fields 0, 15 and 31 are the mass, the engine type and the rear lights: the first value, a
    // lettered one and the last.
    QCOMPARE(valueField(*m_window, 0)->text(), QStringLiteral("1600.0"));
    QCOMPARE(valueField(*m_window, 15)->text(), QStringLiteral("P"));
    QCOMPARE(valueField(*m_window, 31)->text(), QStringLiteral("1"));
    QCOMPARE(child<QLineEdit>(*m_window, QStringLiteral("txtWheelSize"))->text(),
             QStringLiteral("0.75"));
    // Nothing else changed; nothing reached the disk.
    QCOMPARE(m_window->Data().HandlingLines().at(BusLine), standardHandling().at(BusLine));
    // The pick changes the lines in memory only; the file on disk still holds the standard lines
    // joined.
    QCOMPARE(TempGame::read(m_game->handlingPath()), joinLines(standardHandling()));
}

void TestMainWindowEditing::onlyWhatTheUserDoesWrites_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("a value") << QStringLiteral("txtValue_0");
    QTest::newRow("the wheel size") << QStringLiteral("txtWheelSize");
    // An empty name selects the editable line inside the cmbRims list, which is reached through
    // the list rather than by name.
    QTest::newRow("the wheel model") << QString();
}

void TestMainWindowEditing::onlyWhatTheUserDoesWrites()
{
    // A field given a text by the program (as filling it does) writes
    // nothing and makes no step; a key typed into it writes its whole text.
    QFETCH(QString, field);
    QLineEdit *edit =
        field.isEmpty() ? list("cmbRims")->lineEdit() : child<QLineEdit>(*m_window, field);
    const QByteArray handling = m_window->Data().HandlingLines().at(AbcOneLine);
    const QByteArray ide = m_window->Data().IDELines().at(AbcOneLine);
    // setText is a change made by the program, not by the user: the lines and the undo stack must
    // stay as they were.
    edit->setText(QStringLiteral("4321"));
    QCOMPARE(m_window->Data().HandlingLines().at(AbcOneLine), handling);
    QCOMPARE(m_window->Data().IDELines().at(AbcOneLine), ide);
    QCOMPARE(m_window->History().stack()->count(), 0);

    edit->setFocus();
    // Moves the cursor to the end without selecting, so the typed 5 is appended and 4321 becomes
    // 43215.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(m_window->History().stack()->count(), 1);
    // Picks the model column behind the field: wheel model, wheel scale, or column 0 for the mass
    // value.
    const int column = field.isEmpty()                          ? VehicleColumn::WheelModel
                       : field == QLatin1String("txtWheelSize") ? VehicleColumn::WheelScale
                                                                : 0;
    // Row 0 is the vehicle shown at start; the whole text 43215 reached it, not only the typed 5.
    QCOMPARE(m_window->Vehicles().index(0, column).data().toString(), QStringLiteral("43215"));
}

void TestMainWindowEditing::eachEntryEditsItsOwnLines_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("ideHead");
    QTest::addColumn<Changes>("values");

    // Each row pairs a list row with its file line; values holds the fields other than the mass
    // that handlingLine must be given to rebuild that vehicle's line.
    QTest::newRow("first ABC (ABC1)")
        << 0 << AbcOneLine << QByteArray("ABC1") << QByteArray("90, ABC1, abc1, car") << Changes{};
    QTest::newRow("second ABC (ABC2)") << 1 << AbcTwoLine << QByteArray("ABC2")
                                       << QByteArray("91, ABC2, abc2, car") << Changes{{30, "3"}};
    QTest::newRow("BUS, listed after BUSTER in the files")
        << 2 << BusLine << QByteArray("BUS") << QByteArray("93, BUS, bus, car")
        << Changes{{15, "D"}, {25, "-0.1"}};
    QTest::newRow("BUSTER") << 3 << BusterLine << QByteArray("BUSTER")
                            << QByteArray("92, BUSTER, buster, car") << Changes{{14, "4"}};
}

void TestMainWindowEditing::eachEntryEditsItsOwnLines()
{
    QFETCH(int, row);
    QFETCH(int, line);
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, ideHead);
    QFETCH(Changes, values);

    QVERIFY(pickEntry(list("cmbVehicles"), row));
    const Lines handlingBefore = m_window->Data().HandlingLines();
    const Lines ideBefore = m_window->Data().IDELines();
    // The rim is the fifth comma-separated field of the IDE line; it is kept so the expected line
    // carries the vehicle's own wheel model.
    const QByteArray rim = ideBefore.at(line).split(',').at(4).trimmed();

    replaceText(valueField(*m_window, 0), QStringLiteral("4242.5"));
    auto *size = child<QLineEdit>(*m_window, QStringLiteral("txtWheelSize"));
    // The wheel size field is on another page, which is shown before typing into it.
    showPageOf(*m_window, size);
    replaceText(size, QStringLiteral("0.55"));

    Lines handlingAfter = handlingBefore;
    // Mass 4242.5 goes first, then the vehicle's own values, so handlingLine gets the whole edited
    // line.
    values.prepend({0, "4242.5"});
    handlingAfter[line] = handlingLine(id, values);
    // Comparing the whole lists shows that no line but the picked vehicle's was touched.
    QCOMPARE(m_window->Data().HandlingLines(), handlingAfter);
    Lines ideAfter = ideBefore;
    ideAfter[line] = wheelLine(ideHead, rim, "0.55");
    QCOMPARE(m_window->Data().IDELines(), ideAfter);
}

void TestMainWindowEditing::choiceListsWriteTheirField_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");

    // Columns: the button that shows the list's page, the list, the entry picked, the handling
    // field it writes and the text that field should show; entry 1 of the drive type list writes F
    // into field 14.
    QTest::newRow("drive type F") << "optEngine"
                                  << "cmbDriveType" << 1 << 14 << "F";
    QTest::newRow("engine type E") << "optEngine"
                                   << "cmbEngine" << 2 << 15 << "E";
    QTest::newRow("front lights 2") << "optGeneral"
                                    << "cmbFrontLights" << 2 << 30 << "2";
    QTest::newRow("rear lights 3") << "optGeneral"
                                   << "cmbRearLights" << 3 << 31 << "3";
}

void TestMainWindowEditing::choiceListsWriteTheirField()
{
    QFETCH(QString, selector);
    QFETCH(QString, listName);
    QFETCH(int, entry);
    QFETCH(int, field);
    QFETCH(QString, text);

    auto *choices = child<QComboBox>(*m_window, listName);
    // No entry is chosen on a fresh window, so any pick is a change.
    QCOMPARE(choices->currentIndex(), -1);
    QTest::mouseClick(child<QPushButton>(*m_window, selector), Qt::LeftButton);

    QVERIFY(pickEntry(choices, entry));

    QCOMPARE(valueField(*m_window, field)->text(), text);
    // ABC1's line with its mass 1100.0 and the picked text in the chosen field.
    QCOMPARE(m_window->Data().HandlingLines().at(AbcOneLine),
             handlingLine("ABC1", {{0, "1100.0"}, {field, text.toLatin1()}}));

    // Another vehicle shows its own value; the list keeps the last pick.
    QVERIFY(pickEntry(list("cmbVehicles"), 3)); // BUSTER
    QCOMPARE(choices->currentText(), text);
    // Read from BUSTER's line split on blanks: token 0 is the identifier, so field n is token n +
    // 1.
    QCOMPARE(valueField(*m_window, field)->text(),
             QString::fromLatin1(handlingLine("BUSTER", {{14, "4"}}).split(' ').at(field + 1)));
    // BUSTER's line keeps its own values, so the list showing the last pick wrote nothing to it.
    QCOMPARE(m_window->Data().HandlingLines().at(BusterLine),
             handlingLine("BUSTER", {{0, "9000.0"}, {14, "4"}}));
}

void TestMainWindowEditing::wheelBoxesWriteTheirFields_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("picked"); // a list entry to pick instead, or -1
    QTest::addColumn<QByteArray>("line");

    // ABC1's standard wheel model is 250 and its scale 0.7; a row that edits one box expects the
    // other unchanged.
    QTest::newRow("a wheel model typed that the list lacks")
        << "cmbRims"
        << "999" << -1 << wheelLine("90, ABC1, abc1, car", "999", "0.7");
    // 25 begins list entries such as 250 and 256; the line must get 25, not a completed entry.
    QTest::newRow("a wheel model typed that begins like a list entry")
        << "cmbRims"
        << "25" << -1 << wheelLine("90, ABC1, abc1, car", "25", "0.7");
    // Entry 9 of the wheel model list writes 256.
    QTest::newRow("a wheel model picked")
        << "cmbRims" << QString() << 9 << wheelLine("90, ABC1, abc1, car", "256", "0.7");
    QTest::newRow("a wheel model emptied")
        << "cmbRims"
        << "" << -1 << wheelLine("90, ABC1, abc1, car", "", "0.7");
    QTest::newRow("a wheel scale typed")
        << "txtWheelSize"
        << "0.95" << -1 << wheelLine("90, ABC1, abc1, car", "250", "0.95");
    QTest::newRow("a wheel scale emptied")
        << "txtWheelSize"
        << "" << -1 << wheelLine("90, ABC1, abc1, car", "250", "");
}

void TestMainWindowEditing::wheelBoxesWriteTheirFields()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, picked);
    QFETCH(QByteArray, line);

    // Shows the wheels page so its boxes can take focus and keys.
    QTest::mouseClick(child<QPushButton>(*m_window, QStringLiteral("optWheels")), Qt::LeftButton);
    auto *rims = list("cmbRims");
    if (picked >= 0) {
        QVERIFY(pickEntry(rims, picked));
    } else {
        QLineEdit *field =
            box == QLatin1String("cmbRims") ? rims->lineEdit() : child<QLineEdit>(*m_window, box);
        replaceText(field, typed);
        // Focus is checked so that the Return below reaches this field.
        QVERIFY(field->hasFocus());
        // Confirming with Return changes nothing further.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->text(), typed);
    }

    QCOMPARE(m_window->Data().IDELines().at(AbcOneLine), line);
    // A typed model is neither completed from nor added to the list.
    QCOMPARE(rims->count(), 10);
    // ABC2's line stays standard, so the edit reached only ABC1.
    QCOMPARE(m_window->Data().IDELines().at(AbcTwoLine), standardIDE().at(AbcTwoLine));
}

void TestMainWindowEditing::refusedInputDoesNotReachTheLine_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written"); // the bytes appended, empty when refused

    // written can differ from text: the euro sign is expected as the single byte 0x80 and e acute
    // as 0xE9, while omega is refused.
    const QString mass = QStringLiteral("txtValue_0");
    const QString rims = QStringLiteral("cmbRims");
    const QString size = QStringLiteral("txtWheelSize");
    QTest::newRow("blank typed in a value") << mass << false << " " << QByteArray();
    QTest::newRow("blank pasted in a value") << mass << true << "5 0" << QByteArray();
    QTest::newRow("tab pasted in a value") << mass << true << "5\t0" << QByteArray();
    QTest::newRow("line break pasted in a value") << mass << true << "5\r\n0" << QByteArray();
    QTest::newRow("omega typed in a value")
        << mass << false << QString(QChar(0x03a9)) << QByteArray();
    QTest::newRow("euro typed in a value")
        << mass << false << QString(QChar(0x20ac)) << QByteArray("\x80");
    QTest::newRow("e acute typed in a value")
        << mass << false << QString(QChar(0x00e9)) << QByteArray("\xe9");
    // A comma is accepted in a value but refused in both wheel fields, where commas separate the
    // IDE line's fields.
    QTest::newRow("comma typed in a value") << mass << false << "," << QByteArray(",");
    QTest::newRow("letter typed in a limit") << "txtValue_26" << false << "x" << QByteArray("x");
    QTest::newRow("comma typed in the wheel model") << rims << false << "," << QByteArray();
    QTest::newRow("comma pasted in the wheel model") << rims << true << "2,5" << QByteArray();
    QTest::newRow("omega pasted in the wheel model")
        << rims << true << QString(QChar(0x03a9)) << QByteArray();
    QTest::newRow("digits typed in the wheel model") << rims << false << "12" << QByteArray("12");
    QTest::newRow("comma typed in the wheel scale") << size << false << "," << QByteArray();
    QTest::newRow("line break pasted in the wheel scale") << size << true << "1\n2" << QByteArray();
    // The line is read back without blanks around a wheel field, and with
    // its blanks tidied: such a wheel field would not come back as typed.
    QTest::newRow("blank typed in the wheel scale") << size << false << " " << QByteArray();
    QTest::newRow("blank typed in the wheel model") << rims << false << " " << QByteArray();
    QTest::newRow("blank pasted at the end of the wheel scale")
        << size << true << "5 " << QByteArray();
    QTest::newRow("tab pasted in the wheel model") << rims << true << "2\t5" << QByteArray();
    QTest::newRow("two blanks pasted in the wheel scale") << size << true << "5  0" << QByteArray();
    // A lone blank inside the wheel model is kept as typed, unlike the blanks at the end and the
    // tab and double blank rows above.
    QTest::newRow("blank pasted between digits of the wheel model")
        << rims << true << "2 5" << QByteArray("2 5");
}

void TestMainWindowEditing::refusedInputDoesNotReachTheLine()
{
    QFETCH(QString, widget);
    QFETCH(bool, paste);
    QFETCH(QString, text);
    QFETCH(QByteArray, written);

    QLineEdit *field = widget == QLatin1String("cmbRims") ? list("cmbRims")->lineEdit()
                                                          : child<QLineEdit>(*m_window, widget);
    QVERIFY(field);
    const QString before = field->text();
    const Lines handlingBefore = m_window->Data().HandlingLines();
    const Lines ideBefore = m_window->Data().IDELines();

    showPageOf(*m_window, field);
    // Click, then End: input always lands after the field's current text, which the checks below
    // rely on as before plus text.
    clickInto(field);
    QVERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_End);
    if (paste)
        pasteText(field, text);
    else
        typeText(field, text);

    if (written.isEmpty()) {
        // A refused row leaves the field's text and both line lists unchanged.
        QCOMPARE(field->text(), before);
        QCOMPARE(m_window->Data().HandlingLines(), handlingBefore);
        QCOMPARE(m_window->Data().IDELines(), ideBefore);
        return;
    }
    QCOMPARE(field->text(), before + text);
    // Expected field bytes are the old text in Latin-1 plus written; for the mass, 1100.0 and the
    // euro row give 1100.0 followed by the byte 0x80.
    const QByteArray now = before.toLatin1() + written;
    if (widget.startsWith(QLatin1String("txtValue_"))) {
        // The index follows the nine characters of txtValue_; txtValue_26 gives 26.
        const int index = widget.mid(9).toInt();
        QCOMPARE(
            m_window->Data().HandlingLines().at(AbcOneLine),
            handlingLine("ABC1", {{0, index == 0 ? now : QByteArray("1100.0")}, {index, now}}));
    } else {
        const bool rim = widget == QLatin1String("cmbRims");
        QCOMPARE(m_window->Data().IDELines().at(AbcOneLine),
                 wheelLine("90, ABC1, abc1, car", rim ? now : "250", rim ? "0.7" : now));
    }
    // Accepted input shows no message.
    QVERIFY(m_platform->messages.isEmpty());
}

void TestMainWindowEditing::flagsEditorWritesTheFlagField()
{
    QVERIFY(pickEntry(list("cmbVehicles"), 2)); // BUS
    // Stored-folder reads so far, so that the check at the end can show that closing the editor
    // loaded nothing.
    const int reads = m_platform->storedReads;
    bool clicked = false;
    // The flags editor is modal: it is worked from inside its own loop.
    QTimer::singleShot(0, this, [&clicked] {
        QWidget *editor = QApplication::activeModalWidget();
        if (!editor)
            return;
        auto *box = editor->findChild<QCheckBox *>(QStringLiteral("chkFlag_0"));
        auto *ok = editor->findChild<QWidget *>(QStringLiteral("cmdOK"));
        if (!box || !ok) {
            editor->close(); // never leave the test waiting in the modal loop
            return;
        }
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(ok, Qt::LeftButton);
        // Set only when both clicks were made, so the check after the modal call catches an editor
        // without the expected box or button.
        clicked = true;
    });
    QTest::mouseClick(child<QPushButton>(*m_window, QStringLiteral("cmdFlags")), Qt::LeftButton);

    QVERIFY(clicked);
    // 2000001 with the first box ticked: the first digit goes from 2 to 3.
    QCOMPARE(valueField(*m_window, 29)->text(), QStringLiteral("3000001"));
    // BUS keeps its own fields 15 and 25; only field 29 changed.
    QCOMPARE(m_window->Data().HandlingLines().at(BusLine),
             handlingLine("BUS", {{0, "8000.0"}, {15, "D"}, {25, "-0.1"}, {29, "3000001"}}));
    // Closing the editor reactivated the window, which loads nothing.
    QCOMPARE(list("cmbVehicles")->currentIndex(), 2);
    QCOMPARE(m_platform->storedReads, reads);
}

void TestMainWindowEditing::longTextPastedReachesTheLine_data()
{
    QTest::addColumn<QString>("widget");

    QTest::newRow("mass, the first value") << QStringLiteral("txtValue_0");
    QTest::newRow("rear lights, the last value") << QStringLiteral("txtValue_31");
    QTest::newRow("wheel model") << QStringLiteral("cmbRims");
    QTest::newRow("wheel scale") << QStringLiteral("txtWheelSize");
}

void TestMainWindowEditing::longTextPastedReachesTheLine()
{
    QFETCH(QString, widget);

    QLineEdit *field = widget == QLatin1String("cmbRims") ? list("cmbRims")->lineEdit()
                                                          : child<QLineEdit>(*m_window, widget);
    QVERIFY(field);
    // Longer than a text field takes by default (32,767 characters).
    const QByteArray text = QByteArray("4.5").repeated(20000);

    showPageOf(*m_window, field);
    clickInto(field);
    // Ctrl+A selects the current text so the paste replaces it; the field then holds exactly the
    // 60,000 pasted characters.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    pasteText(field, QString::fromLatin1(text));

    QCOMPARE(field->text().size(), text.size());
    if (widget.startsWith(QLatin1String("txtValue_"))) {
        const int index = widget.mid(9).toInt();
        // QVERIFY on == reports only the failed expression, where QCOMPARE would print both
        // 60,000-byte lines.
        QVERIFY(
            m_window->Data().HandlingLines().at(AbcOneLine) ==
            handlingLine("ABC1", {{0, index == 0 ? text : QByteArray("1100.0")}, {index, text}}));
    } else {
        const bool rim = widget == QLatin1String("cmbRims");
        QVERIFY(m_window->Data().IDELines().at(AbcOneLine) ==
                wheelLine("90, ABC1, abc1, car", rim ? text : "250", rim ? "0.7" : text));
    }
}

void TestMainWindowEditing::noTextFieldLimitsTheLength()
{
    // Every text field of the window, those inside the choice lists included,
    // holds whatever text it is given, as showing a vehicle gives it.
    const QList<QLineEdit *> fields = m_window->findChildren<QLineEdit *>();
    QVERIFY(fields.size() >= 34); // the 32 values, the wheel model and the wheel scale
    // 70,000 characters, above the default limit of 32,767.
    const QString text = QStringLiteral("9").repeated(70000);
    for (QLineEdit *field : fields) {
        // Each field gets its text back before the next is filled, so that
        // the line never holds more than one long value.
        const QString before = field->text();
        field->setText(text);
        // On failure the message names the field's parent, the field itself and the length it
        // kept.
        QVERIFY2(field->text() == text,
                 qPrintable(QStringLiteral("a text field in %1 (%2) keeps %3 characters")
                                .arg(field->parentWidget()->objectName(), field->objectName())
                                .arg(field->text().size())));
        // Restores the field's text before the next one is filled.
        field->setText(before);
    }
}

QTEST_MAIN(TestMainWindowEditing)
#include "TestMainWindowEditing.moc"
