// What the vehicle list says when the chosen folder gives no vehicles: the
// folder is kept and nothing else is said, so the empty list names the file
// it looked for, the folder, and what went wrong.
#include "WindowKit.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <cerrno>
#include <cstring>

using namespace WindowKit;

namespace {

// What a user reads in the list's tool tip, without the markup that makes a
// long one wrap.
QString shownText(const QString &toolTip)
{
    return Qt::mightBeRichText(toolTip)
               ? QTextDocumentFragment::fromHtml(toolTip).toPlainText().trimmed()
               : toolTip;
}

} // namespace

class TestMainWindowEmptyList : public QObject
{
    Q_OBJECT

private slots:
    void saysWhyTheListIsEmpty_data();
    void saysWhyTheListIsEmpty();
    void aGameFolderClearsTheReason();
};

void TestMainWindowEmptyList::saysWhyTheListIsEmpty_data()
{
    QTest::addColumn<QString>("dataFolder");   // created when not empty
    QTest::addColumn<QString>("handlingName"); // written when not empty
    QTest::addColumn<QByteArray>("handling");
    QTest::addColumn<bool>("handlingIsFolder");
    // %1 the game folder, %2 the system's text for a missing file (in the
    // user's language, as the editor shows it).
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty folder") << QString() << QString() << QByteArray() << false
                                  << "Cannot read data/handling.cfg under %1: %2";
    QTest::newRow("data folder without the file") << "data" << QString() << QByteArray() << false
                                                  << "Cannot read data/handling.cfg under %1: %2";
    QTest::newRow("a folder in the file's place")
        << "data"
        << "handling.cfg" << QByteArray() << true
        << "Cannot read data/handling.cfg under %1: It is a folder, not a file.";
    QTest::newRow("only comments, spelt in another case")
        << "Data"
        << "HANDLING.CFG" << QByteArray("; no vehicles yet\r\n") << false
        << "No vehicles in Data/HANDLING.CFG under %1";
}

void TestMainWindowEmptyList::saysWhyTheListIsEmpty()
{
    QFETCH(QString, dataFolder);
    QFETCH(QString, handlingName);
    QFETCH(QByteArray, handling);
    QFETCH(bool, handlingIsFolder);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!dataFolder.isEmpty())
        QVERIFY(QDir(dir.path()).mkpath(dataFolder));
    if (!handlingName.isEmpty()) {
        const QString path = dataFolder + QLatin1Char('/') + handlingName;
        if (handlingIsFolder)
            QVERIFY(QDir(dir.path()).mkpath(path));
        else
            QVERIFY(TempGame::write(dir.filePath(path), handling));
    }
    // A new user's first start: the folder is picked in the dialog.
    FakePlatform platform;
    platform.directoryAnswers << dir.path();
    Session session;
    frmTarvik window(session, platform);
    QVERIFY(startWindow(window));

    auto *list = child<QComboBox>(window, QStringLiteral("cmbVehicles"));
    QCOMPARE(list->count(), 0);
    QCOMPARE(list->currentIndex(), -1); // the state in which the placeholder shows
    const QString reason =
        QString(expected)
            .replace(QStringLiteral("%1"), dir.path())
            .replace(QStringLiteral("%2"), QString::fromLocal8Bit(std::strerror(ENOENT)));
    QCOMPARE(list->placeholderText(), reason);
    // Whole on hover, since the list is too narrow for a long folder.
    QCOMPARE(shownText(list->toolTip()), reason);
    // Otherwise as before: the folder is kept and no message interrupts.
    QCOMPARE(platform.stores, QStringList{dir.path()});
    QVERIFY(platform.messages.isEmpty());
    QCOMPARE(platform.endProgramCalls, 0);
}

void TestMainWindowEmptyList::aGameFolderClearsTheReason()
{
    QTemporaryDir empty;
    TempGame game;
    QVERIFY(writeStandardGame(game));
    FakePlatform platform;
    platform.stored = empty.path();
    Session session;
    frmTarvik window(session, platform);
    QVERIFY(startWindow(window));
    auto *list = child<QComboBox>(window, QStringLiteral("cmbVehicles"));
    QVERIFY(list->placeholderText().contains(QStringLiteral("handling.cfg")));

    platform.directoryAnswers << game.dir();
    QTest::mouseClick(child<QWidget>(window, QStringLiteral("cmdChangeDir")), Qt::LeftButton);

    QCOMPARE(list->count(), 5);
    QVERIFY(list->placeholderText().isEmpty());
    QVERIFY(list->toolTip().isEmpty());
}

QTEST_MAIN(TestMainWindowEmptyList)
#include "TestMainWindowEmptyList.moc"
