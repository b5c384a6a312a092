// Handling lines through the clipboard, as a user moves them: copied from the
// vehicle list's context menu and with Ctrl+Shift+C in the All Vehicles
// window exactly as a save writes them; pasted from either (Ctrl+Shift+V),
// read as the game reads its file, previewed value by value and applied as
// one undo step; refused whole, naming the line, when a line cannot be
// taken; and one vehicle's line given to another, which keeps its name.
#include "CompareKit.h"
#include "PastePlanModel.h"
#include "ProgramSettings.h"
#include "TableKit.h"

#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>

using namespace CompareKit;
using namespace WindowKit;

class TestLineTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copyFromTheListIsWhatASaveWrites_data();
    void copyFromTheListIsWhatASaveWrites();
    void copyOfManyInTheTableOrder();
    void pasteWithTabsAndCommentsIsOneStep();
    void previewListsLinesThatChangeNoVehicle();
    void refusalNamesTheLineAndChangesNothing_data();
    void refusalNamesTheLineAndChangesNothing();
    void oneVehiclesLineOntoAnother_data();
    void oneVehiclesLineOntoAnother();

private:
    // The main window's vehicle list, through whose context menu entries the list-side copy and
    // paste run.
    QComboBox *list() const { return child<QComboBox>(*m_window, QStringLiteral("cmbVehicles")); }
    QByteArray lineOf(const QByteArray &id) const { return TableKit::lineOf(*m_window, id); }
    QUndoStack *stack() const { return m_window->History().stack(); }
    // The handling file as on disk, split into lines.
    QList<QByteArray> diskLines() const
    {
        return TempGame::read(m_game->handlingPath()).split('\n');
    }
    // The All Vehicles window with the focus on a cell of the row, and more
    // rows Ctrl+clicked.
    VehicleTableWindow *tableOn(int row, const QList<int> &more = {});
    void pressInTable(VehicleTableWindow *table, Qt::Key key);

    // The settings live in this temporary folder for the whole run. The other members are set up
    // by openStandardWindow in init() and released by closeStandardWindow in cleanup().
    QTemporaryDir m_settings;
    TempGame *m_game = nullptr;
    Session *m_session = nullptr;
    FakePlatform *m_platform = nullptr;
    frmTarvik *m_window = nullptr;
};

void TestLineTransfer::initTestCase()
{
    // Settings are redirected once, before any window reads them.
    QVERIFY(m_settings.isValid());
    TableKit::isolateSettings(m_settings);
}

void TestLineTransfer::init()
{
    // Clearing the settings and the clipboard keeps one test's choices or copied text from
    // reaching the next.
    ProgramSettings::open().clear();
    QGuiApplication::clipboard()->clear();
    QVERIFY(openStandardWindow(m_game, m_session, m_platform, m_window));
}

void TestLineTransfer::cleanup()
{
    // A preview dialog left open by a failed check is rejected before the window closes, so the
    // next test does not find it.
    if (PastePreview *dialog = preview())
        dialog->reject();
    closeStandardWindow(m_game, m_session, m_platform, m_window);
}

VehicleTableWindow *TestLineTransfer::tableOn(int row, const QList<int> &more)
{
    VehicleTableWindow *table = TableKit::openTable(*m_window);
    if (!table || !QTest::qWaitForWindowActive(table))
        return nullptr;
    TableKit::clickCell(*table, TableKit::cellOf(*table, row, 0));
    for (const int other : more)
        TableKit::clickCell(*table, TableKit::cellOf(*table, other, 3), Qt::ControlModifier);
    return table;
}

void TestLineTransfer::pressInTable(VehicleTableWindow *table, Qt::Key key)
{
    // The key goes to the table view itself, where the Ctrl+Shift shortcuts of the All Vehicles
    // window take effect.
    QTest::keyClick(table->table(), key, Qt::ControlModifier | Qt::ShiftModifier);
}

void TestLineTransfer::copyFromTheListIsWhatASaveWrites_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("id");
    QTest::newRow("a plain line") << int(Bus) << QByteArray("BUS");
    // Shown, its tabs and runs of blanks are tidied, as a save writes them.
    QTest::newRow("a line spaced by hand") << int(Sedan) << QByteArray("SEDAN1");
}

// The line is copied, then saved with Ctrl+S, and the copy is compared with the same vehicle's
// line as written to disk. Exactly one message is expected from the save.
void TestLineTransfer::copyFromTheListIsWhatASaveWrites()
{
    QFETCH(int, row);
    QFETCH(QByteArray, id);
    QVERIFY(pickEntry(list(), row));
    QVERIFY(chooseListEntry(*m_window, "actCopyHandlingLines"));
    const QString copied = QGuiApplication::clipboard()->text();
    QTest::keyClick(m_window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_platform->messages.size(), 1);
    QByteArray saved;
    // The saved line is found by its identifier followed by a blank, and the '\r' left by
    // diskLines() is cut off.
    for (const QByteArray &line : diskLines()) {
        if (line.startsWith(id + ' '))
            saved = line.chopped(line.endsWith('\r') ? 1 : 0);
    }
    QCOMPARE(copied, QString::fromLatin1(saved));
    QVERIFY(!copied.contains(u'\t'));
}

void TestLineTransfer::copyOfManyInTheTableOrder()
{
    // Selected BUS first, then SEDAN1 and ABC1: copied in the table's order.
    VehicleTableWindow *table = tableOn(Bus, {Sedan, AbcOne});
    QVERIFY(table);
    pressInTable(table, Qt::Key_C);
    const QByteArrayList expected{lineOf("ABC1"), lineOf("BUS"), lineOf("SEDAN1")};
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(expected.join('\n')));
    // The table's context menu has the same entry with its key.
    QAction *copy = nullptr;
    for (QAction *action : table->table()->actions()) {
        if (action->objectName() == QLatin1String("actCopyHandlingLines"))
            copy = action;
    }
    QVERIFY(copy);
    QCOMPARE(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
}

void TestLineTransfer::pasteWithTabsAndCommentsIsOneStep()
{
    const QList<QByteArray> before = m_window->Data().HandlingLines();
    const QList<QByteArray> ideBefore = m_window->Data().IDELines();
    const int steps = stack()->count();
    // The pasted lines mostly repeat the vehicles' current values. In the preview only Mass
    // differs: BUS already has D and -0.1 in columns 15 and 25, and ABC2 already has 3 in column
    // 30.
    QList<QByteArray> bus = defaultValues();
    bus[0] = "8100.0";
    bus[15] = "D";
    bus[25] = "-0.1";
    QList<QByteArray> abcTwo = defaultValues();
    abcTwo[0] = "1250.0";
    abcTwo[30] = "3";
    QGuiApplication::clipboard()->setText(QString::fromLatin1(
        "; from a mod's read-me\r\n\r\nBUS\t" + bus.join("\t") + "\r\n   ; and the other\r\n  " +
        "ABC2  " + abcTwo.join(" \t ") + " \r\n"));
    QVERIFY(chooseListEntry(*m_window, "actPasteHandlingLines"));
    PastePreview *dialog = preview();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The choice of a target vehicle is offered only when exactly one line is pasted, so it is
    // absent here.
    QVERIFY(!dialog->findChild<QRadioButton *>(QStringLiteral("optChosenVehicle")));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblSummary"))->text(),
             QStringLiteral("2 values of 2 vehicles would change:"));
    const auto *table = dialog->findChild<QTableView *>(QStringLiteral("tblChanges"));
    // Each preview row reads line number, vehicle, column name, value before and value after.
    QCOMPARE(rowTexts(*table->model()),
             (QStringList{QStringLiteral("3 | BUS | Mass | 8000.0 | 8100.0"),
                          QStringLiteral("5 | ABC2 | Mass | 1200.0 | 1250.0")}));
    QVERIFY(!dialog->findChild<QListWidget *>(QStringLiteral("lstIgnored"))->isVisible());
    // Nothing changes before OK.
    QCOMPARE(m_window->Data().HandlingLines(), before);

    QTest::mouseClick(previewButton(*dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!preview());
    QCOMPARE(lineOf("BUS"), handlingLine("BUS", {{0, "8100.0"}, {15, "D"}, {25, "-0.1"}}));
    QCOMPARE(lineOf("ABC2"), handlingLine("ABC2", {{0, "1250.0"}, {30, "3"}}));
    // Both vehicles change in one undo step. Undoing it restores the handling lines and leaves the
    // definition lines as they were.
    QCOMPARE(stack()->count(), steps + 1);
    QCOMPARE(stack()->undoText(), QStringLiteral("Paste 2 handling lines"));
    stack()->undo();
    QCOMPARE(m_window->Data().HandlingLines(), before);
    QCOMPARE(m_window->Data().IDELines(), ideBefore);
}

void TestLineTransfer::previewListsLinesThatChangeNoVehicle()
{
    const QList<QByteArray> before = m_window->Data().HandlingLines();
    const int steps = stack()->count();
    QGuiApplication::clipboard()->setText(
        QString::fromLatin1(handlingLine("VAN", {}) + "\n" + handlingLine("bus", {{0, "1.0"}}) +
                            "\n" + handlingLine("BUS", {{0, "2.0"}}) + "\n" +
                            handlingLine("BUSTER", {{0, "9000.0"}, {14, "4"}})));
    QVERIFY(chooseListEntry(*m_window, "actPasteHandlingLines"));
    PastePreview *dialog = preview();
    QVERIFY(dialog);
    const auto *ignored = dialog->findChild<QListWidget *>(QStringLiteral("lstIgnored"));
    QVERIFY(ignored->isVisible());
    QStringList items;
    for (int item = 0; item < ignored->count(); ++item)
        items << ignored->item(item)->text();
    QCOMPARE(items,
             (QStringList{
                 QStringLiteral("Line 1, VAN: No vehicle of this folder has that name."),
                 QStringLiteral("Line 3, BUS: Line 2 already gives this vehicle its values.")}));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblIgnored"))->text(),
             QStringLiteral("2 lines change no vehicle:"));
    // BUS gets line 2's values (its engine type D and upper limit go too);
    // BUSTER's own values change nothing.
    const auto *table = dialog->findChild<QTableView *>(QStringLiteral("tblChanges"));
    QCOMPARE(rowTexts(*table->model()),
             (QStringList{QStringLiteral("2 | BUS | Mass | 8000.0 | 1.0"),
                          QStringLiteral("2 | BUS | Engine Type | D | P"),
                          QStringLiteral("2 | BUS | Suspension Upper Limit | -0.1 | 0.25")}));
    // Cancel leaves the lines and the undo stack as they were.
    QTest::mouseClick(previewButton(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    QTRY_VERIFY(!preview());
    QCOMPARE(m_window->Data().HandlingLines(), before);
    QCOMPARE(stack()->count(), steps);
}

void TestLineTransfer::refusalNamesTheLineAndChangesNothing_data()
{
    QTest::addColumn<bool>("fromTable");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    const QString good = QString::fromLatin1(handlingLine("BUS", {{0, "1.0"}}));
    QList<QByteArray> short31 = defaultValues();
    short31.removeLast();
    const QString shortLine = QStringLiteral("ABC2 ") + QString::fromLatin1(short31.join(' '));
    QTest::newRow("31 values, from the list")
        << false << good + QStringLiteral("\n; note\n") + shortLine
        << QStringLiteral("Nothing was pasted: line 3 cannot be taken.\n\n%1...\n\nIt holds 31 "
                          "values after the name; a handling line holds 32.")
               .arg(shortLine.left(60));
    QTest::newRow("a value the files cannot hold, from the table")
        << true << QStringLiteral("BUS 1500\u2192") + good.mid(7)
        << QStringLiteral("Nothing was pasted: line 1 cannot be taken.\n\n%1...\n\nIts Mass "
                          "(\"1500\u2192\") cannot be taken: It holds a character that the game "
                          "files cannot hold.")
               .arg((QStringLiteral("BUS 1500\u2192") + good.mid(7)).left(60));
    // With no handling line at all, the refusal is a different message that names no line.
    QTest::newRow("only comments, from the table")
        << true << QStringLiteral("; nothing here\r\n\r\n")
        << QStringLiteral("The clipboard holds no handling line: a vehicle's name followed by "
                          "its 32 values.");
}

void TestLineTransfer::refusalNamesTheLineAndChangesNothing()
{
    QFETCH(bool, fromTable);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const QList<QByteArray> before = m_window->Data().HandlingLines();
    const int steps = stack()->count();
    QGuiApplication::clipboard()->setText(text);
    if (fromTable) {
        VehicleTableWindow *table = tableOn(Bus);
        QVERIFY(table);
        pressInTable(table, Qt::Key_V);
    } else {
        QVERIFY(chooseListEntry(*m_window, "actPasteHandlingLines"));
    }
    // A refusal shows one message and opens no preview. Nothing is pasted and no undo step is
    // added, whether the paste came from the list or the table.
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->messages.front().text, message);
    QVERIFY(!preview());
    QCOMPARE(m_window->Data().HandlingLines(), before);
    QCOMPARE(stack()->count(), steps);
}

void TestLineTransfer::oneVehiclesLineOntoAnother_data()
{
    QTest::addColumn<bool>("fromTable");
    QTest::newRow("the list's menu") << false;
    QTest::newRow("the All Vehicles window's keys") << true;
}

void TestLineTransfer::oneVehiclesLineOntoAnother()
{
    QFETCH(bool, fromTable);
    // Copy BUS's line, then choose SEDAN1 and paste it there.
    QVERIFY(pickEntry(list(), Bus));
    QVERIFY(chooseListEntry(*m_window, "actCopyHandlingLines"));
    QVERIFY(pickEntry(list(), Sedan));
    const QByteArray busLine = lineOf("BUS");
    const QByteArray sedanLine = lineOf("SEDAN1");
    const int steps = stack()->count();
    if (fromTable) {
        VehicleTableWindow *table = tableOn(Sedan);
        QVERIFY(table);
        pressInTable(table, Qt::Key_V);
    } else {
        QVERIFY(chooseListEntry(*m_window, "actPasteHandlingLines"));
    }
    PastePreview *dialog = preview();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *named = dialog->findChild<QRadioButton *>(QStringLiteral("optNamedVehicle"));
    auto *chosen = dialog->findChild<QRadioButton *>(QStringLiteral("optChosenVehicle"));
    QVERIFY(named && chosen);
    // The label names the chosen vehicle and says it keeps its own name.
    QCOMPARE(chosen->text(), QStringLiteral("SEDAN1, the vehicle chosen, which keeps its name"));
    // On its own vehicle the line changes nothing; OK waits for a change.
    QVERIFY(named->isChecked());
    // The line's own vehicle is checked by default. BUS's line on BUS changes nothing, so OK stays
    // disabled.
    QVERIFY(!previewButton(*dialog, QDialogButtonBox::Ok)->isEnabled());
    // On the button itself: the text ends before the dialog's edge.
    QTest::mouseClick(chosen, Qt::LeftButton, Qt::NoModifier, QPoint(8, chosen->height() / 2));
    QVERIFY(chosen->isChecked());
    const auto *table = dialog->findChild<QTableView *>(QStringLiteral("tblChanges"));
    QCOMPARE(rowTexts(*table->model()),
             (QStringList{QStringLiteral("1 | SEDAN1 | Mass | 1600.0 | 8000.0"),
                          QStringLiteral("1 | SEDAN1 | Engine Type | P | D"),
                          QStringLiteral("1 | SEDAN1 | Suspension Upper Limit | 0.25 | -0.1")}));
    QTest::mouseClick(previewButton(*dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(!preview());

    // SEDAN1 keeps its name and has BUS's values; BUS is as it was.
    QCOMPARE(lineOf("SEDAN1"), "SEDAN1" + busLine.mid(3));
    QCOMPARE(lineOf("BUS"), busLine);
    QCOMPARE(stack()->count(), steps + 1);
    QCOMPARE(stack()->undoText(), QStringLiteral("Give SEDAN1 the values of BUS"));
    // Without a window manager nothing is active once the dialog closes.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // Saving writes the new line to disk with its '\r'. Undoing afterwards restores SEDAN1's old
    // line in the editor.
    QTest::keyClick(m_window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_platform->messages.size(), 1);
    QVERIFY(diskLines().contains("SEDAN1" + busLine.mid(3) + '\r'));
    stack()->undo();
    QCOMPARE(lineOf("SEDAN1"), sedanLine);
}

QTEST_MAIN(TestLineTransfer)
#include "TestLineTransfer.moc"
