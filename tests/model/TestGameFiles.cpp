// The game files on disk (GameFiles): finding them in any case, reading them,
// telling a change by another program, and saving both together. A
// FailingWriter makes any step of a save fail, so that every failure path is
// tested without special rights: the save fails on the file named, leaves the
// folder as it was (bytes, names and permissions), puts back a file already
// replaced, and says so when even that fails.
#include "FailingWriter.h"
#include "GameFiles.h"
#include "TempGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QByteArray Handling("; made-up vehicles\r\n"
                          "SWIFT 1400.0 2.1 4.6\r\n"
                          "PLOD 2400.0 2.5 6.0\r\n");
const QByteArray Definition("cars\r\n"
                            "301, swift, SWIFT, 250, 0.7\r\n"
                            "302, plod, PLOD, 252, 0.9\r\n"
                            "end");

using Step = FailingWriter::Step;

QString clean(const QString &path)
{
    return QDir::cleanPath(path);
}

QStringList cleaned(const QStringList &paths)
{
    QStringList result;
    for (const QString &path : paths)
        result.append(clean(path));
    return result;
}

} // namespace

class TestGameFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void locate_data();
    void locate();
    void read_data();
    void read();
    void saveWritesEveryNewTextBeforeReplacingAny();
    void changedOnDisk_data();
    void changedOnDisk();
    void largeFileSavedWholeAndAnyChangeFound_data();
    void largeFileSavedWholeAndAnyChangeFound();
    void changeOfAnyLineOrBreakOfALargeFileFound();
    void failedStepChangesNothing_data();
    void failedStepChangesNothing();
    void rollbackFails_data();
    void rollbackFails();
    void readOnlyFile_data();
    void readOnlyFile();
    void backupMadeOnceWithTheOriginal();
    void backupThatExistsIsKept();

private:
    // Reads both files and edits one line of each, as the editor would.
    void loadAndEdit();
    QList<DataFile *> files() { return {&m_handling, &m_ide}; }
    QStringList dataFiles() const;
    QString backup(const QString &path) const { return path + QStringLiteral(".bak"); }

    std::unique_ptr<TempGame> m_game;
    DataFile m_handling;
    DataFile m_ide;
    QByteArray m_newHandling;
    QByteArray m_newDefinition;
};

void TestGameFiles::init()
{
    m_game = std::make_unique<TempGame>();
    QVERIFY(m_game->isValid());
    QVERIFY(m_game->writeBoth(Handling, Definition));
}

void TestGameFiles::loadAndEdit()
{
    m_handling = ReadDataFile(m_game->dir(), QStringLiteral("handling.cfg"));
    m_ide = ReadDataFile(m_game->dir(), QStringLiteral("default.ide"));
    QVERIFY(m_handling.readOk && m_ide.readOk);
    m_handling.lines[1] = "SWIFT 1500.0 2.1 4.6";
    m_ide.lines[1] = "301, swift, SWIFT,  251, 0.7";
    m_newHandling = JoinLines(m_handling.lines);
    m_newDefinition = JoinLines(m_ide.lines);
}

// The names in the data folder, hidden ones included, so that a temporary
// file left behind shows.
QStringList TestGameFiles::dataFiles() const
{
    return QDir(m_game->dir() + QStringLiteral("/data"))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

void TestGameFiles::locate_data()
{
    QTest::addColumn<QStringList>("made"); // files, or folders ending in '/'
    QTest::addColumn<QString>("located");

    QTest::newRow("exact names") << QStringList{QStringLiteral("data/handling.cfg")}
                                 << QStringLiteral("data/handling.cfg");
    QTest::newRow("folder and file in other case")
        << QStringList{QStringLiteral("Data/HANDLING.CFG")} << QStringLiteral("Data/HANDLING.CFG");
    QTest::newRow("exact file name wins")
        << QStringList{QStringLiteral("data/Handling.cfg"), QStringLiteral("data/handling.cfg")}
        << QStringLiteral("data/handling.cfg");
    QTest::newRow("exact folder name wins, though the file is elsewhere")
        << QStringList{QStringLiteral("data/"), QStringLiteral("DATA/handling.cfg")}
        << QStringLiteral("data/handling.cfg");
    QTest::newRow("no file: the name asked for")
        << QStringList{QStringLiteral("DATA/")} << QStringLiteral("DATA/handling.cfg");
    QTest::newRow("no folder: the names asked for")
        << QStringList() << QStringLiteral("data/handling.cfg");
    QTest::newRow("a folder of the file's name")
        << QStringList{QStringLiteral("data/HANDLING.cfg/")} << QStringLiteral("data/HANDLING.cfg");
}

void TestGameFiles::locate()
{
    QFETCH(QStringList, made);
    QFETCH(QString, located);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &path : std::as_const(made)) {
        if (path.endsWith(u'/'))
            QVERIFY(QDir(dir.path()).mkpath(path));
        else
            QVERIFY(QDir(dir.path()).mkpath(QFileInfo(path).path()) &&
                    TempGame::write(dir.filePath(path), "x"));
    }
    QCOMPARE(clean(LocateDataFile(dir.path(), QStringLiteral("handling.cfg"))),
             clean(dir.filePath(located)));
}

void TestGameFiles::read_data()
{
    QTest::addColumn<int>("kind"); // 0: the file, 1: no file, 2: a folder in its place
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("lines");

    QTest::newRow("lines split at CR LF only")
        << 0 << QByteArray("a 1\r\nb\n2\rc\r\n") << QByteArrayList{"a 1", "b\n2\rc", ""};
    QTest::newRow("empty file") << 0 << QByteArray() << QByteArrayList();
    QTest::newRow("no file") << 1 << QByteArray() << QByteArrayList();
    QTest::newRow("a folder in its place") << 2 << QByteArray() << QByteArrayList();
}

void TestGameFiles::read()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, lines);

    QVERIFY(QFile::remove(m_game->handlingPath()));
    if (kind == 0)
        QVERIFY(TempGame::write(m_game->handlingPath(), bytes));
    else if (kind == 2)
        QVERIFY(QDir().mkpath(m_game->handlingPath()));

    const DataFile file = ReadDataFile(m_game->dir(), QStringLiteral("handling.cfg"));
    QCOMPARE(clean(file.path), clean(m_game->handlingPath()));
    QCOMPARE(file.readOk, kind == 0);
    QCOMPARE(file.readError.isEmpty(), kind == 0);
    QCOMPARE(file.lines, lines);
    QCOMPARE(file.diskSize, kind == 0 ? bytes.size() : -1);

    // No game folder: nothing to read, and no path to write to either.
    const DataFile none = ReadDataFile(QString(), QStringLiteral("handling.cfg"));
    QVERIFY(!none.readOk);
    QVERIFY(none.path.isEmpty());
}

void TestGameFiles::saveWritesEveryNewTextBeforeReplacingAny()
{
    loadAndEdit();
    FailingWriter writer; // to see the order of the steps
    const SaveResult result = SaveDataFiles(files(), SaveOptions(), writer);
    QVERIFY2(result.ok(), qPrintable(result.reason));
    QCOMPARE(cleaned(result.savedPaths), cleaned({m_game->handlingPath(), m_game->idePath()}));
    QCOMPARE(cleaned(result.backupPaths),
             cleaned({backup(m_game->handlingPath()), backup(m_game->idePath())}));
    QVERIFY(result.leftAlone.isEmpty());

    QCOMPARE(TempGame::read(m_game->handlingPath()), m_newHandling);
    QCOMPARE(TempGame::read(m_game->idePath()), m_newDefinition);
    QCOMPARE(TempGame::read(backup(m_game->handlingPath())), Handling);
    QCOMPARE(TempGame::read(backup(m_game->idePath())), Definition);

    // Both new texts and both backups are written in full before the first
    // file is replaced, and the files are replaced last, in order.
    const QStringList log = writer.log();
    const qsizetype firstReplace = log.indexOf(QStringLiteral("commit handling.cfg"));
    QVERIFY2(firstReplace > 0, qPrintable(log.join(u',')));
    QCOMPARE(log.mid(firstReplace), (QStringList{QStringLiteral("commit handling.cfg"),
                                                 QStringLiteral("commit default.ide")}));
    for (const QString &step :
         {QStringLiteral("write handling.cfg"), QStringLiteral("write default.ide"),
          QStringLiteral("commit handling.cfg.bak"), QStringLiteral("commit default.ide.bak")})
        QVERIFY2(log.indexOf(step) >= 0 && log.indexOf(step) < firstReplace,
                 qPrintable(log.join(u',')));

    // What was written is what a change is measured against from now on.
    QCOMPARE(m_handling.diskSize, m_newHandling.size());
    const SaveResult again = SaveDataFiles(files(), SaveOptions(), FileWriter::system());
    QCOMPARE(again.status, SaveResult::Status::Saved);
    QVERIFY(again.backupPaths.isEmpty());
}

void TestGameFiles::changedOnDisk_data()
{
    QTest::addColumn<QByteArray>("handlingOnDisk"); // empty: as read
    QTest::addColumn<QByteArray>("ideOnDisk");
    QTest::addColumn<QStringList>("changed"); // file names

    QTest::newRow("handling file, same size")
        << QByteArray(Handling).replace("1400.0", "1400.5") << QByteArray()
        << QStringList{QStringLiteral("handling.cfg")};
    QTest::newRow("definition file, longer") << QByteArray() << QByteArray(Definition + "\r\n")
                                             << QStringList{QStringLiteral("default.ide")};
    QTest::newRow("both files") << QByteArray("x") << QByteArray("y")
                                << QStringList{QStringLiteral("handling.cfg"),
                                               QStringLiteral("default.ide")};
    QTest::newRow("written again with the same bytes") << Handling << Definition << QStringList();
}

void TestGameFiles::changedOnDisk()
{
    QFETCH(QByteArray, handlingOnDisk);
    QFETCH(QByteArray, ideOnDisk);
    QFETCH(QStringList, changed);

    loadAndEdit();
    if (!handlingOnDisk.isEmpty())
        QVERIFY(TempGame::write(m_game->handlingPath(), handlingOnDisk));
    if (!ideOnDisk.isEmpty())
        QVERIFY(TempGame::write(m_game->idePath(), ideOnDisk));
    const QByteArray handlingBefore = TempGame::read(m_game->handlingPath());
    const QByteArray ideBefore = TempGame::read(m_game->idePath());

    FailingWriter writer;
    const SaveResult result = SaveDataFiles(files(), SaveOptions(), writer);
    if (changed.isEmpty()) {
        QVERIFY2(result.ok(), qPrintable(result.reason));
        return;
    }
    QCOMPARE(result.status, SaveResult::Status::ChangedOnDisk);
    QStringList names;
    for (const QString &path : result.changedPaths)
        names.append(QFileInfo(path).fileName());
    QCOMPARE(names, changed);
    // Nothing is written while the user is asked, not even a backup.
    QCOMPARE(writer.log(), QStringList());
    QCOMPARE(TempGame::read(m_game->handlingPath()), handlingBefore);
    QCOMPARE(TempGame::read(m_game->idePath()), ideBefore);

    SaveOptions overwrite;
    overwrite.overwriteChangedFiles = true;
    // Overwritten, but the definition file cannot be replaced: the handling
    // file, replaced already, gets back what stood there before the save,
    // the other program's text where it wrote one.
    FailingWriter failing;
    failing.failAt(QStringLiteral("default.ide"), 1, Step::Commit);
    const SaveResult failed = SaveDataFiles(files(), overwrite, failing);
    QCOMPARE(failed.status, SaveResult::Status::Failed);
    QCOMPARE(failing.begun().count(QStringLiteral("handling.cfg")), 2);
    QCOMPARE(TempGame::read(m_game->handlingPath()), handlingBefore);
    QCOMPARE(TempGame::read(m_game->idePath()), ideBefore);
    QVERIFY(!QFile::exists(backup(m_game->handlingPath())));

    const SaveResult saved = SaveDataFiles(files(), overwrite, FileWriter::system());
    QVERIFY2(saved.ok(), qPrintable(saved.reason));
    QCOMPARE(TempGame::read(m_game->handlingPath()), m_newHandling);
    QCOMPARE(TempGame::read(m_game->idePath()), m_newDefinition);
    // The backup holds what was replaced: the other program's text.
    QCOMPARE(TempGame::read(backup(m_game->handlingPath())), handlingBefore);
}

void TestGameFiles::largeFileSavedWholeAndAnyChangeFound_data()
{
    // Where another program changes a byte of a file of some megabytes, as a
    // fraction of its size; none: no change.
    QTest::addColumn<double>("where");

    QTest::newRow("no change") << -1.0;
    QTest::newRow("first byte") << 0.0;
    QTest::newRow("a tenth in") << 0.1;
    QTest::newRow("a third in") << 0.33;
    QTest::newRow("the middle") << 0.5;
    QTest::newRow("near the end") << 0.97;
    QTest::newRow("last byte") << 1.0;
}

void TestGameFiles::largeFileSavedWholeAndAnyChangeFound()
{
    QFETCH(double, where);

    // Lines of many lengths, so that no boundary inside the files falls
    // anywhere in particular.
    QByteArray handling;
    for (int i = 0; i < 60000; ++i) {
        handling +=
            "CAR" + QByteArray::number(i) + " 1400.0 2.1 4.6" + QByteArray(i % 23, '7') + "\r\n";
    }
    QVERIFY(m_game->writeBoth(handling, Definition));
    loadAndEdit();
    m_handling.lines[30000] = "CAR30000 1500.0 2.1 4.6";
    m_newHandling = JoinLines(m_handling.lines);

    QByteArray onDisk = handling;
    if (where >= 0) {
        const qsizetype at = std::min(qsizetype(where * double(onDisk.size())), onDisk.size() - 1);
        onDisk[at] = onDisk[at] == 'x' ? 'y' : 'x';
        QVERIFY(TempGame::write(m_game->handlingPath(), onDisk));
    }
    const SaveResult result = SaveDataFiles(files(), SaveOptions(), FileWriter::system());
    if (where >= 0) {
        QCOMPARE(result.status, SaveResult::Status::ChangedOnDisk);
        QCOMPARE(cleaned(result.changedPaths), QStringList{clean(m_game->handlingPath())});
        QCOMPARE(TempGame::read(m_game->handlingPath()), onDisk);
        return;
    }
    QVERIFY2(result.ok(), qPrintable(result.reason));
    QCOMPARE(TempGame::read(m_game->handlingPath()), m_newHandling);
    QCOMPARE(TempGame::read(backup(m_game->handlingPath())), handling);
    // What was written is what the next save compares the file with.
    const SaveResult again = SaveDataFiles(files(), SaveOptions(), FileWriter::system());
    QVERIFY2(again.ok(), qPrintable(again.reason));
}

void TestGameFiles::changeOfAnyLineOrBreakOfALargeFileFound()
{
    // Few lines, each long enough that the file is read back in several
    // pieces of a few lines each: every line and every line break in turn is
    // the one another program changed.
    QByteArrayList lines;
    for (int i = 0; i < 40; ++i)
        lines.append("CAR" + QByteArray::number(i) + ' ' + QByteArray(15000 + 997 * i, '1'));
    const QByteArray handling = JoinLines(lines);
    QVERIFY(m_game->writeBoth(handling, Definition));
    loadAndEdit();
    QVERIFY(SaveDataFiles(files(), SaveOptions(), FileWriter::system()).ok());
    QCOMPARE(TempGame::read(m_game->handlingPath()), m_newHandling);

    QList<qsizetype> changes;
    qsizetype end = 0;
    for (const QByteArray &line : m_handling.lines) {
        changes << end << end + line.size() - 1; // the line's first and last byte
        end += line.size();
        if (end < m_newHandling.size())
            changes << end << end + 1; // its CR and its LF
        end += 2;
    }
    for (const qsizetype at : std::as_const(changes)) {
        QByteArray onDisk = m_newHandling;
        onDisk[at] = onDisk[at] == 'x' ? 'y' : 'x';
        QVERIFY(TempGame::write(m_game->handlingPath(), onDisk));
        FailingWriter writer;
        const SaveResult result = SaveDataFiles(files(), SaveOptions(), writer);
        QVERIFY2(result.status == SaveResult::Status::ChangedOnDisk,
                 qPrintable(QStringLiteral("byte %1 of %2").arg(at).arg(onDisk.size())));
        QCOMPARE(writer.log(), QStringList());
    }
    QVERIFY(TempGame::write(m_game->handlingPath(), m_newHandling));
    QVERIFY(SaveDataFiles(files(), SaveOptions(), FileWriter::system()).ok());
}

void TestGameFiles::failedStepChangesNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("putBack"); // the handling file was replaced and put back

    const QString handling = QStringLiteral("handling.cfg");
    const QString ide = QStringLiteral("default.ide");
    QTest::newRow("beginning the handling file") << handling << Step::Begin << false;
    QTest::newRow("writing the handling file") << handling << Step::Write << false;
    QTest::newRow("beginning the definition file") << ide << Step::Begin << false;
    QTest::newRow("writing the definition file") << ide << Step::Write << false;
    QTest::newRow("replacing the handling file") << handling << Step::Commit << false;
    QTest::newRow("replacing the definition file, after the handling file")
        << ide << Step::Commit << true;
    QTest::newRow("beginning the handling backup")
        << QStringLiteral("handling.cfg.bak") << Step::Begin << false;
    QTest::newRow("writing the definition backup")
        << QStringLiteral("default.ide.bak") << Step::Write << false;
    QTest::newRow("finishing the definition backup, after the handling backup")
        << QStringLiteral("default.ide.bak") << Step::Commit << false;
}

void TestGameFiles::failedStepChangesNothing()
{
    QFETCH(QString, file);
    QFETCH(Step, step);
    QFETCH(bool, putBack);

    loadAndEdit();
    const QStringList before = dataFiles();
    FailingWriter writer;
    writer.failAt(file, 1, step);
    const SaveResult result = SaveDataFiles(files(), SaveOptions(), writer);

    QCOMPARE(result.status, SaveResult::Status::Failed);
    QCOMPARE(QFileInfo(result.path).fileName(), file);
    QCOMPARE(result.reason, FailingWriter::reason(step, file));
    QVERIFY(result.savedPaths.isEmpty());
    QVERIFY(result.backupPaths.isEmpty());
    QCOMPARE(writer.begun().count(QStringLiteral("handling.cfg")), putBack ? 2 : 1);

    // Byte for byte as before, and no backup or temporary file left behind.
    QCOMPARE(TempGame::read(m_game->handlingPath()), Handling);
    QCOMPARE(TempGame::read(m_game->idePath()), Definition);
    QCOMPARE(dataFiles(), before);

    // Nothing of the failed attempt counts as written: the next save is no
    // conflict with another program, and writes everything.
    const SaveResult saved = SaveDataFiles(files(), SaveOptions(), FileWriter::system());
    QVERIFY2(saved.ok(), qPrintable(saved.reason));
    QCOMPARE(TempGame::read(m_game->handlingPath()), m_newHandling);
    QCOMPARE(TempGame::read(m_game->idePath()), m_newDefinition);
    QCOMPARE(TempGame::read(backup(m_game->handlingPath())), Handling);
    QCOMPARE(TempGame::read(backup(m_game->idePath())), Definition);
}

void TestGameFiles::rollbackFails_data()
{
    QTest::addColumn<Step>("step"); // of putting the handling file back

    QTest::newRow("beginning") << Step::Begin;
    QTest::newRow("writing") << Step::Write;
    QTest::newRow("replacing") << Step::Commit;
}

void TestGameFiles::rollbackFails()
{
    QFETCH(Step, step);

    loadAndEdit();
    FailingWriter writer;
    writer.failAt(QStringLiteral("default.ide"), 1, Step::Commit);
    writer.failAt(QStringLiteral("handling.cfg"), 2, step);
    const SaveResult result = SaveDataFiles(files(), SaveOptions(), writer);

    // The truth: the handling file holds the new text, the definition file
    // its old one, and why each is so.
    QCOMPARE(result.status, SaveResult::Status::RollbackFailed);
    QVERIFY(!result.ok());
    QCOMPARE(clean(result.path), clean(m_game->idePath()));
    QCOMPARE(result.reason, FailingWriter::reason(Step::Commit, QStringLiteral("default.ide")));
    QCOMPARE(cleaned(result.newTextPaths), QStringList{clean(m_game->handlingPath())});
    QCOMPARE(result.rollbackReason, FailingWriter::reason(step, QStringLiteral("handling.cfg")));
    QCOMPARE(TempGame::read(m_game->handlingPath()), m_newHandling);
    QCOMPARE(TempGame::read(m_game->idePath()), Definition);

    // The backups stay, since the handling file's old text is nowhere else.
    QCOMPARE(cleaned(result.backupPaths),
             cleaned({backup(m_game->handlingPath()), backup(m_game->idePath())}));
    QCOMPARE(TempGame::read(backup(m_game->handlingPath())), Handling);
    QCOMPARE(TempGame::read(backup(m_game->idePath())), Definition);
    QCOMPARE(dataFiles(),
             (QStringList{QStringLiteral("default.ide"), QStringLiteral("default.ide.bak"),
                          QStringLiteral("handling.cfg"), QStringLiteral("handling.cfg.bak")}));
}

void TestGameFiles::readOnlyFile_data()
{
    QTest::addColumn<bool>("handlingReadOnly");
    QTest::addColumn<bool>("ideReadOnly");
    QTest::addColumn<QString>("file"); // the file whose step fails; empty: none
    QTest::addColumn<Step>("step");

    QTest::newRow("read-only handling file, saved") << true << false << QString() << Step::Begin;
    QTest::newRow("both read-only, saved") << true << true << QString() << Step::Begin;
    QTest::newRow("read-only handling file, its text cannot be written")
        << true << false << QStringLiteral("handling.cfg") << Step::Write;
    QTest::newRow("read-only handling file, replaced and put back")
        << true << false << QStringLiteral("default.ide") << Step::Commit;
    QTest::newRow("read-only definition file, cannot be replaced")
        << false << true << QStringLiteral("default.ide") << Step::Commit;
    QTest::newRow("both read-only, a backup cannot be written")
        << true << true << QStringLiteral("default.ide.bak") << Step::Write;
}

void TestGameFiles::readOnlyFile()
{
    QFETCH(bool, handlingReadOnly);
    QFETCH(bool, ideReadOnly);
    QFETCH(QString, file);
    QFETCH(Step, step);

    const QFileDevice::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QStringList readOnlyPaths;
    if (handlingReadOnly)
        readOnlyPaths.append(m_game->handlingPath());
    if (ideReadOnly)
        readOnlyPaths.append(m_game->idePath());
    for (const QString &path : std::as_const(readOnlyPaths))
        QVERIFY(QFile::setPermissions(path, readOnly));
    QList<QFileDevice::Permissions> before;
    for (const QString &path : std::as_const(readOnlyPaths))
        before.append(QFile::permissions(path));

    loadAndEdit();
    FailingWriter writer;
    if (!file.isEmpty())
        writer.failAt(file, 1, step);
    const SaveResult result = SaveDataFiles(files(), SaveOptions(), writer);

    if (file.isEmpty()) {
        // Saved, and writable for its owner from now on.
        QVERIFY2(result.ok(), qPrintable(result.reason));
        QCOMPARE(TempGame::read(m_game->handlingPath()), m_newHandling);
        QCOMPARE(TempGame::read(m_game->idePath()), m_newDefinition);
        for (const QString &path : std::as_const(readOnlyPaths))
            QVERIFY2(QFile::permissions(path) & QFileDevice::WriteOwner, qPrintable(path));
        return;
    }
    // Not saved: the permissions are back as they were, with the bytes.
    QCOMPARE(result.status, SaveResult::Status::Failed);
    for (qsizetype i = 0; i < readOnlyPaths.size(); ++i)
        QCOMPARE(QFile::permissions(readOnlyPaths.at(i)), before.at(i));
    QCOMPARE(TempGame::read(m_game->handlingPath()), Handling);
    QCOMPARE(TempGame::read(m_game->idePath()), Definition);
}

void TestGameFiles::backupMadeOnceWithTheOriginal()
{
    loadAndEdit();
    QVERIFY(SaveDataFiles(files(), SaveOptions(), FileWriter::system()).ok());
    QCOMPARE(TempGame::read(backup(m_game->handlingPath())), Handling);

    // A later save replaces the file, never its backup.
    m_handling.lines[2] = "PLOD 2500.0 2.5 6.0";
    FailingWriter writer;
    const SaveResult again = SaveDataFiles(files(), SaveOptions(), writer);
    QVERIFY2(again.ok(), qPrintable(again.reason));
    QVERIFY(again.backupPaths.isEmpty());
    QVERIFY(!writer.begun().contains(QStringLiteral("handling.cfg.bak")));
    QCOMPARE(TempGame::read(m_game->handlingPath()), JoinLines(m_handling.lines));
    QCOMPARE(TempGame::read(backup(m_game->handlingPath())), Handling);
    QCOMPARE(TempGame::read(backup(m_game->idePath())), Definition);
}

void TestGameFiles::backupThatExistsIsKept()
{
    // Whoever made it, a backup that exists before the first save stays as
    // it is; the other file still gets its own.
    const QByteArray older("an older backup");
    QVERIFY(TempGame::write(backup(m_game->handlingPath()), older));
    loadAndEdit();
    const SaveResult result = SaveDataFiles(files(), SaveOptions(), FileWriter::system());
    QVERIFY2(result.ok(), qPrintable(result.reason));
    QCOMPARE(cleaned(result.backupPaths), QStringList{clean(backup(m_game->idePath()))});
    QCOMPARE(TempGame::read(backup(m_game->handlingPath())), older);
    QCOMPARE(TempGame::read(backup(m_game->idePath())), Definition);
    QCOMPARE(TempGame::read(m_game->handlingPath()), m_newHandling);
}

QTEST_GUILESS_MAIN(TestGameFiles)
#include "TestGameFiles.moc"
