// Reverting from the context menus: a field's "Revert to saved value", and
// the vehicle list's "Revert this vehicle" and "Revert all vehicles". Each is
// one undo step, puts back what the files hold as last read or saved, and
// is offered only where there is something to revert.
#include "EditHistory.h"
#include "MenuKit.h"
#include "VehicleTableModel.h"
#include "WindowKit.h"

#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QUndoStack>

using namespace WindowKit;
using namespace MenuKit;

namespace {

constexpr int AbcOneLine = 1;
constexpr int BusterLine = 2;
constexpr int BusLine = 3;
constexpr int SedanLine = 4;
constexpr int BusRow = 2;
constexpr int BusterRow = 3;
constexpr int SedanRow = 4;

} // namespace

class TestMainWindowRevert : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldMenuRevertsTheValue_data();
    void fieldMenuRevertsTheValue();
    void fieldMenuOffersTheHistoryNotTheFieldsOwnUndo();
    void revertThisVehicle();
    void revertAllVehicles();
    void revertIsOfferedOnlyForAChangedVehicle();

private:
    QComboBox *vehicles() const
    {
        return child<QComboBox>(*m_window, QStringLiteral("cmbVehicles"));
    }
    // The window's edit history; the tests check its step count, its index and its step texts to
    // prove each revert is one step.
    QUndoStack *stack() const { return m_window->History().stack(); }
    // The wheel model is typed into the combo box's own line edit, so that name resolves to the
    // edit and not the box.
    QLineEdit *field(const QString &name) const
    {
        if (name == QLatin1String("cmbRims"))
            return child<QComboBox>(*m_window, name)->lineEdit();
        return child<QLineEdit>(*m_window, name);
    }
    // Types new values into ABC1 (mass, drive type, wheel scale) and BUS
    // (mass), and shows BUS.
    void editTwoVehicles();

    TempGame *m_game = nullptr;
    Session *m_session = nullptr;
    FakePlatform *m_platform = nullptr;
    frmTarvik *m_window = nullptr;
};

// A new window over a new temporary game for every test, so the undo stack always starts empty.
void TestMainWindowRevert::init()
{
    QVERIFY(openStandardWindow(m_game, m_session, m_platform, m_window));
}

void TestMainWindowRevert::cleanup()
{
    closeStandardWindow(m_game, m_session, m_platform, m_window);
}

// Four edits and so four undo steps. ABC1 is on show at first, so its three fields are typed
// before BUS is picked; the mass field is shown again because the wheel-size page was last on
// show.
void TestMainWindowRevert::editTwoVehicles()
{
    replaceText(valueField(*m_window, 0), QStringLiteral("1111.0"));
    QLineEdit *drive = valueField(*m_window, 14);
    showPageOf(*m_window, drive);
    replaceText(drive, QStringLiteral("F"));
    QLineEdit *size = field(QStringLiteral("txtWheelSize"));
    showPageOf(*m_window, size);
    replaceText(size, QStringLiteral("0.95"));
    QVERIFY(pickEntry(vehicles(), BusRow));
    showPageOf(*m_window, valueField(*m_window, 0));
    replaceText(valueField(*m_window, 0), QStringLiteral("8111.0"));
    QCOMPARE(stack()->count(), 4);
}

void TestMainWindowRevert::fieldMenuRevertsTheValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // Each row gives a field's object name, the text typed into it and the value ABC1 holds in the
    // file.
    QTest::newRow("mass") << "txtValue_0"
                          << "1234.5"
                          << "1100.0";
    QTest::newRow("rear lights") << "txtValue_31"
                                 << "3"
                                 << "1";
    QTest::newRow("wheel model") << "cmbRims"
                                 << "999"
                                 << "250";
    QTest::newRow("wheel scale") << "txtWheelSize"
                                 << "1.5"
                                 << "0.7";
}

void TestMainWindowRevert::fieldMenuRevertsTheValue()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, saved);

    QLineEdit *edit = field(name);
    showPageOf(*m_window, edit);
    QCOMPARE(edit->text(), saved);
    // A change of another field stays.
    QLineEdit *width = valueField(*m_window, 1);
    showPageOf(*m_window, width);
    replaceText(width, QStringLiteral("2.5"));
    showPageOf(*m_window, edit);
    replaceText(edit, typed);
    // Snapshots taken after typing, so the single undo below must restore both files exactly.
    const Lines edited = m_window->Data().HandlingLines();
    const Lines editedIDE = m_window->Data().IDELines();

    QMenu *menu = openContextMenu(edit);
    QVERIFY(menu);
    QVERIFY(findAction(menu, QStringLiteral("actRevertValue"))->isEnabled());
    QVERIFY(clickEntry(menu, QStringLiteral("actRevertValue")));

    QCOMPARE(edit->text(), saved);
    QCOMPARE(width->text(), QStringLiteral("2.5"));
    QCOMPARE(m_window->Vehicles().index(0, 1).data(VehicleTableModel::ChangedRole), true);
    for (int column = 0; column < VehicleColumn::Count; ++column) {
        if (column != 1)
            QCOMPARE(m_window->Vehicles().index(0, column).data(VehicleTableModel::ChangedRole),
                     false);
    }
    // Three steps: the width, the typed value and the revert.
    QCOMPARE(stack()->count(), 3);
    QVERIFY(stack()->text(2).startsWith(QLatin1String("Revert ")));

    // One step: one Ctrl+Z brings the typed value back whole.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    // The revert's undo returns the typed text as well as both files' lines as they stood before
    // the revert.
    QCOMPARE(edit->text(), typed);
    QCOMPARE(m_window->Data().HandlingLines(), edited);
    QCOMPARE(m_window->Data().IDELines(), editedIDE);
}

void TestMainWindowRevert::fieldMenuOffersTheHistoryNotTheFieldsOwnUndo()
{
    QLineEdit *mass = valueField(*m_window, 0);
    QMenu *menu = openContextMenu(mass);
    QVERIFY(menu);
    // Nothing to revert, nothing to undo.
    QVERIFY(!findAction(menu, QStringLiteral("actRevertValue"))->isEnabled());
    QVERIFY(!findAction(menu, QStringLiteral("actUndo"))->isEnabled());
    // The history's undo and redo are the only ones.
    QStringList undoEntries;
    // Any action whose text mentions Undo or Redo is collected; only the history's two may appear,
    // which rules out the line edit's built-in undo.
    for (const QAction *action : menu->actions()) {
        if (action->text().contains(QLatin1String("Undo")) ||
            action->text().contains(QLatin1String("Redo")))
            undoEntries << action->objectName();
    }
    QCOMPARE(undoEntries, QStringList({QStringLiteral("actUndo"), QStringLiteral("actRedo")}));
    menu->close();

    // The field's other entries work on the field.
    mass->selectAll();
    // Reopened after selectAll because Copy acts on the field's selection.
    menu = openContextMenu(mass);
    QVERIFY(menu);
    QVERIFY(clickEntry(menu, QStringLiteral("actCopy")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1100.0"));

    replaceText(mass, QStringLiteral("1500.0"));
    menu = openContextMenu(mass);
    QVERIFY(menu);
    QAction *undo = findAction(menu, QStringLiteral("actUndo"));
    QVERIFY(undo->isEnabled());
    // The entry's text comes from the pending history step, here the mass change.
    QCOMPARE(undo->text(), QStringLiteral("Undo Change Mass"));
    QVERIFY(clickEntry(menu, QStringLiteral("actUndo")));
    QCOMPARE(mass->text(), QStringLiteral("1100.0"));
    // Index 0: the one step has been undone and the history is back at its start.
    QCOMPARE(stack()->index(), 0);
}

void TestMainWindowRevert::revertThisVehicle()
{
    // The lines as they stand in the files, before showing rewrote any blanks.
    const Lines read = SplitLines(TempGame::read(m_game->handlingPath()));
    // Read from disk before any vehicle is shown, because showing rewrites blanks and the revert
    // must restore the bytes as read.
    const Lines readIDE = SplitLines(TempGame::read(m_game->idePath()));
    editTwoVehicles();
    // Row 0 is picked so the revert targets ABC1; BUS was shown last.
    QVERIFY(pickEntry(vehicles(), 0));
    const Lines edited = m_window->Data().HandlingLines();
    const Lines editedIDE = m_window->Data().IDELines();

    QMenu *menu = openContextMenu(vehicles());
    QVERIFY(menu);
    QVERIFY(clickEntry(menu, QStringLiteral("actRevertVehicle")));

    // ABC1's lines are as read, to the byte; BUS keeps its change.
    Lines expected = edited;
    // Only ABC1's lines go back to the file's bytes, R for the drive type and 0.7 for the wheel
    // scale among them; BUS's line keeps its edited mass.
    expected[AbcOneLine] = read.at(AbcOneLine);
    QCOMPARE(m_window->Data().HandlingLines(), expected);
    Lines expectedIDE = editedIDE;
    expectedIDE[AbcOneLine] = readIDE.at(AbcOneLine);
    QCOMPARE(m_window->Data().IDELines(), expectedIDE);
    QCOMPARE(valueField(*m_window, 0)->text(), QStringLiteral("1100.0"));
    QCOMPARE(valueField(*m_window, 14)->text(), QStringLiteral("R"));
    QCOMPARE(field(QStringLiteral("txtWheelSize"))->text(), QStringLiteral("0.7"));
    // Five steps: the four edits and one revert covering all three of ABC1's fields.
    QCOMPARE(stack()->count(), 5);

    // One undo brings back all of ABC1's changes together.
    QTest::keyClick(vehicles(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_window->Data().HandlingLines(), edited);
    QCOMPARE(m_window->Data().IDELines(), editedIDE);
    QCOMPARE(valueField(*m_window, 0)->text(), QStringLiteral("1111.0"));
    QCOMPARE(field(QStringLiteral("txtWheelSize"))->text(), QStringLiteral("0.95"));
}

void TestMainWindowRevert::revertAllVehicles()
{
    const Lines read = SplitLines(TempGame::read(m_game->handlingPath()));
    const Lines readIDE = SplitLines(TempGame::read(m_game->idePath()));
    editTwoVehicles();
    // BUSTER's wheel size alone: only its definition line differs.
    QVERIFY(pickEntry(vehicles(), BusterRow));
    QLineEdit *size = field(QStringLiteral("txtWheelSize"));
    showPageOf(*m_window, size);
    replaceText(size, QStringLiteral("1.1"));
    // The wheel size is held in the definition line, so only that file's line for BUSTER differs.
    QVERIFY(m_window->Data().IDELines().at(BusterLine) != readIDE.at(BusterLine));
    // SEDAN is only shown: its blanks were rewritten, its values were not.
    QVERIFY(pickEntry(vehicles(), SedanRow));
    const QByteArray sedanShown = m_window->Data().HandlingLines().at(SedanLine);
    // Showing SEDAN changed its line although no value was changed.
    QVERIFY(sedanShown != read.at(SedanLine));
    const Lines edited = m_window->Data().HandlingLines();
    const Lines editedIDE = m_window->Data().IDELines();

    QMenu *menu = openContextMenu(vehicles());
    QVERIFY(menu);
    QVERIFY(clickEntry(menu, QStringLiteral("actRevertAllVehicles")));

    // Revert all restores every line as read except SEDAN's, which keeps its rewritten blanks
    // because none of its values differs.
    Lines expected = read;
    expected[SedanLine] = sedanShown;
    QCOMPARE(m_window->Data().HandlingLines(), expected);
    QCOMPARE(m_window->Data().IDELines().at(AbcOneLine), readIDE.at(AbcOneLine));
    QCOMPARE(m_window->Data().IDELines().at(BusterLine), readIDE.at(BusterLine));
    // Six steps: the four edits, BUSTER's wheel size and the revert of all vehicles.
    QCOMPARE(stack()->count(), 6);
    QCOMPARE(stack()->text(5), QStringLiteral("Revert All Vehicles"));
    for (int row = 0; row < m_window->Vehicles().rowCount(); ++row)
        QCOMPARE(
            m_window->Vehicles().headerData(row, Qt::Vertical, VehicleTableModel::RowChangedRole),
            false);

    // Nothing left to revert: no further step.
    menu = openContextMenu(vehicles());
    QVERIFY(menu);
    QVERIFY(clickEntry(menu, QStringLiteral("actRevertAllVehicles")));
    // With nothing left to revert the click pushes no step, so the count stays at six.
    QCOMPARE(stack()->count(), 6);

    QTest::keyClick(vehicles(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_window->Data().HandlingLines(), edited);
    QCOMPARE(m_window->Data().IDELines(), editedIDE);
    // BUS's line as it stood after editTwoVehicles, with its typed mass.
    QCOMPARE(m_window->Data().HandlingLines().at(BusLine),
             handlingLine("BUS", {{0, "8111.0"}, {15, "D"}, {25, "-0.1"}}));
}

void TestMainWindowRevert::revertIsOfferedOnlyForAChangedVehicle()
{
    // Straight after opening nothing has changed, so the entry is disabled.
    QMenu *menu = openContextMenu(vehicles());
    QVERIFY(menu);
    QVERIFY(!findAction(menu, QStringLiteral("actRevertVehicle"))->isEnabled());
    menu->close();

    editTwoVehicles();
    menu = openContextMenu(vehicles());
    QVERIFY(menu);
    QVERIFY(findAction(menu, QStringLiteral("actRevertVehicle"))->isEnabled());
    menu->close();

    // Typed back to the file's value: nothing differs, nothing to revert.
    replaceText(valueField(*m_window, 0), QStringLiteral("8000.0"));
    // BUS is on show after editTwoVehicles and 8000.0 is its value in the file, so the entry is
    // disabled again even though ABC1 still has changes: it goes by the vehicle on show.
    menu = openContextMenu(vehicles());
    QVERIFY(menu);
    QVERIFY(!findAction(menu, QStringLiteral("actRevertVehicle"))->isEnabled());
}

QTEST_MAIN(TestMainWindowRevert)
#include "TestMainWindowRevert.moc"
