// The editor window's start-up: where the game directory comes from, what
// the first activation loads, what "Change Lumo Directory" reloads, and that
// later activations load nothing.
#include "WindowKit.h"

#include <QComboBox>
#include <QTest>

using namespace WindowKit;

namespace {

// The title of the directory question; tests compare the titles the platform recorded against it.
const QString DirectoryTitle = QStringLiteral("Please select your Quen:Lumo directory.");

// Gathers the list's entries in their shown order; an empty list gives an empty string list.
QStringList listTexts(const QComboBox *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->itemText(row);
    return texts;
}

} // namespace

// Each test builds its own platform, session and window on the stack, so all of them are torn down
// when the test returns.
class TestMainWindowStartup : public QObject
{
    Q_OBJECT

private slots:
    void firstStartAsksOnceAndStoresBeforeReading();
    void cancelAtFirstStartEndsTheProgram();
    void storedDirectoryAsksNothing();
    void folderWithoutFilesListsNothing();
    void changeDirectoryReloads_data();
    void changeDirectoryReloads();
    void changeDirectoryCancelChangesNothing();
    void laterActivationsLoadNothing();
};

void TestMainWindowStartup::firstStartAsksOnceAndStoresBeforeReading()
{
    TempGame game;
    QVERIFY(writeStandardGame(game));
    FakePlatform platform;
    // One answer is queued for the one directory question the first start is expected to ask.
    platform.directoryAnswers << game.dir();
    Session session;
    frmTarvik window(session, platform);
    // Stays -1 if the store callback never runs.
    qsizetype linesWhenStored = -1;
    // Records how many handling lines were loaded when the directory is stored; a count of 0 shows
    // the directory is stored before any file is read.
    platform.onStore = [&] { linesWhenStored = window.Data().HandlingLines().size(); };

    QVERIFY(startWindow(window));

    QCOMPARE(platform.directoryTitles, QStringList{DirectoryTitle});
    QCOMPARE(platform.stores, QStringList{game.dir()});
    QCOMPARE(linesWhenStored, 0);
    QCOMPARE(platform.endProgramCalls, 0);
    auto *list = child<QComboBox>(window, QStringLiteral("cmbVehicles"));
    // The entries are in name order and both ABC entries appear, so duplicate names are kept.
    QCOMPARE(listTexts(list),
             (QStringList{QStringLiteral("ABC"), QStringLiteral("ABC"), QStringLiteral("BUS"),
                          QStringLiteral("BUSTER"), QStringLiteral("SEDAN")}));
    // The first entry is selected and shown.
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(valueField(window, 0)->text(), QStringLiteral("1100.0"));
    // The wheel fields are filled as well, so the definition file was read along with the handling
    // file.
    QCOMPARE(child<QLineEdit>(window, QStringLiteral("txtWheelSize"))->text(),
             QStringLiteral("0.7"));
    QCOMPARE(child<QComboBox>(window, QStringLiteral("cmbRims"))->currentText(),
             QStringLiteral("250"));
    QVERIFY(platform.messages.isEmpty());
}

void TestMainWindowStartup::cancelAtFirstStartEndsTheProgram()
{
    FakePlatform platform;
    // An empty directory answer ends the program: endProgramCalls reaches 1, nothing is stored and
    // the list stays empty.
    platform.directoryAnswers << QString();
    Session session;
    frmTarvik window(session, platform);

    QVERIFY(startWindow(window));

    QCOMPARE(platform.directoryTitles.size(), 1);
    QCOMPARE(platform.endProgramCalls, 1);
    QVERIFY(platform.stores.isEmpty());
    QVERIFY(platform.messages.isEmpty());
    QCOMPARE(child<QComboBox>(window, QStringLiteral("cmbVehicles"))->count(), 0);
}

void TestMainWindowStartup::storedDirectoryAsksNothing()
{
    TempGame game;
    QVERIFY(writeStandardGame(game));
    FakePlatform platform;
    // A stored directory is used as it is, so no question is asked and nothing is stored again.
    platform.stored = game.dir();
    Session session;
    frmTarvik window(session, platform);

    QVERIFY(startWindow(window));

    QVERIFY(platform.directoryTitles.isEmpty());
    QVERIFY(platform.stores.isEmpty());
    QCOMPARE(child<QComboBox>(window, QStringLiteral("cmbVehicles"))->count(), 5);
    QCOMPARE(valueField(window, 0)->text(), QStringLiteral("1100.0"));
}

void TestMainWindowStartup::folderWithoutFilesListsNothing()
{
    // A fresh temporary folder that holds neither game file.
    QTemporaryDir empty;
    FakePlatform platform;
    platform.directoryAnswers << empty.path();
    Session session;
    frmTarvik window(session, platform);

    QVERIFY(startWindow(window));

    // The directory is kept although it holds no game, and nothing is said.
    QCOMPARE(platform.stores, QStringList{empty.path()});
    QVERIFY(platform.messages.isEmpty());
    QCOMPARE(platform.endProgramCalls, 0);
    auto *list = child<QComboBox>(window, QStringLiteral("cmbVehicles"));
    QCOMPARE(list->count(), 0);
    // With no entries, the list has no current entry.
    QCOMPARE(list->currentIndex(), -1);
}

void TestMainWindowStartup::changeDirectoryReloads_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("the same folder again") << "same";
    QTest::newRow("another folder") << "other";
    QTest::newRow("a folder without a game") << "empty";
}

void TestMainWindowStartup::changeDirectoryReloads()
{
    QFETCH(QString, target);
    TempGame first;
    QVERIFY(writeStandardGame(first));
    TempGame second;
    QVERIFY(second.writeBoth(
        joinLines({handlingLine("ZED", {{0, "700.0"}}), handlingLine("CAR", {{0, "900.0"}})}),
        "1, ZED, zed, car, 237, 0.6\r\n2, CAR, car, car, 256, 0.65"));
    QTemporaryDir empty;
    FakePlatform platform;
    platform.stored = first.dir();
    Session session;
    frmTarvik window(session, platform);
    QVERIFY(startWindow(window));
    auto *list = child<QComboBox>(window, QStringLiteral("cmbVehicles"));
    QVERIFY(pickEntry(list, 2)); // BUS
    replaceText(valueField(window, 0), QStringLiteral("8123.5"));
    QVERIFY(window.Data().HandlingLines().at(3).contains("8123.5"));

    const QString chosen = target == QLatin1String("same")    ? first.dir()
                           : target == QLatin1String("other") ? second.dir()
                                                              : empty.path();
    platform.directoryAnswers << chosen;
    QTest::mouseClick(child<QWidget>(window, QStringLiteral("cmdChangeDir")), Qt::LeftButton);

    // Exactly one question, and the chosen folder is stored and used even when it holds no game.
    QCOMPARE(platform.directoryTitles, QStringList{DirectoryTitle});
    QCOMPARE(platform.stores, QStringList{chosen});
    QCOMPARE(window.Data().GameDir(), chosen);
    auto *size = child<QLineEdit>(window, QStringLiteral("txtWheelSize"));
    if (target == QLatin1String("same")) {
        // Read again from disk: the unsaved edit is gone.
        QCOMPARE(window.Data().HandlingLines().at(3), standardHandling().at(3));
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(valueField(window, 0)->text(), QStringLiteral("1100.0"));
    } else if (target == QLatin1String("other")) {
        // The new game's list is in name order, so CAR comes first although ZED is first in its
        // file, and the fields show CAR's values.
        QCOMPARE(listTexts(list), (QStringList{QStringLiteral("CAR"), QStringLiteral("ZED")}));
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(valueField(window, 0)->text(), QStringLiteral("900.0"));
        QCOMPARE(size->text(), QStringLiteral("0.65"));
    } else {
        // Nothing of the old game stays on show.
        QCOMPARE(list->count(), 0);
        QVERIFY(window.Data().HandlingLines().isEmpty());
        // Every value field from index 0 to 31 is checked, not only the first.
        for (int index = 0; index < 32; ++index)
            QVERIFY(valueField(window, index)->text().isEmpty());
        QVERIFY(size->text().isEmpty());
        QVERIFY(platform.messages.isEmpty());
    }
    // Changing the directory does not write: the first game's handling file keeps its bytes in all
    // three rows.
    QCOMPARE(TempGame::read(first.handlingPath()), joinLines(standardHandling()));
}

void TestMainWindowStartup::changeDirectoryCancelChangesNothing()
{
    TempGame game;
    QVERIFY(writeStandardGame(game));
    FakePlatform platform;
    platform.stored = game.dir();
    Session session;
    frmTarvik window(session, platform);
    QVERIFY(startWindow(window));
    auto *list = child<QComboBox>(window, QStringLiteral("cmbVehicles"));
    QVERIFY(pickEntry(list, 3)); // BUSTER
    replaceText(valueField(window, 0), QStringLiteral("9100.0"));
    const Lines before = window.Data().HandlingLines();

    // The empty answer cancels: nothing is stored, nothing is reloaded and the program goes on.
    platform.directoryAnswers << QString();
    QTest::mouseClick(child<QWidget>(window, QStringLiteral("cmdChangeDir")), Qt::LeftButton);

    QCOMPARE(platform.directoryTitles.size(), 1);
    QVERIFY(platform.stores.isEmpty());
    QCOMPARE(platform.endProgramCalls, 0);
    QCOMPARE(window.Data().HandlingLines(), before);
    // The picked vehicle and its unsaved edit both survive the cancelled question.
    QCOMPARE(list->currentIndex(), 3);
    QCOMPARE(valueField(window, 0)->text(), QStringLiteral("9100.0"));
}

void TestMainWindowStartup::laterActivationsLoadNothing()
{
    TempGame game;
    QVERIFY(writeStandardGame(game));
    FakePlatform platform;
    platform.stored = game.dir();
    Session session;
    frmTarvik window(session, platform);
    QVERIFY(startWindow(window));
    auto *list = child<QComboBox>(window, QStringLiteral("cmbVehicles"));
    QVERIFY(pickEntry(list, 4)); // SEDAN
    replaceText(valueField(window, 3), QStringLiteral("1.6"));
    const Lines before = window.Data().HandlingLines();
    // Counting reads of the stored directory shows whether any later activation went back to it.
    const int reads = platform.storedReads;

    // Another window takes the activation, and the editor gets it back, as
    // after the flags editor or a switch to another program.
    for (int round = 0; round < 2; ++round) {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Checked so that each round really takes the activation away before the editor is
        // activated again.
        QVERIFY(!window.isActiveWindow());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Two returns of the activation read nothing, ask nothing and leave the edit, the pick and the
    // field as they were.
    QCOMPARE(platform.storedReads, reads);
    QVERIFY(platform.directoryTitles.isEmpty());
    QCOMPARE(window.Data().HandlingLines(), before);
    QCOMPARE(list->currentIndex(), 4);
    QCOMPARE(valueField(window, 3)->text(), QStringLiteral("1.6"));
}

QTEST_MAIN(TestMainWindowStartup)
#include "TestMainWindowStartup.moc"
