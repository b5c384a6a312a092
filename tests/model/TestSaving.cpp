// Writing both game files back through GameData: what is written, what makes
// saving refuse, and that a failure on either file leaves both files and the
// lines in memory as they were. Failures are made to happen for real, in ways
// that bind the superuser too.
#include "FailingWriter.h"
#include "GameData.h"
#include "InodeFlag.h"
#include "LineScan.h"
#include "ShownVehicle.h"
#include "TempGame.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <functional>
#include <linux/fs.h>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// HERON's handling line as the fixture stores it, with a tab after the name and two blanks after
// 1500.0. init checks that the fixture holds it, so the replace() calls built on it below really
// change the expected bytes.
const QByteArray heronStored("HERON\t1500.0  2.3 5.0 1.6 0.0 0.1 -0.1 75 0.80 0.80 0.50 4 160.0 "
                             "22.0 F P 7.0 0.55 0 30.0 1.00 0.10 0.30 0.25 20000 0.30 -0.20 0.50 "
                             "0.0 0000001 0 0");
// The same line after showing: the tab and the double blank each become one blank and every other
// byte stays. Replacing heronStored by this in the bytes as read predicts the saved handling file.
const QByteArray heronShown("HERON 1500.0 2.3 5.0 1.6 0.0 0.1 -0.1 75 0.80 0.80 0.50 4 160.0 "
                            "22.0 F P 7.0 0.55 0 30.0 1.00 0.10 0.30 0.25 20000 0.30 -0.20 0.50 "
                            "0.0 0000001 0 0");
// HERON's definition line as stored, with a tab after each comma; init checks for it as for
// heronStored.
const QByteArray heronIdeStored("201,\theron,\theron,\tcar,\tHERON,\t238,\t0.8");
// Shown, the line is tidied; a wheel edit writes its wheel fields anew.
const QByteArray heronIdeTidied("201, heron, heron, car, HERON, 238, 0.8");
// Differs from heronIdeTidied only by the two blanks before 238, where the wheel fields are
// rewritten. Tests replace "238" in it with the typed rim "252" to predict the line after a rim
// edit.
const QByteArray heronIdeWritten("201, heron, heron, car, HERON,  238, 0.8");

// Paths from GameData and TempGame are compared after QDir::cleanPath, so a doubled or trailing
// separator or a "." part cannot make the same file compare unequal.
QString clean(const QString &path)
{
    return QDir::cleanPath(path);
}

// The names of the files in the game's data folder, hidden ones included, so
// that a temporary file left behind shows.
QStringList dataFiles(const TempGame &game)
{
    // The listing is sorted before it is returned, so comparing it with fixed lists such as
    // FilesAndBackups does not depend on the order the directory yields.
    QStringList names =
        QDir(game.dir() + QStringLiteral("/data"))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // QStringList::sort is case sensitive; with all-lowercase names this gives "default.ide"
    // before "handling.cfg", the order FilesAndBackups and the other expected lists use.
    names.sort();
    return names;
}

// The names of the data files and of their backups.
const QStringList FilesAndBackups{QStringLiteral("default.ide"), QStringLiteral("default.ide.bak"),
                                  QStringLiteral("handling.cfg"),
                                  QStringLiteral("handling.cfg.bak")};

// The file is removed and a folder of the same path with a subfolder "inside" is made, so the path
// exists but cannot be written as a file. The && stops at a failed removal, so no folder is made
// then; mkpath creates both levels.
bool replaceByFolder(const QString &path)
{
    return QFile::remove(path) && QDir().mkpath(path + QStringLiteral("/inside"));
}

// Runs work in a child process that has given up the superuser's rights, as
// permission bits bind any other user; a test run by another user runs it
// directly. The game folder is handed to the unprivileged user first.
// Returns what work returns, or -1 when the child could not run it.
int runUnprivileged(const QString &gameDir, const std::function<int()> &work)
{
    // Not the superuser: permission bits already bind this process, so work runs here and its
    // effects stay visible to the caller.
    if (geteuid() != 0)
        return work();
    // Used both as owner for chown and as the user and group the child switches to.
    const uid_t nobody = 65534;
    // Sets owner and group of one path; true only when chown succeeds.
    const auto handOver = [nobody](const QString &path) {
        return ::chown(QFile::encodeName(path).constData(), nobody, nobody) == 0;
    };
    // The game folder and everything below it, hidden entries included, are handed over before the
    // fork, so the child can create backups and replace files in the data folder. Any failed chown
    // gives -1 and no child is started.
    if (!handOver(gameDir))
        return -1;
    QDirIterator entries(gameDir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        if (!handOver(entries.next()))
            return -1;
    }
    // Flushed before fork so that output still buffered is not written twice, once by each
    // process.
    fflush(stdout);
    fflush(stderr);
    const pid_t child = fork();
    if (child < 0)
        return -1;
    // The child drops the group before the user: after setuid the process could no longer change
    // its group. A failed drop exits with the reserved code 100.
    if (child == 0) {
        if (setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(100);
        // work's result becomes the exit status, of which only the low eight bits reach the
        // parent, so work must return a value from 0 to 255 other than 100. _exit skips the exit
        // handlers and static destructors the child shares with the test process.
        _exit(work());
    }
    int status = 0;
    // A child that ended by a signal, or a wait that did not reap this child, counts as not run.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    // 100 is the code of a failed privilege drop and maps to -1, like any other failure to run
    // work.
    return WEXITSTATUS(status) == 100 ? -1 : WEXITSTATUS(status);
}

} // namespace

// Every slot runs on a fresh copy of the fixture game: QTest calls init before each test function
// and each data row, and the tests predict saved files by replacing known lines in the bytes init
// read.
class TestSaving : public QObject
{
    Q_OBJECT

private slots:
    // Assigning a new TempGame destroys the one the previous test used, so no test sees another's
    // files.
    void init();

    void loadReadsBothFiles();
    void filesInOtherCaseAreReadAndWritten();
    void saveWithoutShowingIsByteIdentical();
    void saveWritesShownAndEditedLinesOnly();
    void saveTwiceWritesSameBytes();
    void readOnlyFileIsMadeWritable_data();
    void readOnlyFileIsMadeWritable();
    void folderInPlaceOfFileFailsWithoutWriting_data();
    void folderInPlaceOfFileFailsWithoutWriting();
    void unreplaceableFileLeavesBothFilesWhole_data();
    void unreplaceableFileLeavesBothFilesWhole();
    void writeErrorLeavesBothFilesWhole_data();
    void writeErrorLeavesBothFilesWhole();
    void fileNotReadAtStartIsNeverWritten_data();
    void fileNotReadAtStartIsNeverWritten();
    void linesNotFromDiskAreNotSaved();
    void invalidValueBlocksSave_data();
    void invalidValueBlocksSave();
    void invalidValueInLineNoLongerShown();
    void changedOnDisk_data();
    void changedOnDisk();
    void ownSaveIsNoChangeOnDisk();
    void moreThanSixteenBitLines();

private:
    // Owned here and replaced by each init call.
    std::unique_ptr<TempGame> m_game;
    // The file bytes as copied from the fixture; they are the expected content after any save that
    // must leave the files whole. Tests that rewrite the files first assign the new bytes here.
    QByteArray m_handling;
    QByteArray m_ide;
};

void TestSaving::init()
{
    // A test that fails here stops before it touches GameData, since QVERIFY returns from init.
    m_game = std::make_unique<TempGame>();
    QVERIFY(m_game->isValid());
    QVERIFY(m_game->copyFixture(QStringLiteral("game")));
    m_handling = TempGame::read(m_game->handlingPath());
    m_ide = TempGame::read(m_game->idePath());
    // Without these lines in the fixture, the replace() calls in the tests would change nothing
    // and the expected bytes would silently equal the originals.
    QVERIFY(m_handling.contains(heronStored));
    QVERIFY(m_ide.contains(heronIdeStored));
}

void TestSaving::loadReadsBothFiles()
{
    GameData data;
    data.Load(m_game->dir());
    QCOMPARE(data.GameDir(), m_game->dir());
    QCOMPARE(clean(data.HandlingPath()), clean(m_game->handlingPath()));
    QCOMPARE(clean(data.IDEPath()), clean(m_game->idePath()));
    QVERIFY(data.HandlingReadOk());
    QVERIFY(data.IDEReadOk());
    // The handling file ends in CR LF, the definition file does not.
    QCOMPARE(data.HandlingLines().size(), 10);
    // The handling file ends in CR LF, so splitting gives an empty last line: nine lines of text
    // plus the empty one make the ten.
    QCOMPARE(data.HandlingLines().last(), QByteArray());
    QCOMPARE(data.IDELines().size(), 9);
    // The definition file ends without a line break, so its last element is the text "end" itself,
    // and there are nine lines.
    QCOMPARE(data.IDELines().last(), QByteArray("end"));
    // Loading keeps a line as stored, tab and double blank included; only showing a vehicle tidies
    // it.
    QCOMPARE(data.HandlingLines().at(3), heronStored);
    // Bytes outside ASCII (0xe9, 0xa9) come through unchanged, since lines are kept as bytes and
    // not decoded.
    QCOMPARE(data.HandlingLines().at(5), QByteArray("% a comment the editor never changes: "
                                                    "caf\xe9 \xa9"));

    // Each entry is recorded as name=key, so both fields are checked at once.
    QByteArrayList names;
    for (const VehicleEntry &entry : data.ListVehicles())
        names.append(entry.name + '=' + entry.key);
    // HERON is followed by a tab, so its list name runs on to the first blank.
    QCOMPARE(names, (QByteArrayList{"BADGER=BADGER", "HERON\t1500.=HERON", "KESTREL=KESTREL",
                                    "OTTER=OTTER1"}));
}

void TestSaving::filesInOtherCaseAreReadAndWritten()
{
    // Folders copied from a system that ignores case keep whatever case they
    // had; the files are found and saved under their own names.
    QDir dir(m_game->dir());
    // The folder and the handling file get other cases; the definition file keeps its name, so
    // both kinds are found.
    QVERIFY(dir.rename(QStringLiteral("data"), QStringLiteral("Data")));
    QVERIFY(dir.rename(QStringLiteral("Data/handling.cfg"), QStringLiteral("Data/HANDLING.CFG")));
    // These paths, in the new case, are the ones GameData must report and write.
    const QString handlingPath = dir.filePath(QStringLiteral("Data/HANDLING.CFG"));
    const QString idePath = dir.filePath(QStringLiteral("Data/default.ide"));

    GameData data;
    data.Load(m_game->dir());
    QVERIFY(data.HandlingReadOk());
    QVERIFY(data.IDEReadOk());
    QCOMPARE(clean(data.HandlingPath()), clean(handlingPath));
    // Showing HERON tidies its lines, so the save has something to write to both files.
    ShownVehicle fields(data);
    fields.show("HERON");
    const SaveResult result = data.Save();
    QVERIFY2(result.ok(), qPrintable(result.reason));
    QVERIFY(TempGame::read(handlingPath).contains(heronShown));
    QVERIFY(TempGame::read(idePath).contains(heronIdeTidied));
    QStringList files =
        QDir(dir.filePath(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    // Backups take the names the files were found under plus ".bak", and no temporary file is left
    // in the folder.
    QCOMPARE(files,
             (QStringList{QStringLiteral("HANDLING.CFG"), QStringLiteral("HANDLING.CFG.bak"),
                          QStringLiteral("default.ide"), QStringLiteral("default.ide.bak")}));
    // No file was created under the lowercase default name beside the renamed one.
    QVERIFY(!QFileInfo::exists(m_game->handlingPath()));
}

// With no vehicle shown, the save writes back the bytes exactly as read, and still leaves a backup
// of each file.
void TestSaving::saveWithoutShowingIsByteIdentical()
{
    GameData data;
    data.Load(m_game->dir());
    const SaveResult result = data.Save();
    QVERIFY2(result.ok(), qPrintable(result.reason));
    QCOMPARE(TempGame::read(m_game->handlingPath()), m_handling);
    QCOMPARE(TempGame::read(m_game->idePath()), m_ide);
    QCOMPARE(dataFiles(*m_game), FilesAndBackups);
}

void TestSaving::saveWritesShownAndEditedLinesOnly()
{
    GameData data;
    data.Load(m_game->dir());
    ShownVehicle fields(data);
    // Every vehicle is shown once, so every vehicle line is tidied, and HERON is shown last to be
    // edited.
    for (const VehicleEntry &entry : data.ListVehicles())
        fields.show(entry.key);
    fields.show("HERON");
    // Field 0 is the first value after the name: 1500.0 becomes 1600.0.
    fields.setValueText(0, QStringLiteral("1600.0"));
    // The rim text replaces 238 in HERON's definition line, which is then written in the
    // heronIdeWritten form.
    fields.setRimText(QStringLiteral("252"));

    const SaveResult result = data.Save();
    QVERIFY2(result.ok(), qPrintable(result.reason));

    // Lines shown are tidied, the edited ones are rebuilt with the edit, and
    // every other byte, final line break included, is as it was.
    QByteArray handling = m_handling;
    // The expected HERON line: the tidied form with the new first value.
    handling.replace(heronStored, QByteArray(heronShown).replace("1500.0", "1600.0"));
    // Another vehicle's line ends in three blanks before CR LF; tidying leaves one blank and keeps
    // the line break.
    handling.replace("0000040 0 1   \r\n", "0000040 0 1 \r\n");
    QByteArray ide = m_ide;
    ide.replace(heronIdeStored, QByteArray(heronIdeWritten).replace("238", "252"));
    // OTTER1's definition line was only shown, not edited, so it is just tidied: each pair of
    // blanks becomes one, and its wheel fields are not rewritten.
    ide.replace("202, otter, otter, car, OTTER1, 251,  0.65  ",
                "202, otter, otter, car, OTTER1, 251, 0.65 ");
    QCOMPARE(TempGame::read(m_game->handlingPath()), handling);
    QCOMPARE(TempGame::read(m_game->idePath()), ide);
    QCOMPARE(dataFiles(*m_game), FilesAndBackups);
    // The backups hold the bytes as they were read, before this save.
    QCOMPARE(TempGame::read(m_game->handlingPath() + QStringLiteral(".bak")), m_handling);
    QCOMPARE(TempGame::read(m_game->idePath() + QStringLiteral(".bak")), m_ide);
}

void TestSaving::saveTwiceWritesSameBytes()
{
    GameData data;
    data.Load(m_game->dir());
    ShownVehicle fields(data);
    fields.show("KESTREL");
    // Field 3 of KESTREL set to 1.5; the check below finds it among KESTREL's tidied values.
    fields.setValueText(3, QStringLiteral("1.5"));
    QVERIFY(data.Save().ok());
    const QByteArray handling = TempGame::read(m_game->handlingPath());
    const QByteArray ide = TempGame::read(m_game->idePath());
    QVERIFY(handling.contains("KESTREL 1200.0 2.0 4.5 1.5 0.0"));

    // A second save with no new edit must report Saved rather than ChangedOnDisk, so the
    // comparison base after the first save is what was written, and the bytes must not change.
    const SaveResult again = data.Save();
    QCOMPARE(again.status, SaveResult::Status::Saved);
    QCOMPARE(TempGame::read(m_game->handlingPath()), handling);
    QCOMPARE(TempGame::read(m_game->idePath()), ide);
}

void TestSaving::readOnlyFileIsMadeWritable_data()
{
    QTest::addColumn<bool>("handlingReadOnly");
    QTest::addColumn<bool>("ideReadOnly");
    QTest::newRow("handling file") << true << false;
    QTest::newRow("definition file") << false << true;
    QTest::newRow("both files") << true << true;
}

void TestSaving::readOnlyFileIsMadeWritable()
{
    QFETCH(bool, handlingReadOnly);
    QFETCH(bool, ideReadOnly);
    // Read bits for owner, group and others and no write bit at all.
    const QFileDevice::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (handlingReadOnly)
        QVERIFY(QFile::setPermissions(m_game->handlingPath(), readOnly));
    if (ideReadOnly)
        QVERIFY(QFile::setPermissions(m_game->idePath(), readOnly));

    GameData data;
    data.Load(m_game->dir());
    ShownVehicle fields(data);
    fields.show("HERON");
    // The superuser may write read-only files; the editor's user may not.
    const int status = runUnprivileged(m_game->dir(), [&data] { return int(data.Save().status); });
    QCOMPARE(status, int(SaveResult::Status::Saved));

    QVERIFY(TempGame::read(m_game->handlingPath()).contains(heronShown));
    QVERIFY(TempGame::read(m_game->idePath()).contains(heronIdeTidied));
    // The owner's write bit is set again on the rewritten file.
    QVERIFY(QFileInfo(m_game->handlingPath()).permissions() & QFileDevice::WriteOwner);
    QVERIFY(QFileInfo(m_game->idePath()).permissions() & QFileDevice::WriteOwner);
}

void TestSaving::folderInPlaceOfFileFailsWithoutWriting_data()
{
    QTest::addColumn<bool>("breakHandling"); // else the definition file

    QTest::newRow("handling file") << true;
    QTest::newRow("definition file") << false;
}

void TestSaving::folderInPlaceOfFileFailsWithoutWriting()
{
    QFETCH(bool, breakHandling);
    // Each row breaks one file and expects the other to keep its bytes.
    const QString broken = breakHandling ? m_game->handlingPath() : m_game->idePath();
    const QString intact = breakHandling ? m_game->idePath() : m_game->handlingPath();
    const QByteArray intactBytes = breakHandling ? m_ide : m_handling;

    GameData data;
    data.Load(m_game->dir());
    ShownVehicle fields(data);
    fields.show("HERON");
    fields.setValueText(0, QStringLiteral("1600.0"));
    fields.setRimText(QStringLiteral("252"));
    // Copies of the lines in memory, to prove that the failed save leaves them as they were.
    const Lines handlingLines = data.HandlingLines();
    const Lines ideLines = data.IDELines();

    // The folder takes the file's place after loading, so the lines in memory still stem from the
    // file.
    QVERIFY(replaceByFolder(broken));
    // Taken after the folder exists, so the comparison below checks that the save left no new
    // file, backup or temporary file.
    const QStringList filesBefore = dataFiles(*m_game);

    // Whether it is taken for a change by another program or not, nothing may
    // be written.
    const SaveResult refused = data.Save();
    QVERIFY(!refused.ok());
    QCOMPARE(TempGame::read(intact), intactBytes);

    // overwriteChangedFiles skips the changed-on-disk refusal, so the save must go on to the write
    // and fail there.
    SaveOptions overwrite;
    overwrite.overwriteChangedFiles = true;
    const SaveResult failed = data.Save(overwrite);
    QCOMPARE(failed.status, SaveResult::Status::Failed);
    // The failure names the folder's path, not the other file.
    QCOMPARE(clean(failed.path), clean(broken));
    QVERIFY(!failed.reason.isEmpty());

    QCOMPARE(TempGame::read(intact), intactBytes);
    // The folder and its subfolder still stand, so the save removed or replaced nothing.
    QVERIFY(QFileInfo(broken + QStringLiteral("/inside")).isDir());
    QCOMPARE(dataFiles(*m_game), filesBefore);
    QCOMPARE(data.HandlingLines(), handlingLines);
    QCOMPARE(data.IDELines(), ideLines);

    // Once the file is back as it was read, saving goes through, as nothing
    // of the failed attempt was taken for written.
    QVERIFY(QDir(broken).removeRecursively());
    // The exact bytes read are put back; a default save then succeeds, so the comparison base is
    // still what was read at load.
    QVERIFY(TempGame::write(broken, breakHandling ? m_handling : m_ide));
    const SaveResult saved = data.Save();
    QVERIFY2(saved.ok(), qPrintable(saved.reason));
    // Both edits reach the files.
    QVERIFY(TempGame::read(m_game->handlingPath()).contains("HERON 1600.0 2.3"));
    QVERIFY(TempGame::read(m_game->idePath()).contains("HERON,  252, 0.8"));
}

void TestSaving::unreplaceableFileLeavesBothFilesWhole_data()
{
    QTest::addColumn<bool>("breakHandling"); // else the definition file
    QTest::addColumn<int>("flag");

    // An immutable file is refused before anything is written; an append-only
    // one only when it is to be replaced, after the other file may have been.
    QTest::newRow("immutable handling file") << true << int(FS_IMMUTABLE_FL);
    QTest::newRow("immutable definition file") << false << int(FS_IMMUTABLE_FL);
    QTest::newRow("append-only handling file") << true << int(FS_APPEND_FL);
    QTest::newRow("append-only definition file") << false << int(FS_APPEND_FL);
}

void TestSaving::unreplaceableFileLeavesBothFilesWhole()
{
    QFETCH(bool, breakHandling);
    QFETCH(int, flag);
    const QString broken = breakHandling ? m_game->handlingPath() : m_game->idePath();

    GameData data;
    data.Load(m_game->dir());
    ShownVehicle fields(data);
    fields.show("HERON");
    fields.setValueText(0, QStringLiteral("1600.0"));
    fields.setRimText(QStringLiteral("252"));
    const Lines handlingLines = data.HandlingLines();
    const Lines ideLines = data.IDELines();

    {
        // The braces limit locked to the failing save; the second save below counts on the file
        // being replaceable once locked is gone.
        const InodeFlag locked(broken, flag);
        if (!locked.isSet())
            QSKIP("This file system or user cannot set inode flags.");
        const SaveResult result = data.Save();
        QCOMPARE(result.status, SaveResult::Status::Failed);
        QCOMPARE(clean(result.path), clean(broken));
        QVERIFY(!result.reason.isEmpty());
    }
    QCOMPARE(TempGame::read(m_game->handlingPath()), m_handling);
    QCOMPARE(TempGame::read(m_game->idePath()), m_ide);
    // No backup and no temporary file remains, even where the other file may have been replaced
    // first.
    QCOMPARE(dataFiles(*m_game),
             (QStringList{QStringLiteral("default.ide"), QStringLiteral("handling.cfg")}));
    QCOMPARE(data.HandlingLines(), handlingLines);
    QCOMPARE(data.IDELines(), ideLines);

    // The failed attempt counts as nothing written: once the file can be
    // replaced again, saving goes through without a changed-on-disk warning.
    const SaveResult saved = data.Save();
    QVERIFY2(saved.ok(), qPrintable(saved.reason));
    QVERIFY(TempGame::read(m_game->handlingPath()).contains("HERON 1600.0 2.3"));
    QVERIFY(TempGame::read(m_game->idePath()).contains("HERON,  252, 0.8"));
}

void TestSaving::writeErrorLeavesBothFilesWhole_data()
{
    QTest::addColumn<bool>("bigHandling"); // else the definition file is the big one

    QTest::newRow("handling file too big to write") << true;
    QTest::newRow("definition file too big to write") << false;
}

void TestSaving::writeErrorLeavesBothFilesWhole()
{
    // A file-size limit makes the write of the big file fail with the system's
    // own error, for the superuser as well. It is set in a child process, so
    // the test itself keeps writing freely.
    QFETCH(bool, bigHandling);
    // About 200 KiB behind a comment sign, twice the 100 KiB file-size limit set below, so only
    // the big file's write fails.
    const QByteArray padding = "; " + QByteArray(200 * 1024, 'x');
    if (bigHandling)
        m_handling = padding + "\r\n" + m_handling;
    else
        m_ide = "# " + padding + "\r\n" + m_ide;
    // Load then reads these bytes, and m_handling and m_ide now hold them for the comparisons
    // below.
    QVERIFY(m_game->writeBoth(m_handling, m_ide));
    const QString big = bigHandling ? m_game->handlingPath() : m_game->idePath();

    GameData data;
    data.Load(m_game->dir());
    ShownVehicle fields(data);
    fields.show("HERON");
    fields.setValueText(0, QStringLiteral("1600.0"));
    fields.setRimText(QStringLiteral("252"));
    const Lines handlingLines = data.HandlingLines();
    const Lines ideLines = data.IDELines();

    fflush(stdout);
    fflush(stderr);
    // The save runs in a child that holds a copy of data; only its exit code reports back, which
    // is why the checks are folded into codes.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Ignored, SIGXFSZ no longer ends the process at the limit; the write fails with an error
        // instead, which the save must report.
        signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are both 100 KiB and apply to the child only.
        const rlimit limit{100 * 1024, 100 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const SaveResult result = data.Save();
        int code = 0;
        if (result.status != SaveResult::Status::Failed)
            code = 1;
        else if (clean(result.path) != clean(big))
            code = 2;
        else if (result.reason.isEmpty())
            code = 3;
        else if (data.HandlingLines() != handlingLines || data.IDELines() != ideLines)
            code = 4;
        // _exit skips the test framework's exit handlers in the child.
        _exit(code);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    // 1: not reported as a failure, 2: another file named, 3: no reason given,
    // 4: the lines in memory changed.
    QCOMPARE(WEXITSTATUS(status), 0);

    // The parent sees both files with the padded bytes, and no backup or temporary file beside
    // them.
    QCOMPARE(TempGame::read(m_game->handlingPath()), m_handling);
    QCOMPARE(TempGame::read(m_game->idePath()), m_ide);
    QCOMPARE(dataFiles(*m_game),
             (QStringList{QStringLiteral("default.ide"), QStringLiteral("handling.cfg")}));

    // Without the limit the same save goes through.
    const SaveResult saved = data.Save();
    // The parent's data never saved, since the failed save ran on the child's copy.
    QVERIFY2(saved.ok(), qPrintable(saved.reason));
    QVERIFY(TempGame::read(m_game->handlingPath()).contains("HERON 1600.0 2.3"));
    QVERIFY(TempGame::read(m_game->idePath()).contains("HERON,  252, 0.8"));
}

void TestSaving::fileNotReadAtStartIsNeverWritten_data()
{
    QTest::addColumn<bool>("handlingUnread");
    QTest::addColumn<bool>("ideUnread");
    QTest::addColumn<bool>("folder"); // a folder in its place, else no file

    QTest::newRow("handling file missing") << true << false << false;
    QTest::newRow("definition file missing") << false << true << false;
    QTest::newRow("folder in place of the handling file") << true << false << true;
    QTest::newRow("folder in place of the definition file") << false << true << true;
    QTest::newRow("both files missing") << true << true << false;
    QTest::newRow("folders in place of both files") << true << true << true;
}

void TestSaving::fileNotReadAtStartIsNeverWritten()
{
    // A file that could not be read would be written back empty: it is left
    // alone, and the other file is saved.
    QFETCH(bool, handlingUnread);
    QFETCH(bool, ideUnread);
    QFETCH(bool, folder);
    QStringList unread;
    if (handlingUnread)
        unread.append(m_game->handlingPath());
    if (ideUnread)
        unread.append(m_game->idePath());
    // Each unread file is removed, or replaced by a folder, before Load.
    for (const QString &path : std::as_const(unread))
        QVERIFY(folder ? replaceByFolder(path) : QFile::remove(path));

    GameData data;
    data.Load(m_game->dir());
    // Read status and read error must agree for each file.
    QCOMPARE(data.HandlingReadOk(), !handlingUnread);
    QCOMPARE(data.IDEReadOk(), !ideUnread);
    QCOMPARE(data.HandlingReadError().isEmpty(), !handlingUnread);
    QCOMPARE(data.IDEReadError().isEmpty(), !ideUnread);

    // Edit what there is to edit, so that a save would have something to write.
    // Without the handling file there is no vehicle to edit, and the
    // definitions are written back as they were read.
    ShownVehicle fields(data);
    fields.show("HERON");
    fields.setValueText(0, QStringLiteral("1600.0"));
    fields.setRimText(QStringLiteral("252"));
    // Expected handling bytes after the HERON edit; used only when the handling file was read.
    QByteArray handling = m_handling;
    handling.replace(heronStored, QByteArray(heronShown).replace("1500.0", "1600.0"));
    QByteArray ide = m_ide;
    // Without the handling file HERON cannot be shown, so the rim edit does nothing and the
    // definitions stay as read.
    if (!handlingUnread)
        ide.replace(heronIdeStored, QByteArray(heronIdeWritten).replace("238", "252"));

    const QStringList filesBefore = dataFiles(*m_game);
    SaveOptions overwrite;
    overwrite.overwriteChangedFiles = true;
    // Both the default and the overwrite option leave unread files alone, so skipping the
    // changed-file check does not reach them.
    for (const SaveOptions &options : {SaveOptions(), overwrite}) {
        FailingWriter writer; // only to see which files the save reached
        const SaveResult result = data.Save(options, writer);
        QStringList leftAlone;
        for (const SaveResult::LeftAlone &file : result.leftAlone) {
            QVERIFY2(!file.reason.isEmpty(), qPrintable(file.path));
            leftAlone.append(clean(file.path));
        }
        // leftAlone must list the unread paths in the order unread was built: the handling file
        // before the definition file.
        QCOMPARE(leftAlone, unread);
        for (const QString &path : std::as_const(unread)) {
            const QString name = QFileInfo(path).fileName();
            QVERIFY2(!writer.begun().contains(name), qPrintable(writer.log().join(u',')));
            QVERIFY(!writer.begun().contains(name + QStringLiteral(".bak")));
        }
        // With both files unread there is nothing to save: NotReadAtStart names the handling file,
        // and the writer logged nothing.
        if (handlingUnread && ideUnread) {
            QCOMPARE(result.status, SaveResult::Status::NotReadAtStart);
            QCOMPARE(clean(result.path), unread.first());
            QVERIFY(!result.reason.isEmpty());
            QVERIFY(writer.log().isEmpty());
        } else {
            QVERIFY2(result.ok(), qPrintable(result.reason));
            const QString saved = handlingUnread ? m_game->idePath() : m_game->handlingPath();
            // Exactly one file is reported saved: the one that was read.
            QCOMPARE(result.savedPaths.size(), 1);
            QCOMPARE(clean(result.savedPaths.first()), clean(saved));
        }
    }
    if (!handlingUnread)
        QCOMPARE(TempGame::read(m_game->handlingPath()), handling);
    if (!ideUnread)
        QCOMPARE(TempGame::read(m_game->idePath()), ide);
    // A folder stays a folder and a missing file stays missing.
    for (const QString &path : std::as_const(unread)) {
        QCOMPARE(QFileInfo(path).isDir(), folder);
        QCOMPARE(QFileInfo::exists(path), folder);
    }
    // Beside what was there, only the backup of the file saved.
    QStringList files = filesBefore;
    if (!handlingUnread)
        files.append(QStringLiteral("handling.cfg.bak"));
    if (!ideUnread)
        files.append(QStringLiteral("default.ide.bak"));
    files.sort();
    QCOMPARE(dataFiles(*m_game), files);
}

void TestSaving::linesNotFromDiskAreNotSaved()
{
    GameData data;
    data.Load(m_game->dir());
    // SetLines replaces both lists with lines not loaded from the files, and saving must refuse
    // and leave both files as read.
    data.SetLines(Lines{"KESTREL 1 2"}, Lines{"200, KESTREL, 250, 0.7"});
    const SaveResult result = data.Save();
    QVERIFY(!result.ok());
    QCOMPARE(TempGame::read(m_game->handlingPath()), m_handling);
    QCOMPARE(TempGame::read(m_game->idePath()), m_ide);
}

void TestSaving::invalidValueBlocksSave_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");

    // 0 and 31 are the first and last value of a handling line: in heronShown, 1500.0 is value 0
    // and the final 0 is value 31.
    QTest::newRow("empty first value") << 0 << QString();
    QTest::newRow("empty last value") << 31 << QString();
}

void TestSaving::invalidValueBlocksSave()
{
    QFETCH(int, field);
    QFETCH(QString, typed);

    GameData data;
    data.Load(m_game->dir());
    ShownVehicle fields(data);
    fields.show("HERON");
    // HERON is edited first, so the save would write both files; the invalid KESTREL value must
    // block all of it.
    fields.setRimText(QStringLiteral("252"));
    fields.show("KESTREL");
    // The old text is kept to put it back later.
    const QString old = fields.valueText(field);
    fields.setValueText(field, typed);

    SaveOptions overwrite;
    overwrite.overwriteChangedFiles = true;
    // Neither option gets past an invalid value, so overwriteChangedFiles does not skip this
    // check.
    for (const SaveOptions &options : {SaveOptions(), overwrite}) {
        const SaveResult result = data.Save(options);
        QCOMPARE(result.status, SaveResult::Status::InvalidValue);
        QCOMPARE(result.vehicle, QByteArray("KESTREL"));
        QCOMPARE(result.field, field);
    }
    QCOMPARE(TempGame::read(m_game->handlingPath()), m_handling);
    QCOMPARE(TempGame::read(m_game->idePath()), m_ide);

    // Putting a sound value back unblocks the save, and the values after it
    // stand where they stood.
    fields.setValueText(field, old);
    // With the value restored, only the HERON edits show in the files.
    const SaveResult saved = data.Save();
    QVERIFY2(saved.ok(), qPrintable(saved.reason));
    QCOMPARE(TempGame::read(m_game->handlingPath()),
             QByteArray(m_handling).replace(heronStored, heronShown));
    QCOMPARE(TempGame::read(m_game->idePath()),
             QByteArray(m_ide).replace(heronIdeStored,
                                       QByteArray(heronIdeWritten).replace("238", "252")));
}

void TestSaving::invalidValueInLineNoLongerShown()
{
    GameData data;
    data.Load(m_game->dir());
    ShownVehicle fields(data);
    fields.show("OTTER1");
    fields.setValueText(5, QString());
    // Another vehicle is shown after the emptying, so the check must cover lines no longer on
    // display.
    fields.show("HERON");

    // The emptied value still stands in OTTER1's line, which saving would
    // write with its columns shifted.
    const SaveResult result = data.Save();
    QCOMPARE(result.status, SaveResult::Status::InvalidValue);
    QCOMPARE(result.vehicle, QByteArray("OTTER1"));
    QCOMPARE(result.field, 5);
    QCOMPARE(TempGame::read(m_game->handlingPath()), m_handling);
}

void TestSaving::changedOnDisk_data()
{
    QTest::addColumn<QByteArray>("handlingOnDisk"); // empty: left as read
    QTest::addColumn<QByteArray>("ideOnDisk");
    QTest::addColumn<bool>("handlingChanged");
    QTest::addColumn<bool>("ideChanged");

    // The fixture is read directly, so these bytes equal the copy init makes.
    const QByteArray handling =
        TempGame::read(QStringLiteral(TARVIK_TEST_DATA "/game/data/handling.cfg"));
    const QByteArray ide =
        TempGame::read(QStringLiteral(TARVIK_TEST_DATA "/game/data/default.ide"));
    // An appended line changes the file's length.
    QTest::newRow("handling file")
        << QByteArray(handling + "X 1\r\n") << QByteArray() << true << false;
    // The definition file is replaced by the single line "end".
    QTest::newRow("definition file") << QByteArray() << QByteArray("end") << false << true;
    QTest::newRow("both files") << QByteArray("X 1") << QByteArray("end") << true << true;
    // Same length and other bytes: the change must be found by content, not by size.
    QTest::newRow("same length, other bytes")
        << QByteArray(handling).replace("KESTREL 1200.0", "KESTREL 1300.0") << QByteArray() << true
        << false;
    // The same bytes written again are no change, so the check does not rest on the file having
    // been rewritten.
    QTest::newRow("written again with the same bytes") << handling << ide << false << false;
}

void TestSaving::changedOnDisk()
{
    QFETCH(QByteArray, handlingOnDisk);
    QFETCH(QByteArray, ideOnDisk);
    QFETCH(bool, handlingChanged);
    QFETCH(bool, ideChanged);

    GameData data;
    data.Load(m_game->dir());
    ShownVehicle fields(data);
    fields.show("HERON");
    fields.setValueText(0, QStringLiteral("1600.0"));
    fields.setRimText(QStringLiteral("252"));

    // The files are changed after loading, as another program would change them.
    if (!handlingOnDisk.isEmpty())
        QVERIFY(TempGame::write(m_game->handlingPath(), handlingOnDisk));
    if (!ideOnDisk.isEmpty())
        QVERIFY(TempGame::write(m_game->idePath(), ideOnDisk));
    // The bytes on disk before saving, to check that a refused save wrote nothing.
    const QByteArray handlingBefore = TempGame::read(m_game->handlingPath());
    const QByteArray ideBefore = TempGame::read(m_game->idePath());

    const SaveResult result = data.Save();
    if (!handlingChanged && !ideChanged) {
        QVERIFY2(result.ok(), qPrintable(result.reason));
    } else {
        QCOMPARE(result.status, SaveResult::Status::ChangedOnDisk);
        QStringList expected;
        if (handlingChanged)
            expected.append(clean(m_game->handlingPath()));
        if (ideChanged)
            expected.append(clean(m_game->idePath()));
        QStringList changed;
        // The changed paths come back in no fixed order, so both lists are cleaned and sorted.
        for (const QString &path : result.changedPaths)
            changed.append(clean(path));
        changed.sort();
        expected.sort();
        QCOMPARE(changed, expected);
        QCOMPARE(TempGame::read(m_game->handlingPath()), handlingBefore);
        QCOMPARE(TempGame::read(m_game->idePath()), ideBefore);

        SaveOptions overwrite;
        overwrite.overwriteChangedFiles = true;
        const SaveResult saved = data.Save(overwrite);
        QVERIFY2(saved.ok(), qPrintable(saved.reason));
    }
    QVERIFY(TempGame::read(m_game->handlingPath()).contains("HERON 1600.0 2.3"));
    QVERIFY(TempGame::read(m_game->idePath()).contains("HERON,  252, 0.8"));
    // After a successful save the lines in memory are exactly what is on disk.
    QCOMPARE(SplitLines(TempGame::read(m_game->handlingPath())), data.HandlingLines());
    QCOMPARE(SplitLines(TempGame::read(m_game->idePath())), data.IDELines());
}

void TestSaving::ownSaveIsNoChangeOnDisk()
{
    GameData data;
    data.Load(m_game->dir());
    ShownVehicle fields(data);
    fields.show("HERON");
    fields.setValueText(0, QStringLiteral("1600.0"));
    QVERIFY(data.Save().ok());

    // The lines in memory after a save still lead where a scan leads.
    for (const VehicleEntry &entry : data.ListVehicles()) {
        QCOMPARE(data.FindLine(entry.key), FindLineScan(data.HandlingLines(), entry.key));
        QCOMPARE(data.FindIDELine(entry.key), FindIDELineScan(data.IDELines(), entry.key));
    }

    // What this editor wrote is what it compares against from now on.
    fields.setValueText(0, QStringLiteral("1700.0"));
    const SaveResult second = data.Save();
    QCOMPARE(second.status, SaveResult::Status::Saved);
    QVERIFY(TempGame::read(m_game->handlingPath()).contains("HERON 1700.0 2.3"));

    // A change by another program after that is seen.
    QVERIFY(TempGame::write(m_game->handlingPath(), m_handling));
    fields.setValueText(0, QStringLiteral("1800.0"));
    const SaveResult third = data.Save();
    QCOMPARE(third.status, SaveResult::Status::ChangedOnDisk);
    // The refused save leaves the other program's bytes in place.
    QCOMPARE(TempGame::read(m_game->handlingPath()), m_handling);
}

void TestSaving::moreThanSixteenBitLines()
{
    QByteArray handling;
    QByteArray ide;
    // 40000 vehicles, more than 32767, the largest signed 16-bit value.
    for (int i = 0; i < 40000; ++i) {
        // The trailing X keeps names from being prefixes of one another: "CAR1X" is no prefix of
        // "CAR10X", as "CAR1" would be of "CAR10".
        const QByteArray name = "CAR" + QByteArray::number(i) + 'X';
        handling += name + " 1 2 3\r\n";
        ide += QByteArray::number(i) + ", " + name + ", 250, 0.7\r\n";
    }
    QVERIFY(m_game->writeBoth(handling, ide));

    GameData data;
    data.Load(m_game->dir());
    // 40000 lines ended by CR LF plus the empty last line give 40001.
    QCOMPARE(data.HandlingLines().size(), 40001);
    ShownVehicle fields(data);
    // Vehicle 39000 lies past 32767 lines into the file.
    fields.show("CAR39000X");
    QCOMPARE(fields.valueText(0), QStringLiteral("1"));
    fields.setValueText(0, QStringLiteral("9"));
    // The wheel size edit rewrites the wheel fields, giving two blanks before 250 and the new 0.9
    // in the expected definition line.
    fields.setWheelSizeText(QStringLiteral("0.9"));
    QVERIFY(data.Save().ok());

    handling.replace("CAR39000X 1 2 3", "CAR39000X 9 2 3");
    ide.replace("39000, CAR39000X, 250, 0.7", "39000, CAR39000X,  250, 0.9");
    QVERIFY(TempGame::read(m_game->handlingPath()) == handling);
    QVERIFY(TempGame::read(m_game->idePath()) == ide);
}

QTEST_GUILESS_MAIN(TestSaving)
#include "TestSaving.moc"
