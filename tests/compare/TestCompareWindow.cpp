// The compare window as a user works with it: opened from the vehicle list's
// context menu on another folder or on the kept originals, the vehicles that
// differ with each differing cell marked, only the differing columns on
// request, the vehicles found in one folder only; taking the other's values
// for cells, vehicles or everything, each one undo step that gives back the
// exact bytes; following every edit and undo; Ctrl+S; a folder that cannot
// be read; and the other folder's files never written.
#include "CompareKit.h"
#include "ProgramSettings.h"
#include "TableKit.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QUndoStack>

using namespace CompareKit;
using namespace WindowKit;

namespace {

using Lines = QList<QByteArray>;

constexpr int Mass = 0;
constexpr int Engine = VehicleColumn::EngineType;
constexpr int Scale = VehicleColumn::WheelScale;

} // namespace

class TestCompareWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsTheVehiclesThatDiffer();
    void opensFromTheAllVehiclesWindow();
    void showsOnlyTheColumnsThatDiffer();
    void takesAsOneUndoStep_data();
    void takesAsOneUndoStep();
    void followsEditsAndUndo();
    void ctrlSSavesAndTheOtherFolderIsOnlyRead();
    void foldersThatCannotBeRead_data();
    void foldersThatCannotBeRead();
    void comparesWithTheKeptOriginals();

private:
    CompareWindow *openOn(const QString &dir);
    QStringList shownNames() const { return CompareKit::shownNames(*m_compare); }
    Cells markedCells() const { return CompareKit::markedCells(*m_compare); }
    void select(const Cells &cells) const { selectCells(*m_compare, cells); }
    Lines lines() const { return m_window->Data().HandlingLines(); }
    Lines ideLines() const { return m_window->Data().IDELines(); }
    QUndoStack *stack() const { return m_window->History().stack(); }

    QTemporaryDir m_settings;
    TempGame *m_game = nullptr;
    TempGame *m_other = nullptr;
    Session *m_session = nullptr;
    FakePlatform *m_platform = nullptr;
    frmTarvik *m_window = nullptr;
    CompareWindow *m_compare = nullptr;
};

void TestCompareWindow::initTestCase()
{
    QVERIFY(m_settings.isValid());
    TableKit::isolateSettings(m_settings);
}

void TestCompareWindow::init()
{
    ProgramSettings::open().clear();
    m_other = new TempGame;
    QVERIFY(writeOther(*m_other));
    QVERIFY(openStandardWindow(m_game, m_session, m_platform, m_window));
}

void TestCompareWindow::cleanup()
{
    m_compare = nullptr;
    closeStandardWindow(m_game, m_session, m_platform, m_window);
    delete m_other;
    m_other = nullptr;
}

CompareWindow *TestCompareWindow::openOn(const QString &dir)
{
    m_platform->directoryAnswers = QStringList{dir};
    if (!chooseListEntry(*m_window, "actCompareWithFolder"))
        return nullptr;
    const QList<CompareWindow *> windows = compareWindows();
    if (windows.size() != 1 || !QTest::qWaitForWindowExposed(windows.front()))
        return nullptr;
    m_compare = windows.front();
    return m_compare;
}

void TestCompareWindow::showsTheVehiclesThatDiffer()
{
    QVERIFY(openOn(m_other->dir()));
    QCOMPARE(m_platform->directoryTitles.size(), 1);
    QVERIFY(m_compare->windowTitle().contains(m_other->dir()));
    QCOMPARE(shownNames(),
             (QStringList{QStringLiteral("ABC"), QStringLiteral("BUS"), QStringLiteral("SEDAN")}));
    QCOMPARE(markedCells(), (Cells{{AbcOne, Mass}, {Bus, Mass}, {Bus, Engine}, {Sedan, Scale}}));
    const QModelIndex busMass =
        m_compare->model()->mapFromSource(m_window->Vehicles().index(Bus, Mass));
    QCOMPARE(busMass.data().toString(), QStringLiteral("8000.0 [8100.0]"));
    QCOMPARE(busMass.data(Qt::ToolTipRole).toString(),
             QStringLiteral("This folder: 8000.0\n%1: 8100.0").arg(m_other->dir()));
    QCOMPARE(busMass.data(Qt::BackgroundRole).value<QColor>(), ComparisonModel::DifferenceTint);
    const QModelIndex busWidth = busMass.siblingAtColumn(1);
    QCOMPARE(busWidth.data().toString(), QStringLiteral("2.0"));
    QVERIFY(!busWidth.data(Qt::BackgroundRole).isValid());
    QCOMPARE(m_compare->findChild<QLabel *>(QStringLiteral("lblCount"))->text(),
             QStringLiteral("3 vehicles differ"));
    QCOMPARE(
        m_compare->findChild<QPlainTextEdit *>(QStringLiteral("txtOnlyInOne"))->toPlainText(),
        QStringLiteral("Only in this folder (1): ABC2\nOnly in %1 (1): VAN").arg(m_other->dir()));
}

void TestCompareWindow::opensFromTheAllVehiclesWindow()
{
    VehicleTableWindow *table = TableKit::openTable(*m_window);
    QVERIFY(table);
    QAction *compare = nullptr;
    for (QAction *action : table->table()->actions()) {
        if (action->objectName() == QLatin1String("actCompareWithFolder"))
            compare = action;
    }
    QVERIFY(compare);
    m_platform->directoryAnswers = QStringList{m_other->dir()};
    compare->trigger();
    QCOMPARE(compareWindows().size(), 1);
    m_compare = compareWindows().front();
    QCOMPARE(shownNames(),
             (QStringList{QStringLiteral("ABC"), QStringLiteral("BUS"), QStringLiteral("SEDAN")}));
    // It belongs to the editor window, not to the window it was opened from.
    QCOMPARE(m_compare->parentWidget(), m_window);
}

void TestCompareWindow::showsOnlyTheColumnsThatDiffer()
{
    QVERIFY(openOn(m_other->dir()));
    auto *only = m_compare->findChild<QCheckBox *>(QStringLiteral("chkOnlyDiffering"));
    QAbstractItemModel *model = m_compare->table()->model();
    QCOMPARE(model->columnCount(), VehicleColumn::Count);
    QTest::mouseClick(only, Qt::LeftButton);
    QVERIFY(only->isChecked());
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers << model->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{VehicleColumn::name(Mass), VehicleColumn::name(Engine),
                                   VehicleColumn::name(Scale)}));
    // A take that leaves no vehicle differing in the wheel scale takes its
    // column away; its undo brings it back.
    select({{Sedan, Scale}});
    QTest::mouseClick(m_compare->findChild<QPushButton *>(QStringLiteral("cmdTakeCells")),
                      Qt::LeftButton);
    QCOMPARE(model->columnCount(), 2);
    stack()->undo();
    QCOMPARE(model->columnCount(), 3);
    QTest::mouseClick(only, Qt::LeftButton);
    QCOMPARE(model->columnCount(), VehicleColumn::Count);
}

void TestCompareWindow::takesAsOneUndoStep_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Cells>("selected");
    QTest::addColumn<QByteArray>("busLine");
    QTest::addColumn<QByteArray>("abcLine");
    QTest::addColumn<QByteArray>("sedanIDE");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("step");

    const QByteArray bus = handlingLine("BUS", {{0, "8000.0"}, {15, "D"}, {25, "-0.1"}});
    const QByteArray busTaken = handlingLine("BUS", {{0, "8100.0"}, {15, "P"}, {25, "-0.1"}});
    const QByteArray abc = handlingLine("ABC1", {{0, "1100.0"}});
    const QByteArray abcTaken = handlingLine("ABC1", {{0, "1150.0"}});
    const QByteArray sedan = "94, SEDAN1, sedan1, car, 252,\t0.75";
    const QByteArray sedanTaken = "94, SEDAN1, sedan1, car,  252, 0.8";
    const QString abcName = QStringLiteral("ABC");
    const QString busName = QStringLiteral("BUS");
    const QString sedanName = QStringLiteral("SEDAN");
    QTest::newRow("cells") << QStringLiteral("cmdTakeCells") << Cells{{Bus, Engine}, {Sedan, Scale}}
                           << handlingLine("BUS", {{0, "8000.0"}, {15, "P"}, {25, "-0.1"}}) << abc
                           << sedanTaken << QStringList{abcName, busName}
                           << QStringLiteral("Take 2 values from %1");
    // Selecting a cell that is the same selects its vehicle all the same.
    QTest::newRow("vehicles") << QStringLiteral("cmdTakeVehicles") << Cells{{Bus, 3}, {AbcOne, 7}}
                              << busTaken << abcTaken << sedan << QStringList{sedanName}
                              << QStringLiteral("Take 3 values from %1");
    QTest::newRow("everything") << QStringLiteral("cmdTakeAll") << Cells() << busTaken << abcTaken
                                << sedanTaken << QStringList()
                                << QStringLiteral("Take 4 values from %1");
}

void TestCompareWindow::takesAsOneUndoStep()
{
    QFETCH(QString, button);
    QFETCH(Cells, selected);
    QFETCH(QByteArray, busLine);
    QFETCH(QByteArray, abcLine);
    QFETCH(QByteArray, sedanIDE);
    QFETCH(QStringList, left);
    QFETCH(QString, step);
    QVERIFY(openOn(m_other->dir()));
    select(selected);
    const Lines before = lines();
    const Lines ideBefore = ideLines();
    const int steps = stack()->count();
    QTest::mouseClick(m_compare->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(stack()->count(), steps + 1);
    QCOMPARE(stack()->undoText(), step.arg(m_other->dir()));
    QCOMPARE(TableKit::lineOf(*m_window, "BUS"), busLine);
    QCOMPARE(TableKit::lineOf(*m_window, "ABC1"), abcLine);
    QCOMPARE(m_window->Data().IDELines().at(4), sedanIDE);
    QCOMPARE(shownNames(), left);
    QVERIFY(m_platform->messages.isEmpty());

    // One undo gives back every byte, and the vehicles differ again.
    stack()->undo();
    QCOMPARE(lines(), before);
    QCOMPARE(ideLines(), ideBefore);
    QCOMPARE(shownNames(),
             (QStringList{QStringLiteral("ABC"), QStringLiteral("BUS"), QStringLiteral("SEDAN")}));
    stack()->redo();
    QCOMPARE(TableKit::lineOf(*m_window, "BUS"), busLine);
    QCOMPARE(shownNames(), left);
}

void TestCompareWindow::followsEditsAndUndo()
{
    QVERIFY(openOn(m_other->dir()));
    // BUSTER is the same in both until its mass is typed in the editor.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QVERIFY(pickEntry(child<QComboBox>(*m_window, QStringLiteral("cmbVehicles")), Buster));
    replaceText(valueField(*m_window, Mass), QStringLiteral("9500.0"));
    QCOMPARE(shownNames(), (QStringList{QStringLiteral("ABC"), QStringLiteral("BUS"),
                                        QStringLiteral("BUSTER"), QStringLiteral("SEDAN")}));
    QCOMPARE(m_compare->findChild<QLabel *>(QStringLiteral("lblCount"))->text(),
             QStringLiteral("4 vehicles differ"));
    QVERIFY(m_compare->isWindowModified());
    // BUS typed back to the other's mass and engine type differs no more.
    QVERIFY(pickEntry(child<QComboBox>(*m_window, QStringLiteral("cmbVehicles")), Bus));
    replaceText(valueField(*m_window, Mass), QStringLiteral("8100.0"));
    QCOMPARE(markedCells().count(Cell{Bus, Mass}), 0);
    stack()->undo();
    QCOMPARE(markedCells().count(Cell{Bus, Mass}), 1);
    stack()->undo();
    QCOMPARE(shownNames(),
             (QStringList{QStringLiteral("ABC"), QStringLiteral("BUS"), QStringLiteral("SEDAN")}));
    QVERIFY(!m_compare->isWindowModified());
}

void TestCompareWindow::ctrlSSavesAndTheOtherFolderIsOnlyRead()
{
    const QStringList otherBefore = snapshot(m_other->dir());
    QVERIFY(openOn(m_other->dir()));
    QTest::mouseClick(m_compare->findChild<QPushButton *>(QStringLiteral("cmdTakeAll")),
                      Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(m_compare));
    QTest::keyClick(m_compare->table(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->messages.front().text, QStringLiteral("File Saved Successfully!"));
    QVERIFY(!m_compare->isWindowModified());
    QVERIFY(!m_window->isWindowModified());
    const QByteArray handling = TempGame::read(m_game->handlingPath());
    QVERIFY(handling.contains(handlingLine("BUS", {{0, "8100.0"}, {15, "P"}, {25, "-0.1"}})));
    QVERIFY(handling.contains(handlingLine("ABC1", {{0, "1150.0"}})));
    QVERIFY(TempGame::read(m_game->idePath()).contains("94, SEDAN1, sedan1, car,  252, 0.8"));
    // The other folder holds the same files with the same bytes and times,
    // and nothing more (no backup, no temporary file).
    QCOMPARE(snapshot(m_other->dir()), otherBefore);
}

void TestCompareWindow::foldersThatCannotBeRead_data()
{
    QTest::addColumn<QString>("broken");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("unreadFile");

    QTest::newRow("no such folder")
        << QStringLiteral("folder") << false << QStringLiteral("handling.cfg");
    QTest::newRow("the handling file a folder")
        << QStringLiteral("handling") << false << QStringLiteral("handling.cfg");
    QTest::newRow("the definition file a folder")
        << QStringLiteral("definitions") << true << QStringLiteral("default.ide");
    QTest::newRow("cancelled") << QStringLiteral("cancel") << false << QString();
}

void TestCompareWindow::foldersThatCannotBeRead()
{
    QFETCH(QString, broken);
    QFETCH(bool, opens);
    QFETCH(QString, unreadFile);
    QString dir = m_other->dir();
    if (broken == QLatin1String("folder")) {
        dir += QStringLiteral("/missing");
    } else if (broken == QLatin1String("handling")) {
        QVERIFY(QFile::remove(m_other->handlingPath()));
        QVERIFY(QDir().mkpath(m_other->handlingPath()));
    } else if (broken == QLatin1String("definitions")) {
        QVERIFY(QFile::remove(m_other->idePath()));
        QVERIFY(QDir().mkpath(m_other->idePath()));
    } else {
        dir.clear();
    }
    const Lines before = lines();
    m_platform->directoryAnswers = QStringList{dir};
    QVERIFY(chooseListEntry(*m_window, "actCompareWithFolder"));
    QCOMPARE(compareWindows().size(), opens ? 1 : 0);
    const QString unreadPath = QDir(dir).filePath(QStringLiteral("data/") + unreadFile);
    if (opens) {
        m_compare = compareWindows().front();
        QVERIFY(m_platform->messages.isEmpty());
        const QString text =
            m_compare->findChild<QLabel *>(QStringLiteral("lblComparedWith"))->text();
        QVERIFY2(text.contains(QStringLiteral("\n%1 cannot be read (").arg(unreadPath)),
                 qPrintable(text));
        // Only the handling values are compared.
        QCOMPARE(markedCells(), (Cells{{AbcOne, Mass}, {Bus, Mass}, {Bus, Engine}}));
    } else if (unreadFile.isEmpty()) {
        QVERIFY(m_platform->messages.isEmpty());
    } else {
        QCOMPARE(m_platform->messages.size(), 1);
        const QString text = m_platform->messages.front().text;
        QVERIFY2(text.startsWith(QStringLiteral("Nothing to compare with: the handling file of "
                                                "%1 cannot be read.\n\n%2: ")
                                     .arg(dir, unreadPath)),
                 qPrintable(text));
    }
    QCOMPARE(lines(), before);
}

void TestCompareWindow::comparesWithTheKeptOriginals()
{
    // No save yet, no originals kept.
    QVERIFY(chooseListEntry(*m_window, "actCompareWithOriginals"));
    QVERIFY(compareWindows().isEmpty());
    QCOMPARE(m_platform->messages.size(), 1);
    m_platform->messages.clear();

    QVERIFY(pickEntry(child<QComboBox>(*m_window, QStringLiteral("cmbVehicles")), Bus));
    replaceText(valueField(*m_window, Mass), QStringLiteral("8500.0"));
    QTest::keyClick(m_window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(m_game->handlingPath() + QStringLiteral(".bak")));
    QVERIFY(chooseListEntry(*m_window, "actCompareWithOriginals"));
    QCOMPARE(compareWindows().size(), 1);
    m_compare = compareWindows().front();
    QCOMPARE(markedCells(), (Cells{{Bus, Mass}}));
    select({{Bus, 5}});
    QTest::mouseClick(m_compare->findChild<QPushButton *>(QStringLiteral("cmdTakeVehicles")),
                      Qt::LeftButton);
    QCOMPARE(TableKit::lineOf(*m_window, "BUS"),
             handlingLine("BUS", {{0, "8000.0"}, {15, "D"}, {25, "-0.1"}}));
    QCOMPARE(shownNames(), QStringList());
    QCOMPARE(m_compare->findChild<QLabel *>(QStringLiteral("lblCount"))->text(),
             QStringLiteral("No vehicle differs"));
}

QTEST_MAIN(TestCompareWindow)
#include "TestCompareWindow.moc"
