// Editing one cell of the All Vehicles window and keeping the window in step
// with the editor window: what a cell writes into the line and when, the
// undo step it makes, the characters it refuses, its length, the marks of a
// changed value, the current vehicle followed both ways, and both windows'
// captions marked while edits wait to be saved.
#include "TableKit.h"
#include "ValueMarks.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWindow>

using namespace TableKit;
using namespace WindowKit;

// init opens fresh windows for each test function and row, and cleanup closes them, so no edit
// carries over from one case to the next.
class TestTableWindowEditing : public TableWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typingInACellWritesEachKeystrokeAsOneStep();
    void cellRefusesWhatTheFieldRefuses_data();
    void cellRefusesWhatTheFieldRefuses();
    void cellHasNoLengthLimit();
    void changedCellsAreTintedAndVehiclesBold();
    void selectingARowShowsTheVehicle();
    void choosingInTheEditorWindowSelectsTheRow();
    void captionsMarkUnsavedWork_data();
    void captionsMarkUnsavedWork();

private:
    // Starts editing the cell with F2, as a user does, and gives its editor.
    QLineEdit *editCell(int row, int column)
    {
        // The click makes the cell current, so F2 opens its editor; findChild returns null when no
        // editor named "txtCell" opened, which is why callers QVERIFY it.
        const QModelIndex cell = cellOf(*m_table, row, column);
        clickCell(*m_table, cell);
        QTest::keyClick(m_table->table(), Qt::Key_F2);
        return m_table->table()->viewport()->findChild<QLineEdit *>(QStringLiteral("txtCell"));
    }
};

void TestTableWindowEditing::initTestCase()
{
    // Runs once before all test functions, not once per row.
    isolate();
}

void TestTableWindowEditing::init()
{
    openWindows();
}

void TestTableWindowEditing::cleanup()
{
    closeWindows();
}

void TestTableWindowEditing::typingInACellWritesEachKeystrokeAsOneStep()
{
    // Showing BRAVO in the editor window lets the test check that its mass field follows the cell.
    m_window->ShowRow(Bravo);
    QLineEdit *field = valueField(*m_window, Mass);
    QCOMPARE(field->text(), QStringLiteral("2.5"));
    QUndoStack *stack = m_window->History().stack();
    const int stepsBefore = stack->count();

    QLineEdit *editor = editCell(Bravo, Mass);
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("2.5"));
    // Ctrl+A selects the whole "2.5", so the typed text replaces it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    typeText(editor, QStringLiteral("35"));
    // Written at once, before the editor closes: the line and the editor
    // window's field already hold it.
    QCOMPARE(lineOf(*m_window, "BRAVO"), handlingLine("BRAVO", {{0, "35"}}));
    QCOMPARE(field->text(), QStringLiteral("35"));
    QCOMPARE(editor->text(), QStringLiteral("35"));
    // Two keystrokes and Return leave exactly one more step on the stack.
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(cellOf(*m_table, Bravo, Mass).data().toString(), QStringLiteral("35"));
    QCOMPARE(stack->count(), stepsBefore + 1);

    // That single undo puts the line, the editor window's field and the cell all back to "2.5".
    stack->undo();
    QCOMPARE(lineOf(*m_window, "BRAVO"), handlingLine("BRAVO", {{0, "2.5"}}));
    QCOMPARE(field->text(), QStringLiteral("2.5"));
    QCOMPARE(cellOf(*m_table, Bravo, Mass).data().toString(), QStringLiteral("2.5"));
}

void TestTableWindowEditing::cellRefusesWhatTheFieldRefuses_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    // The text the editor holds after each refused character is dropped.
    QTest::addColumn<QString>("kept");
    QTest::newRow("blank in a value") << Mass << QStringLiteral("1 2") << QStringLiteral("12");
    QTest::newRow("tab in a value") << Mass << QStringLiteral("1\t2") << QStringLiteral("12");
    // A character outside the files' code page is dropped while the digits before it stay.
    QTest::newRow("outside the code page")
        << Mass << QStringLiteral("7\u0101") << QStringLiteral("7");
    // The wheel scale refuses a comma even though the locale set here uses one.
    QTest::newRow("comma in the wheel scale")
        << VehicleColumn::WheelScale << QStringLiteral("0,5") << QStringLiteral("05");
    QTest::newRow("blank at the end of the wheel scale")
        << VehicleColumn::WheelScale << QStringLiteral("0.5 ") << QStringLiteral("0.5");
    QTest::newRow("blank at the start of the wheel model")
        << VehicleColumn::WheelModel << QStringLiteral(" 25") << QStringLiteral("25");
}

void TestTableWindowEditing::cellRefusesWhatTheFieldRefuses()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QLineEdit *editor = editCell(Alpha, column);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    // Emptying the cell first makes kept the whole of the cell's text.
    QTest::keyClick(editor, Qt::Key_Backspace);
    typeText(editor, typed);
    QCOMPARE(editor->text(), kept);
    // What was refused never reached the line: the model reads what the
    // editor holds.
    QCOMPARE(cellOf(*m_table, Alpha, column).data().toString(), kept);
    // Pasted, it is refused whole.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    // With all the text selected, an accepted paste would replace kept, so an unchanged editor
    // shows the paste was refused.
    pasteText(editor, typed);
    QCOMPARE(editor->text(), kept);
}

void TestTableWindowEditing::cellHasNoLengthLimit()
{
    QLineEdit *editor = editCell(Alpha, VehicleColumn::WheelModel);
    QVERIFY(editor);
    // 40000 characters exceed QLineEdit's default maximum length of 32767, so a full-length result
    // shows that no limit applies.
    const QString longText(40000, u'7');
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    pasteText(editor, longText);
    QCOMPARE(editor->text().size(), longText.size());
    // The model holds the whole text too, not only the editor.
    QCOMPARE(cellOf(*m_table, Alpha, VehicleColumn::WheelModel).data().toString(), longText);
}

void TestTableWindowEditing::changedCellsAreTintedAndVehiclesBold()
{
    QAbstractItemModel *model = m_table->table()->model();
    const QModelIndex mass = cellOf(*m_table, Echo, Mass);
    // A cell counts as changed when its background brush has ValueMarks::ChangedTint.
    const auto tinted = [](const QModelIndex &cell) {
        return cell.data(Qt::BackgroundRole).value<QBrush>().color() == ValueMarks::ChangedTint;
    };
    QVERIFY(!tinted(mass));
    // The vehicle's row header is bold only while one of its cells differs from the files.
    QVERIFY(!model->headerData(mass.row(), Qt::Vertical, Qt::FontRole).value<QFont>().bold());
    QLineEdit *editor = editCell(Echo, Mass);
    QVERIFY(editor);
    typeText(editor, QStringLiteral("5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(tinted(mass));
    // The cell keeps its font, and with it its width.
    QVERIFY(!mass.data(Qt::FontRole).value<QFont>().bold());
    // The tooltip names the value the file holds.
    QCOMPARE(mass.data(Qt::ToolTipRole).toString(), QStringLiteral("In the file: 9"));
    // Only the edited cell is tinted, not ECHO's other cells.
    QVERIFY(!tinted(cellOf(*m_table, Echo, 1)));
    QVERIFY(model->headerData(mass.row(), Qt::Vertical, Qt::FontRole).value<QFont>().bold());
    // Another vehicle's row header stays plain.
    QVERIFY(!model->headerData(cellOf(*m_table, Alpha, Mass).row(), Qt::Vertical, Qt::FontRole)
                 .value<QFont>()
                 .bold());
    // Back to the files' value: no mark.
    QTest::keyClick(editor, Qt::Key_Backspace);
    typeText(editor, QStringLiteral("9"));
    // The marks follow the value, not whether it was edited, so returning to the file's value
    // clears both the tint and the bold header.
    QVERIFY(!tinted(mass));
    QVERIFY(!model->headerData(mass.row(), Qt::Vertical, Qt::FontRole).value<QFont>().bold());
}

void TestTableWindowEditing::selectingARowShowsTheVehicle()
{
    auto *list = child<QComboBox>(*m_window, QStringLiteral("cmbVehicles"));
    // Counts every change of the current vehicle, one per row moved to.
    QSignalSpy shown(m_window, &frmTarvik::currentRowChanged);
    // Sorted, so that the table's rows are not the list's.
    m_table->table()->sortByColumn(Mass, Qt::AscendingOrder);
    // CurrentRow must give the vehicle's row in the list, not its row in the sorted view.
    clickCell(*m_table, cellOf(*m_table, Charlie, 3));
    QCOMPARE(m_window->CurrentRow(), int(Charlie));
    QCOMPARE(list->currentText(), QStringLiteral("CHARLIE"));
    QCOMPARE(valueField(*m_window, Mass)->text(), QStringLiteral("10"));
    // Up moves to the row above in the sorted view, which is ALPHA in this order.
    QTest::keyClick(m_table->table(), Qt::Key_Up);
    QCOMPARE(m_window->CurrentRow(), int(Alpha));
    // The click and the Up key each changed the current vehicle once.
    QCOMPARE(shown.size(), 2);
}

void TestTableWindowEditing::choosingInTheEditorWindowSelectsTheRow()
{
    m_table->table()->sortByColumn(Mass, Qt::DescendingOrder);
    // The current cell's column is kept when another vehicle is chosen.
    clickCell(*m_table, cellOf(*m_table, Alpha, 4));
    QVERIFY(startWindow(*m_window));
    auto *list = child<QComboBox>(*m_window, QStringLiteral("cmbVehicles"));
    QVERIFY(pickEntry(list, Delta));
    const QModelIndex current = m_table->table()->currentIndex();
    // Choosing DELTA in the list moves the current cell to DELTA's row in column 4 of the sorted
    // view.
    QCOMPARE(current, cellOf(*m_table, Delta, 4));
    QVERIFY(m_table->table()->selectionModel()->isRowSelected(current.row()));
    // Exactly one row is selected, as many cells as the table has columns.
    QCOMPARE(m_table->table()->selectionModel()->selectedIndexes().size(), VehicleColumn::Count);
    // A row the filter hides is not selected, and nothing breaks.
    // Typed, so that the filter holds the table window's focus.
    auto *filter = child<QLineEdit>(*m_table, QStringLiteral("txtFilter"));
    filter->setFocus();
    // Filtering on "ECHO" hides BRAVO's row from the view.
    filter->setText(QStringLiteral("ECHO"));
    QVERIFY(pickEntry(list, Bravo));
    QCOMPARE(m_window->CurrentRow(), int(Bravo));
    // BRAVO has no cell in the view, yet the editor window still moves to him.
    QVERIFY(!cellOf(*m_table, Bravo, 0).isValid());
}

void TestTableWindowEditing::captionsMarkUnsavedWork_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("unsaved");

    QTest::newRow("nothing done") << QStringList() << false;
    // CHARLIE's line is spaced by hand: showing it tidies its blanks.
    QTest::newRow("a vehicle shown") << names({"show CHARLIE"}) << false;
    QTest::newRow("a value typed") << names({"type"}) << true;
    QTest::newRow("a cell typed into") << names({"type in a cell"}) << true;
    QTest::newRow("typed, then saved") << names({"type", "save"}) << false;
    // Typing the file's value back leaves nothing unsaved, though two edits were made.
    QTest::newRow("typed, then typed back") << names({"type", "type back"}) << false;
    QTest::newRow("typed, then undone") << names({"type", "undo"}) << false;
    QTest::newRow("typed, undone, redone") << names({"type", "undo", "redo"}) << true;
    QTest::newRow("two vehicles, one undone") << names({"type", "type in a cell", "undo"}) << true;
    // The revert action puts back both vehicles, so nothing is unsaved.
    QTest::newRow("two vehicles, all reverted")
        << names({"type", "type in a cell", "revert all"}) << false;
    // Undoing past the save makes the values differ from what was saved.
    QTest::newRow("saved, then undone") << names({"type", "save", "undo"}) << true;
    // A step made after undoing past the save leaves no way back to it.
    QTest::newRow("saved, undone, typed again as saved")
        << names({"type", "save", "undo", "type"}) << false;
    // Another vehicle typed into after the undo still differs from what was saved.
    QTest::newRow("saved, undone, another vehicle typed into")
        << names({"type", "save", "undo", "type in a cell"}) << true;
}

// Each window's caption is marked while any value differs from the files as
// last read or saved, however it came to differ and came back.
void TestTableWindowEditing::captionsMarkUnsavedWork()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, unsaved);
    auto *list = child<QComboBox>(*m_window, QStringLiteral("cmbVehicles"));
    QLineEdit *mass = valueField(*m_window, Mass);
    // Reads the title the window handle holds, which is the one the user sees.
    const auto shownTitle = [](const QWidget *window) { return window->windowHandle()->title(); };
    // TARVIK_VERSION must expand to a string literal to join the literal before it.
    QCOMPARE(shownTitle(m_window), QStringLiteral("Tarvik " TARVIK_VERSION));
    QCOMPARE(shownTitle(m_table), QStringLiteral("All Vehicles"));

    for (const QString &step : std::as_const(steps)) {
        if (step == QLatin1String("show CHARLIE")) {
            QVERIFY(pickEntry(list, Charlie));
        } else if (step == QLatin1String("type")) {
            replaceText(mass, QStringLiteral("1234.5"));
        } else if (step == QLatin1String("type back")) {
            replaceText(mass, QStringLiteral("10"));
        } else if (step == QLatin1String("type in a cell")) {
            // Types into ECHO, so this edit concerns a vehicle other than the one the mass field
            // shows.
            QLineEdit *editor = editCell(Echo, 1);
            QVERIFY(editor);
            typeText(editor, QStringLiteral("7"));
            QTest::keyClick(editor, Qt::Key_Return);
        } else if (step == QLatin1String("save")) {
            QTest::mouseClick(child<QWidget>(*m_window, QStringLiteral("cmdSave")), Qt::LeftButton);
            // Saving must show exactly one message before the next step.
            QCOMPARE(m_platform->messages.size(), 1);
        } else if (step == QLatin1String("undo") || step == QLatin1String("redo")) {
            // The key presses go to the table, so its window must be active before they are sent.
            QVERIFY(QTest::qWaitForWindowActive(m_table));
            QTest::keyClick(m_table->table(), step == QLatin1String("undo") ? Qt::Key_Z : Qt::Key_Y,
                            Qt::ControlModifier);
        } else if (step == QLatin1String("revert all")) {
            // The revert action is found by object name in the editor window and triggered
            // directly.
            m_window->findChild<QAction *>(QStringLiteral("actRevertAllVehicles"))->trigger();
        } else {
            // An unknown step name fails the row and gives the name as its message.
            QFAIL(qPrintable(step));
        }
    }

    // Both windows must agree, both in their modified state and in their titles.
    QCOMPARE(m_window->isWindowModified(), unsaved);
    QCOMPARE(m_table->isWindowModified(), unsaved);
    const QString mark = unsaved ? QStringLiteral("*") : QString();
    QCOMPARE(shownTitle(m_window), QStringLiteral("Tarvik " TARVIK_VERSION) + mark);
    QCOMPARE(shownTitle(m_table), QStringLiteral("All Vehicles") + mark);
}

// QTEST_MAIN creates the QApplication that the windows and the clipboard need.
QTEST_MAIN(TestTableWindowEditing)
#include "TestTableWindowEditing.moc"
