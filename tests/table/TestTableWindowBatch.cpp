// Many cells at once in the All Vehicles window: setting, scaling and
// reverting the selected cells, copying them and pasting text, each as one
// undo step that puts back the lines' exact bytes, and each refused whole,
// with a message naming the cell, when one cell would refuse its text; and
// the first cell an undo or redo changes scrolled into sight.
#include "TableKit.h"

#include <QApplication>
#include <QClipboard>

using namespace TableKit;
using namespace WindowKit;

class TestTableWindowBatch : public TableWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void operationsAreOneUndoStep_data();
    void operationsAreOneUndoStep();
    void refusedValueChangesNothing_data();
    void refusedValueChangesNothing();
    void scaleLeavesChoicesAndTextAlone();
    void cancelledQuestionChangesNothing();
    void copyGivesTabSeparatedRowsInTableOrder();
    void pasteFillsFromTheCurrentCell();
    void pasteOfOneValueFillsTheSelection();
    void refusedPasteNamesTheCellAndChangesNothing_data();
    void refusedPasteNamesTheCellAndChangesNothing();
    void undoAndRedoScrollToTheFirstCellTheyChange_data();
    void undoAndRedoScrollToTheFirstCellTheyChange();

private:
    // Selects the cells with Ctrl+clicks, the first a plain click.
    void select(const QList<QPair<int, int>> &cells)
    {
        bool first = true;
        for (const auto &cell : cells) {
            clickCell(*m_table, cellOf(*m_table, cell.first, cell.second),
                      first ? Qt::NoModifier : Qt::ControlModifier);
            first = false;
        }
    }
    bool inSight(const QModelIndex &cell) const
    {
        const QTableView *view = m_table->table();
        return view->viewport()->rect().contains(view->visualRect(cell));
    }
    QList<QByteArray> lines() const { return m_window->Data().HandlingLines(); }
    QList<QByteArray> ideLines() const { return m_window->Data().IDELines(); }
};

void TestTableWindowBatch::initTestCase()
{
    isolate();
}

void TestTableWindowBatch::init()
{
    openWindows();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QTest::qWaitForWindowActive(m_table));
}

void TestTableWindowBatch::cleanup()
{
    closeWindows();
}

using Cell = QPair<int, int>;
using Cells = QList<Cell>;
using Changed = QList<QPair<QByteArray, Changes>>;

void TestTableWindowBatch::operationsAreOneUndoStep_data()
{
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("answer");
    // The plain lines that the operation gives, by identifier.
    QTest::addColumn<Changed>("changed");
    QTest::addColumn<QString>("step");

    QTest::newRow("set to") << Cells{{Alpha, Mass}, {Bravo, 1}, {Echo, Mass}}
                            << QKeySequence(Qt::CTRL | Qt::Key_E) << QStringLiteral("7.5")
                            << Changed{{"ALPHA", {{0, "7.5"}, {1, "2.25"}}},
                                       {"BRAVO", {{0, "2.5"}, {1, "7.5"}}},
                                       {"ECHO", {{0, "7.5"}}}}
                            << QStringLiteral("Set 3 cells to 7.5");
    // Each keeps its own decimals: 10 -> 11, 2.25 -> 2.48 (2.475 rounded),
    // 2.5 -> 2.8 (2.75), -1 -> -1.
    QTest::newRow("scale by") << Cells{{Alpha, Mass}, {Alpha, 1}, {Bravo, Mass}, {Delta, Mass}}
                              << QKeySequence(Qt::CTRL | Qt::Key_M) << QStringLiteral("1.1")
                              << Changed{{"ALPHA", {{0, "11"}, {1, "2.48"}}},
                                         {"BRAVO", {{0, "2.8"}}},
                                         {"DELTA", {{0, "-1"}}}}
                              << QStringLiteral("Scale 4 cells by 1.1");
    // CHARLIE's line is spaced with tabs and runs of blanks, and his wheel
    // scale follows a tab.
    QTest::newRow("scale by, a line spaced by hand")
        << Cells{{Charlie, Mass}, {Echo, Mass}} << QKeySequence(Qt::CTRL | Qt::Key_M)
        << QStringLiteral("3") << Changed{{"CHARLIE", {{0, "30"}}}, {"ECHO", {{0, "27"}}}}
        << QStringLiteral("Scale 2 cells by 3");
    QTest::newRow("scale by, comma as decimal point")
        << Cells{{Echo, Mass}} << QKeySequence(Qt::CTRL | Qt::Key_M) << QStringLiteral("0,5")
        << Changed{{"ECHO", {{0, "5"}}}} << QStringLiteral("Scale 1 cell by 0,5");
}

void TestTableWindowBatch::operationsAreOneUndoStep()
{
    QFETCH(Cells, cells);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, answer);
    QFETCH(Changed, changed);
    QFETCH(QString, step);
    QUndoStack *stack = m_window->History().stack();
    const int steps = stack->count();
    // Selecting shows each vehicle in the editor window, which puts its
    // lines in plain form, as choosing it there does.
    select(cells);
    const QList<QByteArray> before = lines();
    const QList<QByteArray> ideBefore = ideLines();
    m_platform->textAnswers << answer;
    QTest::keySequence(m_table->table(), keys);
    QCOMPARE(m_platform->messageTexts(), QStringList());
    QCOMPARE(m_platform->textQuestions.size(), 1);
    for (const auto &line : changed)
        QCOMPARE(lineOf(*m_window, line.first), handlingLine(line.first, line.second));
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(stack->undoText(), step);

    // One undo takes it all back, to the byte (CHARLIE's tabs included).
    stack->undo();
    QCOMPARE(lines(), before);
    QCOMPARE(ideLines(), ideBefore);
    stack->redo();
    for (const auto &line : changed)
        QCOMPARE(lineOf(*m_window, line.first), handlingLine(line.first, line.second));

    // Revert puts the cells back to the files' values, as one more step.
    select(cells);
    QTest::keyClick(m_table->table(), Qt::Key_R, Qt::ControlModifier);
    for (const auto &cell : cells) {
        const QModelIndex index = m_window->Vehicles().index(cell.first, cell.second);
        QCOMPARE(index.data().toString(), index.data(VehicleTableModel::SavedValueRole).toString());
    }
    QCOMPARE(stack->count(), steps + 2);
    stack->undo();
    for (const auto &line : changed)
        QCOMPARE(lineOf(*m_window, line.first), handlingLine(line.first, line.second));
}

void TestTableWindowBatch::refusedValueChangesNothing_data()
{
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("named");
    QTest::newRow("blank in a value") << Cells{{Alpha, Mass}, {Bravo, Mass}}
                                      << QStringLiteral("1 2") << QStringLiteral("ALPHA, Mass");
    QTest::newRow("comma in a wheel field, second column")
        << Cells{{Alpha, VehicleColumn::WheelModel}, {Alpha, VehicleColumn::WheelScale}}
        << QStringLiteral("2,5") << QStringLiteral("ALPHA, Rim Type");
}

void TestTableWindowBatch::refusedValueChangesNothing()
{
    QFETCH(Cells, cells);
    QFETCH(QString, answer);
    QFETCH(QString, named);
    // Selecting shows a vehicle in the main window, which may tidy its blanks.
    select(cells);
    const QList<QByteArray> before = lines();
    const QList<QByteArray> ideBefore = ideLines();
    const int steps = m_window->History().stack()->count();
    m_platform->textAnswers << answer;
    QTest::keyClick(m_table->table(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(m_platform->messageTexts().size(), 1);
    QVERIFY2(m_platform->messageTexts().front().contains(named),
             qPrintable(m_platform->messageTexts().front()));
    QVERIFY(m_platform->messageTexts().front().startsWith(QStringLiteral("Nothing was changed")));
    QCOMPARE(lines(), before);
    QCOMPARE(ideLines(), ideBefore);
    QCOMPARE(m_window->History().stack()->count(), steps);
}

void TestTableWindowBatch::scaleLeavesChoicesAndTextAlone()
{
    // Drive type "R" is text, the flags and the wheel model id are numbers
    // that name things; the wheel scale of a vehicle without a definition
    // line has no place at all.
    select({{Alpha, VehicleColumn::DriveType},
            {Alpha, VehicleColumn::Flags},
            {Alpha, VehicleColumn::WheelModel},
            {Delta, VehicleColumn::WheelScale},
            {Alpha, VehicleColumn::WheelScale}});
    m_platform->textAnswers << QStringLiteral("2");
    QTest::keyClick(m_table->table(), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(m_platform->textQuestions,
             QStringList{QStringLiteral("Multiply 1 number by (1.1 is 10% more):")});
    QCOMPARE(m_window->Vehicles().index(Alpha, VehicleColumn::WheelScale).data().toString(),
             QStringLiteral("1.4"));
    QCOMPARE(m_window->Vehicles().index(Alpha, VehicleColumn::WheelModel).data().toString(),
             QStringLiteral("250"));
    QCOMPARE(lineOf(*m_window, "ALPHA"), handlingLine("ALPHA", {{0, "10"}, {1, "2.25"}}));

    // Nothing to scale: said so, and nothing asked.
    select({{Alpha, VehicleColumn::DriveType}});
    QTest::keyClick(m_table->table(), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(m_platform->textQuestions.size(), 1);
    QCOMPARE(m_platform->messageTexts(),
             QStringList{QStringLiteral("None of the selected cells holds a number to scale.")});
}

void TestTableWindowBatch::cancelledQuestionChangesNothing()
{
    const QList<QByteArray> before = lines();
    select({{Alpha, Mass}});
    for (const Qt::Key key : {Qt::Key_E, Qt::Key_M}) {
        QTest::keyClick(m_table->table(), key, Qt::ControlModifier);
        QCOMPARE(lines(), before);
    }
    // A factor that is no number is said so.
    m_platform->textAnswers << QStringLiteral("ten");
    QTest::keyClick(m_table->table(), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(m_platform->messageTexts(), QStringList{QStringLiteral("\"ten\" is not a number.")});
    QCOMPARE(lines(), before);
    QCOMPARE(m_window->History().stack()->count(), 0);
}

void TestTableWindowBatch::copyGivesTabSeparatedRowsInTableOrder()
{
    m_table->table()->sortByColumn(Mass, Qt::DescendingOrder);
    // ALPHA's mass and width and ECHO's mass, sorted: ALPHA (10), CHARLIE
    // (10), ECHO (9). The cells between them that are not selected are
    // copied empty, so that the text keeps the table's shape.
    select({{Alpha, Mass}, {Alpha, 1}, {Echo, Mass}});
    QTest::keyClick(m_table->table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("10\t2.25\n\t\n9\t\n"));
}

void TestTableWindowBatch::pasteFillsFromTheCurrentCell()
{
    m_table->table()->sortByColumn(Mass, Qt::AscendingOrder);
    // Sorted: DELTA, BRAVO, ECHO, ALPHA, CHARLIE. From BRAVO's width on,
    // two rows of two cells, from a spreadsheet's CR LF text.
    select({{Bravo, 1}});
    QGuiApplication::clipboard()->setText(QStringLiteral("3.1\t4.1\r\n3.2\t4.2\r\n"));
    QTest::keyClick(m_table->table(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_platform->messageTexts(), QStringList());
    QCOMPARE(lineOf(*m_window, "BRAVO"),
             handlingLine("BRAVO", {{0, "2.5"}, {1, "3.1"}, {2, "4.1"}}));
    QCOMPARE(lineOf(*m_window, "ECHO"), handlingLine("ECHO", {{0, "9"}, {1, "3.2"}, {2, "4.2"}}));
    QCOMPARE(m_window->History().stack()->count(), 1);
    QCOMPARE(m_window->History().stack()->undoText(), QStringLiteral("Paste 4 cells"));
}

void TestTableWindowBatch::pasteOfOneValueFillsTheSelection()
{
    select({{Alpha, 2}, {Bravo, 2}, {Echo, 2}});
    QGuiApplication::clipboard()->setText(QStringLiteral("6.0\n"));
    QTest::keyClick(m_table->table(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_window->Vehicles().index(Alpha, 2).data().toString(), QStringLiteral("6.0"));
    QCOMPARE(m_window->Vehicles().index(Bravo, 2).data().toString(), QStringLiteral("6.0"));
    QCOMPARE(m_window->Vehicles().index(Echo, 2).data().toString(), QStringLiteral("6.0"));
    QCOMPARE(m_window->Vehicles().index(Charlie, 2).data().toString(), QStringLiteral("4.5"));
    QCOMPARE(m_window->History().stack()->count(), 1);
}

void TestTableWindowBatch::refusedPasteNamesTheCellAndChangesNothing_data()
{
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    // From ALPHA (list order): the second row is BRAVO.
    QTest::newRow("blank in a value, second row")
        << 1 << QStringLiteral("1\t2\n3 3\t4\n")
        << QStringLiteral("\"3 3\" cannot stand in BRAVO, Width (x)");
    QTest::newRow("a character the files cannot hold, second row")
        << 1 << QStringLiteral("1\t2\n3\t\u2713\n")
        << QStringLiteral("\"\u2713\" cannot stand in BRAVO");
    QTest::newRow("the first refused cell is named, whatever refuses it")
        << 1 << QStringLiteral("1 1\t\u2713") << QStringLiteral("\"1 1\" cannot stand in ALPHA");
    QTest::newRow("comma in the wheel scale")
        << int(VehicleColumn::WheelModel) << QStringLiteral("250\t0,5")
        << QStringLiteral("ALPHA, Wheel Size");
    QTest::newRow("past the last column")
        << int(VehicleColumn::WheelScale) << QStringLiteral("0.5\t0.6")
        << QStringLiteral("1 row of 2 cells reaches past the table from ALPHA, Wheel Size");
    QTest::newRow("past the last row")
        << 1 << QStringLiteral("1\n2\n3\n4\n5\n6\n")
        << QStringLiteral("6 rows of 1 cell reach past the table from ALPHA, Width (x)");
    QTest::newRow("onto a vehicle with no definition line")
        << int(VehicleColumn::WheelScale) << QStringLiteral("1\n1\n1\n1\n")
        << QStringLiteral("DELTA, Wheel Size");
}

void TestTableWindowBatch::refusedPasteNamesTheCellAndChangesNothing()
{
    QFETCH(int, startColumn);
    QFETCH(QString, text);
    QFETCH(QString, named);
    const QList<QByteArray> before = lines();
    const QList<QByteArray> ideBefore = ideLines();
    select({{Alpha, startColumn}});
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(m_table->table(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_platform->messageTexts().size(), 1);
    QVERIFY2(m_platform->messageTexts().front().contains(named),
             qPrintable(m_platform->messageTexts().front()));
    QCOMPARE(lines(), before);
    QCOMPARE(ideLines(), ideBefore);
    QCOMPARE(m_window->History().stack()->count(), 0);
}

void TestTableWindowBatch::undoAndRedoScrollToTheFirstCellTheyChange_data()
{
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<Cell>("first"); // in the table's order

    // Sorted by mass: DELTA, BRAVO, ECHO, ALPHA, CHARLIE. A batch of several
    // vehicles begins with the first of them in the file, CHARLIE here,
    // which the editor window shows.
    QTest::newRow("one cell") << Cells{{Charlie, VehicleColumn::WheelScale}}
                              << Cell(Charlie, VehicleColumn::WheelScale);
    QTest::newRow("two vehicles") << Cells{{Charlie, VehicleColumn::WheelScale},
                                           {Bravo, VehicleColumn::WheelScale}}
                                  << Cell(Bravo, VehicleColumn::WheelScale);
    QTest::newRow("two columns") << Cells{{Echo, VehicleColumn::WheelScale},
                                          {Echo, VehicleColumn::RearLights}}
                                 << Cell(Echo, VehicleColumn::RearLights);
}

void TestTableWindowBatch::undoAndRedoScrollToTheFirstCellTheyChange()
{
    QFETCH(Cells, cells);
    QFETCH(Cell, first);
    QTableView *view = m_table->table();
    view->sortByColumn(Mass, Qt::AscendingOrder);
    // Small enough that no cell is in sight from every other.
    m_table->resize(320, 160);
    select(cells);
    m_platform->textAnswers << QStringLiteral("2");
    QTest::keyClick(view, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(m_platform->messageTexts(), QStringList());
    const QModelIndex cell = cellOf(*m_table, first.first, first.second);

    for (const QKeyCombination keys : {QKeyCombination(Qt::ControlModifier, Qt::Key_Z),
                                       QKeyCombination(Qt::ControlModifier, Qt::Key_Y)}) {
        view->scrollTo(view->model()->index(0, 0));
        QTRY_VERIFY(!inSight(cell));
        QTest::keyClick(view, keys.key(), keys.keyboardModifiers());
        QCOMPARE(cell.data().toString(),
                 keys.key() == Qt::Key_Z ? cell.data(VehicleTableModel::SavedValueRole).toString()
                                         : QStringLiteral("2"));
        QVERIFY(inSight(cell));
    }
}

QTEST_MAIN(TestTableWindowBatch)
#include "TestTableWindowBatch.moc"
