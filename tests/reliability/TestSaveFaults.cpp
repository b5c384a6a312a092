// Saving while the system refuses: a file-size limit hit while writing, a
// read-only data folder, a file replaced by a folder or deleted after
// start-up, a file that could not be read at start-up. For each, the files on
// disk stay byte for byte as they were (but for the one that was read, when
// the other could not be), the edits in memory stay, the result names the
// file and the reason, and once the cause is gone a save writes everything.
//
// The editor runs in a child process (this executable started again with
// --save-child) that takes commands on its standard input, so that a fault can
// bind it alone: a file-size limit, or the rights of an unprivileged user,
// since the superuser that runs the tests ignores permission bits.
#include "GameData.h"
#include "ShownVehicle.h"
#include "TempGame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <iostream>
#include <pwd.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char ChildFlag[] = "--save-child";

// The edits every case makes: a new mass and a new wheel scale for one
// vehicle, so that both files change.
const QByteArray EditedVehicle("swift");
const QString EditedMass = QStringLiteral("4321.5");
const QString EditedWheelSize = QStringLiteral("0.93");

QByteArray handlingText()
{
    // The first vehicle's line is padded with runs of blanks and tabs, which
    // showing it removes: the text to be written is shorter than the file.
    QByteArray text = "; made-up vehicles for the save fault tests\r\n";
    text += "swift\t 1400.0    2.1    4.6    1.5    0.0    0.1    -0.2    70    0.75    0.85"
            "    0.52    5    150.0    22.0    R    P    7.5    0.55    0    32.0    1.3"
            "    0.12    0.28    0.3    21000    0.26    -0.14    0.5    0.3    2A00    0    1\r\n";
    text += "plod 2400.0 2.5 6.0 2.2 0.0 0.0 -0.3 80 0.65 0.70 0.45 4 110.0 12.0 F D 5.0 0.60 0 "
            "28.0 1.1 0.15 0.30 0.35 15000 0.30 -0.10 0.55 0.2 4088 1 1\r\n";
    return text;
}

QByteArray definitionText()
{
    // Longer than the handling text, so that a size limit can fall between.
    QByteArray text = "# made-up objects for the save fault tests\r\ncars\r\n";
    text += "301, swift, swift, car, SWIFT, 250, 0.7\r\n";
    text += "302, plod, plod, car, PLOD, 252, 0.9\r\n";
    for (int i = 0; i < 12; ++i)
        text += "# padding so that this file is the larger of the two, line " +
                QByteArray::number(i) + "\r\n";
    text += "end\r\n";
    return text;
}

// ---- The child: an editor session driven by commands. ----

void reply(const QByteArray &line)
{
    std::cout << line.constData() << std::endl;
}

QByteArray memory(const GameData &data)
{
    return JoinLines(data.HandlingLines()).toBase64() + ' ' + JoinLines(data.IDELines()).toBase64();
}

bool dropToNobody()
{
    const passwd *nobody = getpwnam("nobody");
    if (!nobody)
        return false;
    if (setgroups(0, nullptr) != 0 ||
        setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0 ||
        setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0)
        return false;
    // Changing user makes the process undumpable, which would keep the leak
    // checker of a sanitizer build from inspecting it at exit.
    prctl(PR_SET_DUMPABLE, 1);
    return true;
}

int runChild(const QString &gameDir, rlim_t sizeLimit, bool asNobody)
{
    if (asNobody && !dropToNobody()) {
        reply("error could not become nobody");
        return 1;
    }
    if (sizeLimit > 0) {
        // A write past the limit then fails with EFBIG instead of killing us.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{sizeLimit, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            reply("error could not set the size limit");
            return 1;
        }
    }
    reply("ready uid=" + QByteArray::number(geteuid()));

    GameData data;
    ShownVehicle fields(data);
    std::string command;
    while (std::getline(std::cin, command)) {
        if (command == "load") {
            data.Load(gameDir);
            reply("loaded " + QByteArray::number(data.HandlingReadOk()) + ' ' +
                  QByteArray::number(data.IDEReadOk()));
        } else if (command == "edit") {
            if (data.FindLine(EditedVehicle)) {
                fields.show(EditedVehicle);
                fields.setValueText(0, EditedMass);
                fields.setWheelSizeText(EditedWheelSize);
            }
            reply("edited " + memory(data));
        } else if (command == "save") {
            const SaveResult result = data.Save();
            const SaveResult::LeftAlone leftAlone = result.leftAlone.value(0);
            reply("saved " + QByteArray::number(int(result.status)) + ' ' +
                  result.path.toUtf8().toBase64() + ' ' + result.reason.toUtf8().toBase64() + ' ' +
                  memory(data) + ' ' + leftAlone.path.toUtf8().toBase64() + ' ' +
                  leftAlone.reason.toUtf8().toBase64());
        } else if (command == "unlimit") {
            const rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
            reply(setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "unlimited" : "error unlimit");
        } else {
            break;
        }
    }
    return 0;
}

// ---- The parent side. ----

class Child
{
public:
    bool start(const QString &gameDir, qint64 sizeLimit, bool asNobody)
    {
        m_process.setProgram(QCoreApplication::applicationFilePath());
        m_process.setArguments({QString::fromLatin1(ChildFlag), gameDir, QString::number(sizeLimit),
                                asNobody ? QStringLiteral("1") : QStringLiteral("0")});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(-1))
            return false;
        const QByteArray ready = readLine();
        if (!ready.startsWith("ready"))
            return false;
        qInfo("child editor running as %s", ready.constData());
        return true;
    }

    QList<QByteArray> ask(const QByteArray &command)
    {
        m_process.write(command + '\n');
        return readLine().split(' ');
    }

    ~Child()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            m_process.closeWriteChannel();
            m_process.waitForFinished(-1);
        }
    }

private:
    QByteArray readLine()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(-1))
                return QByteArray();
        }
        return m_process.readLine().trimmed();
    }

    QProcess m_process;
};

enum class Fault {
    SizeLimitBelowHandling,      // the handling file cannot be written at all
    SizeLimitBelowDefinition,    // the handling text fits, the definition text does not
    SizeLimitBelowOldHandling,   // ... nor does the old handling text, to put it back
    ReadOnlyDataFolder,          // as an unprivileged user
    HandlingReplacedByFolder,    // after start-up
    DefinitionReplacedByFolder,  // after start-up
    HandlingDeleted,             // after start-up
    DefinitionDeleted,           // after start-up
    HandlingUnreadableAtStart,   // as an unprivileged user
    DefinitionUnreadableAtStart, // as an unprivileged user
};

bool needsUnprivilegedUser(Fault fault)
{
    return fault == Fault::ReadOnlyDataFolder || fault == Fault::HandlingUnreadableAtStart ||
           fault == Fault::DefinitionUnreadableAtStart;
}

bool isAtStart(Fault fault)
{
    return fault == Fault::HandlingUnreadableAtStart || fault == Fault::DefinitionUnreadableAtStart;
}

// The texts the edits give, worked out here without any fault.
struct Expected
{
    QByteArray handling;
    QByteArray definition;
};

Expected editedTexts(const QString &gameDir)
{
    GameData data;
    data.Load(gameDir);
    ShownVehicle fields(data);
    fields.show(EditedVehicle);
    fields.setValueText(0, EditedMass);
    fields.setWheelSizeText(EditedWheelSize);
    return {JoinLines(data.HandlingLines()), JoinLines(data.IDELines())};
}

bool giveToNobody(const QString &path)
{
    const passwd *nobody = getpwnam("nobody");
    return nobody &&
           chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0;
}

bool setMode(const QString &path, mode_t mode)
{
    return chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

class TestSaveFaults : public QObject
{
    Q_OBJECT

private slots:
    void faultLeavesBothFilesAndTheEdits_data();
    void faultLeavesBothFilesAndTheEdits();
};

void TestSaveFaults::faultLeavesBothFilesAndTheEdits_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("handlingNamed"); // else the definition file
    QTest::addColumn<QString>("reasonFragment");

    QTest::newRow("size limit below the handling text")
        << Fault::SizeLimitBelowHandling << true << QStringLiteral("too large");
    QTest::newRow("size limit between the handling and the definition text")
        << Fault::SizeLimitBelowDefinition << false << QStringLiteral("too large");
    QTest::newRow("size limit below the old handling text too")
        << Fault::SizeLimitBelowOldHandling << false << QStringLiteral("too large");
    QTest::newRow("read-only data folder")
        << Fault::ReadOnlyDataFolder << true << QStringLiteral("ermission");
    QTest::newRow("handling file replaced by a folder")
        << Fault::HandlingReplacedByFolder << true << QStringLiteral("folder");
    QTest::newRow("definition file replaced by a folder")
        << Fault::DefinitionReplacedByFolder << false << QStringLiteral("folder");
    QTest::newRow("handling file deleted after start-up")
        << Fault::HandlingDeleted << true << QStringLiteral("no longer exists");
    QTest::newRow("definition file deleted after start-up")
        << Fault::DefinitionDeleted << false << QStringLiteral("no longer exists");
    QTest::newRow("handling file unreadable at start-up")
        << Fault::HandlingUnreadableAtStart << true << QStringLiteral("ermission");
    QTest::newRow("definition file unreadable at start-up")
        << Fault::DefinitionUnreadableAtStart << false << QStringLiteral("ermission");
}

void TestSaveFaults::faultLeavesBothFilesAndTheEdits()
{
    QFETCH(Fault, fault);
    QFETCH(bool, handlingNamed);
    QFETCH(QString, reasonFragment);

    TempGame game;
    QVERIFY(game.isValid());
    const QByteArray handling = handlingText();
    const QByteArray definition = definitionText();
    QVERIFY(game.writeBoth(handling, definition));
    const Expected expected = editedTexts(game.dir());
    QVERIFY(expected.handling != handling && expected.definition != definition);
    // The cases below depend on these sizes.
    QVERIFY(expected.handling.size() < handling.size());
    QVERIFY(handling.size() < expected.definition.size());

    const QString dataDir = game.dir() + QStringLiteral("/data");
    const QString namedPath = handlingNamed ? game.handlingPath() : game.idePath();

    bool asNobody = false;
    if (needsUnprivilegedUser(fault) && geteuid() == 0) {
        if (!getpwnam("nobody"))
            QSKIP("Running as the superuser, which ignores permissions, and there is no user "
                  "'nobody' to run the editor as; the fault could not happen.");
        qInfo("Running as the superuser, which ignores permissions: the editor runs as 'nobody'.");
        asNobody = true;
        for (const QString &path : {game.dir(), dataDir, game.handlingPath(), game.idePath()})
            QVERIFY(giveToNobody(path));
        QVERIFY(setMode(game.dir(), 0755));
    }

    qint64 sizeLimit = 0;
    switch (fault) {
    case Fault::SizeLimitBelowHandling:
        sizeLimit = expected.handling.size() / 2;
        break;
    case Fault::SizeLimitBelowDefinition:
        sizeLimit = (handling.size() + expected.definition.size()) / 2;
        break;
    case Fault::SizeLimitBelowOldHandling:
        sizeLimit = (expected.handling.size() + handling.size()) / 2;
        break;
    default:
        break;
    }

    Child child;
    const QString unreadable =
        fault == Fault::HandlingUnreadableAtStart ? game.handlingPath() : game.idePath();
    if (isAtStart(fault))
        QVERIFY(setMode(unreadable, 0));
    QVERIFY(child.start(game.dir(), sizeLimit, asNobody));

    QList<QByteArray> answer = child.ask("load");
    QCOMPARE(answer.value(0), QByteArray("loaded"));
    if (isAtStart(fault)) {
        // The fault has to have happened, or the case proves nothing.
        QCOMPARE(answer.value(1), QByteArray(handlingNamed ? "0" : "1"));
        QCOMPARE(answer.value(2), QByteArray(handlingNamed ? "1" : "0"));
    } else {
        QCOMPARE(answer.mid(1), QList<QByteArray>({"1", "1"}));
    }
    answer = child.ask("edit");
    QCOMPARE(answer.value(0), QByteArray("edited"));
    const QByteArray editedMemory = answer.value(1) + ' ' + answer.value(2);
    if (!isAtStart(fault)) {
        QCOMPARE(QByteArray::fromBase64(answer.value(1)), expected.handling);
        QCOMPARE(QByteArray::fromBase64(answer.value(2)), expected.definition);
    }

    switch (fault) {
    case Fault::ReadOnlyDataFolder:
        QVERIFY(setMode(dataDir, 0555));
        break;
    case Fault::HandlingReplacedByFolder:
    case Fault::DefinitionReplacedByFolder:
        QVERIFY(QFile::remove(namedPath));
        QVERIFY(QDir().mkpath(namedPath + QStringLiteral("/inside")));
        break;
    case Fault::HandlingDeleted:
    case Fault::DefinitionDeleted:
        QVERIFY(QFile::remove(namedPath));
        break;
    default:
        break;
    }

    answer = child.ask("save");
    QCOMPARE(answer.value(0), QByteArray("saved"));
    const auto status = SaveResult::Status(answer.value(1).toInt());
    // A file not read at start-up is left alone, and the other one saved.
    QCOMPARE(status, isAtStart(fault) ? SaveResult::Status::Saved : SaveResult::Status::Failed);
    const int named = isAtStart(fault) ? 6 : 2;
    QCOMPARE(QDir::cleanPath(QString::fromUtf8(QByteArray::fromBase64(answer.value(named)))),
             QDir::cleanPath(namedPath));
    const QString reason = QString::fromUtf8(QByteArray::fromBase64(answer.value(named + 1)));
    QVERIFY2(reason.contains(reasonFragment, Qt::CaseInsensitive), qPrintable(reason));
    QCOMPARE(answer.value(4) + ' ' + answer.value(5), editedMemory);

    // Whatever the fault left standing is as it was before the save, and no
    // temporary file is left beside the game files. Only beside a file not
    // read at start-up is the other one saved: the edit, when the handling
    // file was read, and no change otherwise, as the vehicle had no line to
    // edit; with a backup of its original.
    const bool deleted = fault == Fault::HandlingDeleted || fault == Fault::DefinitionDeleted;
    const bool folder =
        fault == Fault::HandlingReplacedByFolder || fault == Fault::DefinitionReplacedByFolder;
    if (!(handlingNamed && (deleted || folder)))
        QCOMPARE(TempGame::read(game.handlingPath()),
                 isAtStart(fault) && !handlingNamed ? expected.handling : handling);
    if (!(!handlingNamed && (deleted || folder)))
        QCOMPARE(TempGame::read(game.idePath()), definition);
    if (folder)
        QVERIFY(QFileInfo::exists(namedPath + QStringLiteral("/inside")));
    QStringList entries({QStringLiteral("default.ide"), QStringLiteral("handling.cfg")});
    if (deleted)
        entries.removeOne(QFileInfo(namedPath).fileName());
    if (isAtStart(fault)) {
        entries.append(handlingNamed ? QStringLiteral("default.ide.bak")
                                     : QStringLiteral("handling.cfg.bak"));
        entries.sort();
    }
    QCOMPARE(
        QDir(dataDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
        entries);

    // The cause removed, a save writes everything.
    switch (fault) {
    case Fault::SizeLimitBelowHandling:
    case Fault::SizeLimitBelowDefinition:
    case Fault::SizeLimitBelowOldHandling:
        QCOMPARE(child.ask("unlimit").value(0), QByteArray("unlimited"));
        break;
    case Fault::ReadOnlyDataFolder:
        QVERIFY(setMode(dataDir, 0755));
        break;
    case Fault::HandlingReplacedByFolder:
    case Fault::DefinitionReplacedByFolder:
        QVERIFY(QDir(namedPath).removeRecursively());
        Q_FALLTHROUGH();
    case Fault::HandlingDeleted:
    case Fault::DefinitionDeleted:
        QVERIFY(TempGame::write(namedPath, handlingNamed ? handling : definition));
        break;
    case Fault::HandlingUnreadableAtStart:
    case Fault::DefinitionUnreadableAtStart:
        // What could not be read was never in memory: the editor reads again.
        QVERIFY(setMode(unreadable, 0644));
        QCOMPARE(child.ask("load").mid(1), QList<QByteArray>({"1", "1"}));
        QCOMPARE(child.ask("edit").value(0), QByteArray("edited"));
        break;
    }
    answer = child.ask("save");
    QCOMPARE(answer.value(0), QByteArray("saved"));
    QCOMPARE(SaveResult::Status(answer.value(1).toInt()), SaveResult::Status::Saved);
    QCOMPARE(TempGame::read(game.handlingPath()), expected.handling);
    QCOMPARE(TempGame::read(game.idePath()), expected.definition);
}

int main(int argc, char *argv[])
{
    if (argc == 5 && qstrcmp(argv[1], ChildFlag) == 0) {
        return runChild(QString::fromLocal8Bit(argv[2]),
                        rlim_t(std::strtoull(argv[3], nullptr, 10)), qstrcmp(argv[4], "1") == 0);
    }
    QCoreApplication app(argc, argv);
    TestSaveFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestSaveFaults.moc"
