// The originals kept by saving from the window: the first save that
// replaces handling.cfg or default.ide copies the file as it stands to
// <name>.bak; a .bak that exists, whoever made it, is never written over; and
// a .bak that cannot be written stops the save with a message naming it.
#include "WindowKit.h"

#include <QComboBox>
#include <QDir>
#include <QTest>

using namespace WindowKit;

namespace {

// The row of the vehicle list that editBusMass picks; each test then expects the typed mass on the
// line that begins with BUS in handling.cfg.
constexpr int BusRow = 2;
// The exact text a successful save shows; every save in this file that must succeed is checked
// against it.
const QString Saved = QStringLiteral("File Saved Successfully!");

QString bak(const QString &path)
{
    return path + QStringLiteral(".bak");
}

} // namespace

class TestMainWindowBackups : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstSaveKeepsTheOriginalsOnce();
    void existingBackupIsLeftAlone_data();
    void existingBackupIsLeftAlone();
    void unwritableBackupStopsTheSave_data();
    void unwritableBackupStopsTheSave();

private:
    void editBusMass(const QString &mass);
    // Clicks the save button once; each click is expected to add exactly one message to the
    // platform's list, which is how the tests count saves.
    void save()
    {
        QTest::mouseClick(child<QWidget>(*m_window, QStringLiteral("cmdSave")), Qt::LeftButton);
    }

    TempGame *m_game = nullptr;
    Session m_session;
    // Answers the window's calls to the platform: it collects messages, and its stored folder, set
    // in init, is the game the window opens at start.
    FakePlatform *m_platform = nullptr;
    frmTarvik *m_window = nullptr;
    // Bytes of handling.cfg as written by init before any window opens; every .bak the window
    // makes must equal them.
    QByteArray m_handling;
    // Bytes of default.ide taken at the same moment, compared with its .bak in the same way.
    QByteArray m_ide;
};

// Runs before each test function and each data row, so every row starts from fresh game files with
// no .bak beside them; the window is made inside each test, after any file the test places.
void TestMainWindowBackups::init()
{
    m_game = new TempGame;
    QVERIFY(writeStandardGame(*m_game));
    m_handling = TempGame::read(m_game->handlingPath());
    m_ide = TempGame::read(m_game->idePath());
    m_platform = new FakePlatform;
    m_platform->stored = m_game->dir();
}

// Deletes the window first, since it was constructed from the platform; deleting a null window,
// when a test failed before making one, does nothing.
void TestMainWindowBackups::cleanup()
{
    delete m_window;
    m_window = nullptr;
    delete m_platform;
    delete m_game;
}

// Picks the BUS row and replaces value 0, the mass, with the given text; the last check confirms
// the field kept it before any save.
void TestMainWindowBackups::editBusMass(const QString &mass)
{
    QVERIFY(pickEntry(child<QComboBox>(*m_window, QStringLiteral("cmbVehicles")), BusRow));
    replaceText(valueField(*m_window, 0), mass);
    QCOMPARE(valueField(*m_window, 0)->text(), mass);
}

void TestMainWindowBackups::firstSaveKeepsTheOriginalsOnce()
{
    m_window = new frmTarvik(m_session, *m_platform);
    QVERIFY(startWindow(*m_window));
    // Checked before the edit, so a .bak found after the first save can only come from that save.
    QVERIFY(!QFile::exists(bak(m_game->handlingPath())));
    editBusMass(QStringLiteral("8100.0"));

    save();
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->messages[0].text, Saved);
    // The copies hold the files as init read them, not the edited text.
    QCOMPARE(TempGame::read(bak(m_game->handlingPath())), m_handling);
    QCOMPARE(TempGame::read(bak(m_game->idePath())), m_ide);
    const QByteArray firstSave = TempGame::read(m_game->handlingPath());
    QVERIFY(firstSave.contains("BUS 8100.0"));

    // A later save replaces the files, never the copies of the originals.
    editBusMass(QStringLiteral("8200.0"));
    save();
    QCOMPARE(m_platform->messages.size(), 2);
    QCOMPARE(m_platform->messages[1].text, Saved);
    QVERIFY(TempGame::read(m_game->handlingPath()).contains("BUS 8200.0"));
    // Still the pre-edit bytes, not the 8100.0 that the first save wrote.
    QCOMPARE(TempGame::read(bak(m_game->handlingPath())), m_handling);
    QCOMPARE(TempGame::read(bak(m_game->idePath())), m_ide);

    // Nor does a save after the folder is loaded again.
    m_platform->directoryAnswers << m_game->dir();
    // The same folder is queued as the dialog's answer, so this click reloads the same game before
    // the third edit.
    QTest::mouseClick(child<QWidget>(*m_window, QStringLiteral("cmdChangeDir")), Qt::LeftButton);
    editBusMass(QStringLiteral("8300.0"));
    save();
    QCOMPARE(m_platform->messages.size(), 3);
    QCOMPARE(m_platform->messages[2].text, Saved);
    QCOMPARE(TempGame::read(bak(m_game->handlingPath())), m_handling);
    QCOMPARE(TempGame::read(bak(m_game->idePath())), m_ide);
}

void TestMainWindowBackups::existingBackupIsLeftAlone_data()
{
    QTest::addColumn<bool>("ofHandling");
    // ofHandling true puts the foreign .bak beside handling.cfg; false puts it beside default.ide.
    QTest::newRow("handling.cfg.bak made by another tool") << true;
    QTest::newRow("default.ide.bak made by the player") << false;
}

void TestMainWindowBackups::existingBackupIsLeftAlone()
{
    QFETCH(bool, ofHandling);
    // theirs is the .bak placed before the window opens; ours is the other file's .bak, which the
    // save must create itself.
    const QString theirs = bak(ofHandling ? m_game->handlingPath() : m_game->idePath());
    const QString ours = bak(ofHandling ? m_game->idePath() : m_game->handlingPath());
    const QByteArray theirBytes("; an older copy, kept by someone else\r\n");
    QVERIFY(TempGame::write(theirs, theirBytes));
    m_window = new frmTarvik(m_session, *m_platform);
    QVERIFY(startWindow(*m_window));
    editBusMass(QStringLiteral("8100.0"));

    save();

    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->messages[0].text, Saved);
    QCOMPARE(TempGame::read(theirs), theirBytes);
    // The foreign copy of one file does not stop the copy of the other.
    QCOMPARE(TempGame::read(ours), ofHandling ? m_ide : m_handling);
    QVERIFY(TempGame::read(m_game->handlingPath()).contains("BUS 8100.0"));
}

void TestMainWindowBackups::unwritableBackupStopsTheSave_data()
{
    QTest::addColumn<bool>("ofHandling");
    QTest::newRow("a folder at handling.cfg.bak") << true;
    QTest::newRow("a folder at default.ide.bak") << false;
}

void TestMainWindowBackups::unwritableBackupStopsTheSave()
{
    QFETCH(bool, ofHandling);
    const QString blocked = bak(ofHandling ? m_game->handlingPath() : m_game->idePath());
    // A directory where the .bak would go makes writing that .bak fail.
    QVERIFY(QDir().mkdir(blocked));
    m_window = new frmTarvik(m_session, *m_platform);
    QVERIFY(startWindow(*m_window));
    editBusMass(QStringLiteral("8100.0"));

    save();

    QCOMPARE(m_platform->messages.size(), 1);
    const FakePlatform::Message &message = m_platform->messages[0];
    QCOMPARE(message.icon, Platform::MessageIcon::Critical);
    QVERIFY2(message.text.startsWith(QLatin1String("Nothing was saved")), qPrintable(message.text));
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(blocked)), qPrintable(message.text));
    // Both files are unchanged whichever .bak was blocked, so the save stops before replacing
    // either file.
    QCOMPARE(TempGame::read(m_game->handlingPath()), m_handling);
    QCOMPARE(TempGame::read(m_game->idePath()), m_ide);
    // The edit stays in the window, so the second save below writes it without retyping.
    QCOMPARE(valueField(*m_window, 0)->text(), QStringLiteral("8100.0"));

    // With the folder gone, the same edits are saved and the copies made.
    QVERIFY(QDir().rmdir(blocked));
    // A second save with no new edit, now that the .bak path is free.
    save();
    QCOMPARE(m_platform->messages.size(), 2);
    QCOMPARE(m_platform->messages[1].text, Saved);
    QVERIFY(TempGame::read(m_game->handlingPath()).contains("BUS 8100.0"));
    QCOMPARE(TempGame::read(bak(m_game->handlingPath())), m_handling);
    QCOMPARE(TempGame::read(bak(m_game->idePath())), m_ide);
}

QTEST_MAIN(TestMainWindowBackups)
#include "TestMainWindowBackups.moc"
