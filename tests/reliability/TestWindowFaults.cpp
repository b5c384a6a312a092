// The editor window when saving fails and when the lines are huge: a failed
// save says which file and why and keeps the edits, and the window opens on a
// single-line file with a name of 100,000 characters and on a line of 10,000
// values. (The model takes a line of 50 MB in test_hostile_files; the window
// took minutes over such a name.)
#include "FakePlatform.h"
#include "GameData.h"
#include "TempGame.h"
#include "frmTarvik.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

const QByteArray Handling("; made-up vehicles for the window fault tests\r\n"
                          "mole 1100.0 1.9 4.0 1.4 0.0 0.0 -0.1 70 0.8 0.8 0.5 5 150.0 20.0 F P "
                          "7.0 0.5 0 35.0 1.1 0.1 0.3 0.3 8000 0.2 -0.1 0.5 0.0 1 0 0\r\n");
const QByteArray Definition("500, mole, mole, car, MOLE, 254, 0.6\r\n");

bool startWindow(frmTarvik &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QByteArray manyValues(int count)
{
    QByteArray line = "many";
    for (int i = 0; i < count; ++i)
        line += " v" + QByteArray::number(i);
    return line;
}

} // namespace

class TestWindowFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failedSaveNamesFileAndKeepsEdits_data();
    void failedSaveNamesFileAndKeepsEdits();
    void opensOnHugeLines_data();
    void opensOnHugeLines();

private:
    std::unique_ptr<TempGame> m_game;
    Session m_session;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<frmTarvik> m_window;
};

void TestWindowFaults::init()
{
    m_game = std::make_unique<TempGame>();
    QVERIFY(m_game->isValid());
    m_platform = std::make_unique<FakePlatform>();
    m_platform->stored = m_game->dir();
}

void TestWindowFaults::cleanup()
{
    m_window.reset();
    m_platform.reset();
    m_game.reset();
}

void TestWindowFaults::failedSaveNamesFileAndKeepsEdits_data()
{
    QTest::addColumn<bool>("handlingFails");   // else the definition file
    QTest::addColumn<bool>("replaceByFolder"); // else delete it
    QTest::addColumn<QString>("reasonFragment");

    QTest::newRow("handling file replaced by a folder") << true << true << QStringLiteral("folder");
    QTest::newRow("definition file replaced by a folder")
        << false << true << QStringLiteral("folder");
    QTest::newRow("definition file deleted")
        << false << false << QStringLiteral("no longer exists");
}

void TestWindowFaults::failedSaveNamesFileAndKeepsEdits()
{
    QFETCH(bool, handlingFails);
    QFETCH(bool, replaceByFolder);
    QFETCH(QString, reasonFragment);

    QVERIFY(m_game->writeBoth(Handling, Definition));
    m_window = std::make_unique<frmTarvik>(m_session, *m_platform);
    QVERIFY(startWindow(*m_window));
    QVERIFY(m_platform->messages.isEmpty());

    auto *mass = m_window->findChild<QLineEdit *>(QStringLiteral("txtValue_0"));
    QVERIFY(mass);
    QCOMPARE(mass->text(), QStringLiteral("1100.0"));
    mass->selectAll();
    QTest::keyClicks(mass, QStringLiteral("1234.5"));
    QCOMPARE(mass->text(), QStringLiteral("1234.5"));
    const Lines editedHandling = m_window->Data().HandlingLines();
    const Lines editedDefinition = m_window->Data().IDELines();
    QVERIFY(JoinLines(editedHandling).contains("mole 1234.5 "));

    const QString failing = handlingFails ? m_game->handlingPath() : m_game->idePath();
    QVERIFY(QFile::remove(failing));
    if (replaceByFolder)
        QVERIFY(QDir().mkpath(failing));

    auto *save = m_window->findChild<QWidget *>(QStringLiteral("cmdSave"));
    QVERIFY(save);
    QTest::mouseClick(save, Qt::LeftButton);

    QCOMPARE(m_platform->messages.size(), 1);
    const FakePlatform::Message message = m_platform->messages.takeFirst();
    QCOMPARE(message.icon, Platform::MessageIcon::Critical);
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(QDir::cleanPath(failing))),
             qPrintable(message.text));
    QVERIFY2(message.text.contains(reasonFragment, Qt::CaseInsensitive), qPrintable(message.text));
    // The edits are still in the field and in memory; the other file is whole.
    QCOMPARE(mass->text(), QStringLiteral("1234.5"));
    QCOMPARE(m_window->Data().HandlingLines(), editedHandling);
    QCOMPARE(m_window->Data().IDELines(), editedDefinition);
    if (handlingFails)
        QCOMPARE(TempGame::read(m_game->idePath()), Definition);
    else
        QCOMPARE(TempGame::read(m_game->handlingPath()), Handling);

    // With the file back, the next save writes the edits.
    if (replaceByFolder)
        QVERIFY(QDir(failing).removeRecursively());
    QVERIFY(TempGame::write(failing, handlingFails ? Handling : Definition));
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->messages.first().text, QStringLiteral("File Saved Successfully!"));
    QCOMPARE(TempGame::read(m_game->handlingPath()), JoinLines(editedHandling));
    QCOMPARE(TempGame::read(m_game->idePath()), JoinLines(editedDefinition));
}

void TestWindowFaults::opensOnHugeLines_data()
{
    QTest::addColumn<QByteArray>("handling");
    QTest::addColumn<QByteArray>("definition");
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<QString>("firstValue");

    // Wider on screen than any 16-bit coordinate reaches, and longer than
    // anything a 16-bit count holds.
    const int longName = 100000;
    QTest::newRow("single line of 100,000 bytes")
        << QByteArray(longName, 'h') + " 1.0 2.0" << QByteArray(longName, ',') << longName
        << QStringLiteral("1.0");
    QTest::newRow("handling line of 10,000 values")
        << manyValues(10000) << QByteArray("1, many, 250, 0.7") << 4 << QStringLiteral("v0");
}

void TestWindowFaults::opensOnHugeLines()
{
    QFETCH(QByteArray, handling);
    QFETCH(QByteArray, definition);
    QFETCH(int, nameLength);
    QFETCH(QString, firstValue);

    QVERIFY(m_game->writeBoth(handling, definition));
    m_window = std::make_unique<frmTarvik>(m_session, *m_platform);
    QVERIFY(startWindow(*m_window));
    QVERIFY(m_platform->messages.isEmpty());
    QCOMPARE(m_platform->endProgramCalls, 0);

    auto *vehicles = m_window->findChild<QComboBox *>(QStringLiteral("cmbVehicles"));
    QVERIFY(vehicles);
    QCOMPARE(vehicles->count(), 1);
    QCOMPARE(vehicles->currentText().size(), nameLength);
    auto *first = m_window->findChild<QLineEdit *>(QStringLiteral("txtValue_0"));
    QVERIFY(first);
    QCOMPARE(first->text(), firstValue);
    // The window paints and takes input with the line on show.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(!m_window->grab().isNull());
}

QTEST_MAIN(TestWindowFaults)
#include "TestWindowFaults.moc"
