// A game folder given for this run only (the program's command line): it is
// opened at start-up without asking, and the stored setting is neither read
// nor changed for it.
#include "WindowKit.h"

#include <QTemporaryDir>

using namespace WindowKit;

class TestMainWindowFolderForThisRun : public QObject
{
    Q_OBJECT

private slots:
    void opensItWithoutTheStore_data();
    void opensItWithoutTheStore();
    void changingTheFolderStillStoresIt();
};

void TestMainWindowFolderForThisRun::opensItWithoutTheStore_data()
{
    QTest::addColumn<bool>("anotherStored");
    QTest::newRow("nothing stored") << false;
    QTest::newRow("another game stored") << true;
}

void TestMainWindowFolderForThisRun::opensItWithoutTheStore()
{
    QFETCH(bool, anotherStored);
    TempGame game;
    QVERIFY(writeStandardGame(game));
    TempGame other;
    QVERIFY(other.writeBoth(joinLines({handlingLine("ZED", {{0, "700.0"}})}),
                            "1, ZED, zed, car, 237, 0.6"));
    FakePlatform platform;
    if (anotherStored)
        platform.stored = other.dir();
    Session session;
    frmTarvik window(session, platform);
    window.setGameDirForThisRun(game.dir());

    QVERIFY(startWindow(window));

    QCOMPARE(window.Data().GameDir(), game.dir());
    auto *list = child<QComboBox>(window, QStringLiteral("cmbVehicles"));
    QCOMPARE(list->count(), 5);
    QCOMPARE(valueField(window, 0)->text(), QStringLiteral("1100.0"));
    QVERIFY(platform.directoryTitles.isEmpty());
    QCOMPARE(platform.storedReads, 0);
    QVERIFY(platform.stores.isEmpty());
    QCOMPARE(platform.endProgramCalls, 0);
}

// Picking a folder is the user's own choice, and is kept for later starts as
// at any other time.
void TestMainWindowFolderForThisRun::changingTheFolderStillStoresIt()
{
    TempGame game;
    QVERIFY(writeStandardGame(game));
    TempGame other;
    QVERIFY(other.writeBoth(joinLines({handlingLine("ZED", {{0, "700.0"}})}),
                            "1, ZED, zed, car, 237, 0.6"));
    FakePlatform platform;
    Session session;
    frmTarvik window(session, platform);
    window.setGameDirForThisRun(game.dir());
    QVERIFY(startWindow(window));

    platform.directoryAnswers << other.dir();
    QTest::mouseClick(child<QWidget>(window, QStringLiteral("cmdChangeDir")), Qt::LeftButton);

    QCOMPARE(platform.stores, QStringList{other.dir()});
    QCOMPARE(window.Data().GameDir(), other.dir());
    QCOMPARE(child<QComboBox>(window, QStringLiteral("cmbVehicles"))->currentText(),
             QStringLiteral("ZED"));
}

QTEST_MAIN(TestMainWindowFolderForThisRun)
#include "TestMainWindowFolderForThisRun.moc"
