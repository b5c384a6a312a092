// Saving from the window: the typical road of one edit down to the bytes on
// disk, Ctrl+S, what the user is told when a save fails or the files were
// changed by another program, and that a failed save keeps every edit.
#include "VehicleTableWindow.h"
#include "WindowKit.h"

#include <QComboBox>
#include <QDir>
#include <QTableView>
#include <QTest>

using namespace WindowKit;

namespace {

constexpr int AbcOneLine = 1;
constexpr int BusLine = 3;
constexpr int BusRow = 2;

// The handling file as saved after BUS has been shown with a new mass. The
// definition lines of the vehicles shown, the first (ABC1) and BUS, were
// tidy already, so the definition file is saved as it was read.
QByteArray savedHandling(const QByteArray &busMass)
{
    // Starts from the standard lines and replaces only BUS's line, so comparing a saved file with
    // this result also proves that every other line was written back byte for byte.
    QList<QByteArray> lines = standardHandling();
    lines[BusLine] = handlingLine("BUS", {{0, busMass}, {15, "D"}, {25, "-0.1"}});
    return joinLines(lines);
}

} // namespace

// Each test makes its own temporary game folder and window, and init and cleanup give every test a
// fresh fake platform, so recorded messages, questions and answers never carry over from one test
// to the next.
class TestMainWindowSaving : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typicalRoadOfOneEdit_data();
    void typicalRoadOfOneEdit();
    void failedSaveKeepsTheEdits_data();
    void failedSaveKeepsTheEdits();
    void emptyValueIsNamedAndNothingSaved();
    void fileUnreadableAtStartIsNotWrittenOver();
    void filesChangedOnDiskAskFirst_data();
    void filesChangedOnDiskAskFirst();
    void closingDiscardsWithoutAsking();

private:
    bool startWith(const TempGame &game);
    bool editBusMass(const QString &mass);
    void save();

    // One session lives as long as the test object, unlike the platform and the window, which are
    // made again for each test.
    Session m_session;

    // Made in init and deleted in cleanup after the window that was built with it.
    FakePlatform *m_platform = nullptr;
    // Stays null until startWith runs, so cleanup can delete it even when a test stopped before
    // making a window.
    frmTarvik *m_window = nullptr;
};

void TestMainWindowSaving::init()
{
    m_platform = new FakePlatform;
}

void TestMainWindowSaving::cleanup()
{
    // The window goes first because it was constructed with the platform.
    delete m_window;
    m_window = nullptr;
    delete m_platform;
}

bool TestMainWindowSaving::startWith(const TempGame &game)
{
    // With a stored directory set before the window is made, the window starts on this folder and
    // no directory question needs an answer.
    m_platform->stored = game.dir();
    m_window = new frmTarvik(m_session, *m_platform);
    return startWindow(*m_window);
}

bool TestMainWindowSaving::editBusMass(const QString &mass)
{
    // Returns false instead of going on to edit whichever vehicle happens to be shown when the
    // list pick does not take.
    if (!pickEntry(child<QComboBox>(*m_window, QStringLiteral("cmbVehicles")), BusRow))
        return false;
    replaceText(valueField(*m_window, 0), mass);
    // Reading the field back confirms the text was taken, so a later file comparison fails only
    // for a saving reason.
    return valueField(*m_window, 0)->text() == mass;
}

void TestMainWindowSaving::save()
{
    // A real mouse click, so the save runs through the button as a user's click would.
    QTest::mouseClick(child<QWidget>(*m_window, QStringLiteral("cmdSave")), Qt::LeftButton);
}

void TestMainWindowSaving::typicalRoadOfOneEdit_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Save Changes clicked") << "click";
    QTest::newRow("Ctrl+S in the value field") << "field";
    QTest::newRow("Ctrl+S in the vehicle list") << "list";
    QTest::newRow("Ctrl+S in the All Vehicles window") << "table";
}

void TestMainWindowSaving::typicalRoadOfOneEdit()
{
    QFETCH(QString, how);
    TempGame game;
    QVERIFY(writeStandardGame(game));
    QVERIFY(startWith(game));
    QVERIFY(editBusMass(QStringLiteral("8500.0")));
    // Nothing reaches disk before a save: up to this point the edit exists only in memory.
    QCOMPARE(TempGame::read(game.handlingPath()), joinLines(standardHandling()));

    // Each data row reaches the same save by a different route; the last opens the All Vehicles
    // window with Ctrl+T and sends Ctrl+S to its table.
    if (how == QLatin1String("click"))
        save();
    else if (how == QLatin1String("field"))
        QTest::keyClick(valueField(*m_window, 0), Qt::Key_S, Qt::ControlModifier);
    else if (how == QLatin1String("list"))
        QTest::keyClick(child<QWidget>(*m_window, QStringLiteral("cmbVehicles")), Qt::Key_S,
                        Qt::ControlModifier);
    else {
        QTest::keyClick(m_window, Qt::Key_T, Qt::ControlModifier);
        VehicleTableWindow *table = m_window->AllVehicles();
        // The table window has to be active, because shortcuts reach only the active window.
        QVERIFY(table && QTest::qWaitForWindowActive(table));
        QTest::keyClick(table->table(), Qt::Key_S, Qt::ControlModifier);
        // Both windows show that nothing waits to be saved.
        QVERIFY(!table->isWindowModified());
        QVERIFY(!m_window->isWindowModified());
    }

    QCOMPARE(TempGame::read(game.handlingPath()), savedHandling("8500.0"));
    QCOMPARE(TempGame::read(game.idePath()), joinLines(standardIDE()));
    // Exactly one message is shown, and success is reported with the warning icon.
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->messages[0].icon, Platform::MessageIcon::Warning);
    QCOMPARE(m_platform->messages[0].title, QStringLiteral("Tarvik"));
    QCOMPARE(m_platform->messages[0].text, QStringLiteral("File Saved Successfully!"));
    // No overwrite question is asked, since no other program touched the files after they were
    // read.
    QVERIFY(m_platform->questions.isEmpty());
    // The value field keeps what was typed (no "S" from the shortcut).
    QCOMPARE(valueField(*m_window, 0)->text(), QStringLiteral("8500.0"));
}

void TestMainWindowSaving::failedSaveKeepsTheEdits_data()
{
    QTest::addColumn<bool>("handlingFails");
    QTest::newRow("handling.cfg replaced by a folder") << true;
    QTest::newRow("default.ide replaced by a folder") << false;
}

void TestMainWindowSaving::failedSaveKeepsTheEdits()
{
    QFETCH(bool, handlingFails);
    TempGame game;
    QVERIFY(writeStandardGame(game));
    QVERIFY(startWith(game));
    QVERIFY(editBusMass(QStringLiteral("8600.0")));
    // broken is the file that will be replaced by a folder; intact is the other one, whose bytes
    // must come through the failed save unchanged.
    const QString broken = handlingFails ? game.handlingPath() : game.idePath();
    const QString intact = handlingFails ? game.idePath() : game.handlingPath();
    const QByteArray intactBytes = TempGame::read(intact);
    // Kept so that the file can be put back later and the same edits saved.
    const QByteArray brokenBytes = TempGame::read(broken);
    QVERIFY(QFile::remove(broken));
    // A folder at the file's path makes writing that file fail.
    QVERIFY(QDir().mkdir(broken));

    save();

    QCOMPARE(m_platform->messages.size(), 1);
    const FakePlatform::Message &message = m_platform->messages[0];
    QCOMPARE(message.icon, Platform::MessageIcon::Critical);
    QCOMPARE(message.title, QStringLiteral("Tarvik"));
    // The error names the failing path in the platform's native separators and says that it is a
    // folder.
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(broken)), qPrintable(message.text));
    QVERIFY2(message.text.contains(QLatin1String("folder")), qPrintable(message.text));
    // The file that could still be written is left exactly as it was.
    QCOMPARE(TempGame::read(intact), intactBytes);
    // The failed save does not end the program.
    QCOMPARE(m_platform->endProgramCalls, 0);
    QCOMPARE(valueField(*m_window, 0)->text(), QStringLiteral("8600.0"));
    // The edit survives in the window's in-memory handling line, not only in the field.
    QCOMPARE(m_window->Data().HandlingLines().at(BusLine),
             handlingLine("BUS", {{0, "8600.0"}, {15, "D"}, {25, "-0.1"}}));

    // Once the file is back, the same edits are saved.
    QVERIFY(QDir().rmdir(broken));
    QVERIFY(TempGame::write(broken, brokenBytes));
    save();
    // The second save adds one message only, a success, so the earlier error is not shown again.
    QCOMPARE(m_platform->messages.size(), 2);
    QCOMPARE(m_platform->messages[1].text, QStringLiteral("File Saved Successfully!"));
    QCOMPARE(TempGame::read(game.handlingPath()), savedHandling("8600.0"));
    QCOMPARE(TempGame::read(game.idePath()), joinLines(standardIDE()));
}

void TestMainWindowSaving::emptyValueIsNamedAndNothingSaved()
{
    TempGame game;
    QVERIFY(writeStandardGame(game));
    QVERIFY(startWith(game));
    // An empty string leaves BUS's mass field blank.
    QVERIFY(editBusMass(QString()));

    save();

    QCOMPARE(m_platform->messages.size(), 1);
    const FakePlatform::Message &message = m_platform->messages[0];
    QCOMPARE(message.icon, Platform::MessageIcon::Critical);
    // The message names the column, in quotes, and the vehicle, so the user can find the blank
    // value.
    QVERIFY2(message.text.contains(QLatin1String("\"Mass\"")), qPrintable(message.text));
    QVERIFY2(message.text.contains(QLatin1String("BUS")), qPrintable(message.text));
    // Neither file is written, so the blank value is caught before anything reaches disk.
    QCOMPARE(TempGame::read(game.handlingPath()), joinLines(standardHandling()));
    QCOMPARE(TempGame::read(game.idePath()), joinLines(standardIDE()));

    // Typing into the now empty field gives BUS a value again, and the same window then saves
    // normally.
    typeText(valueField(*m_window, 0), QStringLiteral("8700.0"));
    save();
    QCOMPARE(m_platform->messages.size(), 2);
    QCOMPARE(m_platform->messages[1].text, QStringLiteral("File Saved Successfully!"));
    QCOMPARE(TempGame::read(game.handlingPath()), savedHandling("8700.0"));
}

void TestMainWindowSaving::fileUnreadableAtStartIsNotWrittenOver()
{
    // Without a definition file the handling edits are still saved; the
    // missing file is neither written nor made, and the message says so.
    TempGame game;
    // Only the handling file is written, so the definition file cannot be read when the window
    // starts.
    QVERIFY(TempGame::write(game.handlingPath(), joinLines(standardHandling())));
    QVERIFY(startWith(game));
    QVERIFY(editBusMass(QStringLiteral("8800.0")));

    save();

    QCOMPARE(m_platform->messages.size(), 1);
    const QString text = m_platform->messages[0].text;
    // Partial success keeps the warning icon and lists the saved and the unsaved path.
    QCOMPARE(m_platform->messages[0].icon, Platform::MessageIcon::Warning);
    QVERIFY2(text.contains(QLatin1String("Saved:")) &&
                 text.contains(QDir::toNativeSeparators(game.handlingPath())),
             qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Not saved: ") + QDir::toNativeSeparators(game.idePath())),
             qPrintable(text));
    QCOMPARE(TempGame::read(game.handlingPath()), savedHandling("8800.0"));
    QVERIFY(!QFile::exists(game.idePath()));
    // No backup named with .bak is made beside the missing file either.
    QVERIFY(!QFile::exists(game.idePath() + QStringLiteral(".bak")));
}

void TestMainWindowSaving::filesChangedOnDiskAskFirst_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("yes writes over the other program's file") << true;
    QTest::newRow("no keeps the other program's file") << false;
}

void TestMainWindowSaving::filesChangedOnDiskAskFirst()
{
    QFETCH(bool, overwrite);
    TempGame game;
    QVERIFY(writeStandardGame(game));
    QVERIFY(startWith(game));
    QVERIFY(editBusMass(QStringLiteral("8900.0")));
    // Another program appends a line after the window has read the file, so the file on disk no
    // longer matches what was loaded.
    const QByteArray theirs = joinLines(standardHandling()) + "; added elsewhere\r\n";
    QVERIFY(TempGame::write(game.handlingPath(), theirs));
    // The fake platform answers the overwrite question with this value.
    m_platform->answers << overwrite;

    save();

    // Exactly one question is asked, and it names only the changed file; the definition file was
    // left alone and is not mentioned.
    QCOMPARE(m_platform->questions.size(), 1);
    QVERIFY2(m_platform->questions[0].contains(QDir::toNativeSeparators(game.handlingPath())),
             qPrintable(m_platform->questions[0]));
    QVERIFY(!m_platform->questions[0].contains(QDir::toNativeSeparators(game.idePath())));
    if (overwrite) {
        QCOMPARE(TempGame::read(game.handlingPath()), savedHandling("8900.0"));
        QCOMPARE(TempGame::read(game.idePath()), joinLines(standardIDE()));
        QCOMPARE(m_platform->messages.size(), 1);
        QCOMPARE(m_platform->messages[0].text, QStringLiteral("File Saved Successfully!"));
    } else {
        QCOMPARE(TempGame::read(game.handlingPath()), theirs);
        QCOMPARE(TempGame::read(game.idePath()), joinLines(standardIDE()));
        // Declining writes nothing and reports nothing, while the edit stays on show for a later
        // save.
        QVERIFY(m_platform->messages.isEmpty());
        QCOMPARE(valueField(*m_window, 0)->text(), QStringLiteral("8900.0"));
    }
}

void TestMainWindowSaving::closingDiscardsWithoutAsking()
{
    TempGame game;
    QVERIFY(writeStandardGame(game));
    QVERIFY(startWith(game));
    QVERIFY(editBusMass(QStringLiteral("9999.0")));

    // close returns true, so no unsaved-changes prompt holds the window open.
    QVERIFY(m_window->close());

    QVERIFY(m_platform->questions.isEmpty());
    QVERIFY(m_platform->messages.isEmpty());
    // Both files keep their bytes: closing drops the unsaved edit instead of saving it.
    QCOMPARE(TempGame::read(game.handlingPath()), joinLines(standardHandling()));
    QCOMPARE(TempGame::read(game.idePath()), joinLines(standardIDE()));
}

QTEST_MAIN(TestMainWindowSaving)
#include "TestMainWindowSaving.moc"
