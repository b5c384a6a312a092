#include "GameFiles.h"

#include "FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

// What a save knows of one file it writes.
struct Pending
{
    DataFile *file = nullptr;
    // What the file held when the save began, to back it up or put it back:
    // its saved lines, unless another program changed it.
    bool changedOnDisk = false;
    QByteArray changedBytes; // what another program left there
    QFileDevice::Permissions permissions;
    bool permissionsChanged = false;
    std::unique_ptr<ReplacingFile> replacement;
    qint64 newSize = 0;
    bool committed = false;
};

// Large enough that a read or a write costs little beside the bytes it
// carries (saving 10,000 vehicles in pieces of 64 KiB took 1.5 times as long
// as copying both files through QSaveFile, 1.3 times in these), small enough
// that the joined text of a large file is never held whole.
constexpr qsizetype Piece = 256 * 1024;

// The end of the piece of the file's text that begins with line first: whole
// lines, each with the CR LF before it but the file's first, until they hold
// Piece bytes or the lines end; *size is their size so joined. The pieces one
// after the other are the file's text.
qsizetype pieceEnd(const Lines &lines, qsizetype first, qsizetype *size)
{
    qsizetype end = first;
    *size = 0;
    for (; end < lines.size() && *size < Piece; ++end)
        *size += (end > 0 ? 2 : 0) + lines[end].size();
    return end;
}

// Writes the lines joined with CR LF.
bool writeLines(ReplacingFile &file, const Lines &lines, qint64 *size)
{
    QByteArray piece;
    *size = 0;
    qsizetype first = 0;
    do {
        qsizetype pieceSize = 0;
        const qsizetype end = pieceEnd(lines, first, &pieceSize);
        piece.resize(pieceSize);
        char *out = piece.data();
        for (; first < end; ++first) {
            if (first > 0) {
                *out++ = '\r';
                *out++ = '\n';
            }
            const QByteArray &line = lines[first];
            if (!line.isEmpty())
                std::memcpy(out, line.constData(), size_t(line.size()));
            out += line.size();
        }
        if (!file.write(piece))
            return false;
        *size += pieceSize;
    } while (first < lines.size());
    return true;
}

// Whether the file still holds the lines joined with CR LF; nothing, with
// *error set, when it cannot be read. It is read a piece at a time: holding
// the whole text of both files beside their lines made saving the peak of a
// session's memory, 4.4 bytes for each byte of the files at 10,000 vehicles,
// against 3.5 read so (the target is 4).
std::optional<bool> holdsLines(const QString &path, const Lines &lines, qint64 size, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return std::nullopt;
    }
    if (file.size() != size)
        return false;
    QByteArray piece;
    qsizetype first = 0;
    do {
        qsizetype pieceSize = 0;
        const qsizetype end = pieceEnd(lines, first, &pieceSize);
        // After the last line one byte more is asked for, which is there only
        // if the file goes on.
        piece.resize(pieceSize + (end < lines.size() ? 0 : 1));
        const qint64 got = file.read(piece.data(), piece.size());
        if (got < 0) {
            *error = file.errorString();
            return std::nullopt;
        }
        if (got != pieceSize)
            return false;
        // Compared where they stand: joined first, as for writing them,
        // saving 10,000 vehicles took 1.42 to 1.49 times as long as copying
        // both files through QSaveFile, against 1.37 to 1.41 (target 1.5).
        const char *at = piece.constData();
        for (; first < end; ++first) {
            if (first > 0) {
                if (at[0] != '\r' || at[1] != '\n')
                    return false;
                at += 2;
            }
            const QByteArray &line = lines[first];
            if (!line.isEmpty() && std::memcmp(at, line.constData(), size_t(line.size())) != 0)
                return false;
            at += line.size();
        }
    } while (first < lines.size());
    return true;
}

// Writes what the file held when the save began in a file of its own.
bool writeOld(FileWriter &writer, const QString &path, const Pending &p, QString *error)
{
    std::unique_ptr<ReplacingFile> file = writer.begin(path, error);
    if (!file)
        return false;
    qint64 size = 0;
    const bool written =
        p.changedOnDisk ? file->write(p.changedBytes) : writeLines(*file, p.file->saved, &size);
    if (!written || !file->commit()) {
        *error = file->errorString();
        return false;
    }
    return true;
}

} // namespace

QString LocateDataFile(const QString &gameDir, const QString &fileName)
{
    QDir dir(gameDir);
    QString path;
    const QString components[] = {QStringLiteral("data"), fileName};
    for (const QString &name : components) {
        QString found = name;
        if (!dir.exists(name)) {
            const QStringList entries = dir.entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString &entry : entries) {
                if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                    found = entry;
                    break;
                }
            }
        }
        path = dir.filePath(found);
        dir.setPath(path);
    }
    return path;
}

DataFile ReadDataFile(const QString &gameDir, const QString &fileName)
{
    DataFile file;
    if (gameDir.isEmpty())
        return file;
    file.path = LocateDataFile(gameDir, fileName);
    FileRead read = ReadTextFile(file.path);
    file.readOk = read.ok;
    file.readError = read.error;
    if (read.ok) {
        file.diskSize = read.text.size();
        file.lines = SplitLines(read.text);
        file.saved = file.lines;
    }
    return file;
}

SaveResult SaveDataFiles(const QList<DataFile *> &files, const SaveOptions &options,
                         FileWriter &writer)
{
    SaveResult result;
    std::vector<Pending> pending;
    for (DataFile *file : files) {
        if (file->readOk)
            pending.push_back(Pending{file, false, {}, {}, false, nullptr, 0, false});
        else
            result.leftAlone.append({file->path, file->readError});
    }
    if (pending.empty()) {
        result.status = SaveResult::Status::NotReadAtStart;
        if (!files.isEmpty()) {
            result.path = files.front()->path;
            result.reason = files.front()->readError;
        }
        return result;
    }

    auto restorePermissions = [&pending] {
        for (const Pending &p : pending) {
            if (p.permissionsChanged)
                QFile::setPermissions(p.file->path, p.permissions);
        }
    };
    // A save that fails leaves the folder as it found it: the backups it made
    // go too, as the originals they copy are still in place.
    auto fail = [&](const QString &path, const QString &reason) {
        restorePermissions();
        for (const QString &backup : std::as_const(result.backupPaths))
            QFile::remove(backup);
        SaveResult failed;
        failed.status = SaveResult::Status::Failed;
        failed.path = path;
        failed.reason = reason;
        return failed;
    };

    // Another program may have changed a file since it was read.
    for (Pending &p : pending) {
        const QString &path = p.file->path;
        const QFileInfo info(path);
        if (!info.exists())
            return fail(path, QStringLiteral("The file no longer exists."));
        if (info.isDir())
            return fail(path, QStringLiteral("It is a folder, not a file."));
        QString error;
        const std::optional<bool> same = holdsLines(path, p.file->saved, p.file->diskSize, &error);
        if (!same)
            return fail(path, error);
        p.changedOnDisk = !*same;
        if (p.changedOnDisk)
            result.changedPaths.append(path);
    }
    if (!result.changedPaths.isEmpty() && !options.overwriteChangedFiles) {
        result.status = SaveResult::Status::ChangedOnDisk;
        return result;
    }
    result.changedPaths.clear();
    // What another program left in a file is kept, to back it up and to put
    // it back if a later file cannot be replaced.
    for (Pending &p : pending) {
        if (!p.changedOnDisk)
            continue;
        FileRead now = ReadTextFile(p.file->path);
        if (!now.ok)
            return fail(p.file->path, now.error);
        p.changedBytes = std::move(now.text);
    }

    // A read-only file is made writable first, as the editor has always done.
    // Only the file's own bits are kept to put back: QFile::permissions also
    // gives what the current user may do (ReadUser, WriteUser), which
    // setPermissions would give the owner, so that a file the superuser or a
    // member of its group may write would come back writable for its owner.
    const QFileDevice::Permissions currentUser =
        QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    for (Pending &p : pending) {
        p.permissions = QFile::permissions(p.file->path) & ~currentUser;
        if (p.permissions & QFileDevice::WriteOwner)
            continue;
        if (!QFile::setPermissions(p.file->path, p.permissions | QFileDevice::WriteOwner))
            return fail(p.file->path, QStringLiteral("The file could not be made writable."));
        p.permissionsChanged = true;
    }

    // Every new file is written in full beside its original before any
    // original is replaced, so a failure while writing leaves all untouched.
    for (Pending &p : pending) {
        QString error;
        p.replacement = writer.begin(p.file->path, &error);
        if (!p.replacement)
            return fail(p.file->path, error);
        if (!writeLines(*p.replacement, p.file->lines, &p.newSize))
            return fail(p.file->path, p.replacement->errorString());
    }

    // The originals are kept once, beside the files; a backup that exists is
    // never written over, whoever made it. They are made only once the new
    // texts are written, so that a save that cannot write a file leaves no
    // backup of it behind, and fails on that file.
    for (const Pending &p : pending) {
        const QString backup = p.file->path + QStringLiteral(".bak");
        const QFileInfo backupInfo(backup);
        // A folder there holds no copy, and the original could not be kept.
        if (backupInfo.isDir())
            return fail(backup, QStringLiteral("A folder stands where the copy of the original "
                                               "would be kept."));
        if (backupInfo.exists() || backupInfo.isSymLink())
            continue;
        QString error;
        if (!writeOld(writer, backup, p, &error))
            return fail(backup, error);
        result.backupPaths.append(backup);
    }

    for (Pending &p : pending) {
        if (p.replacement->commit()) {
            p.committed = true;
            continue;
        }
        const QString reason = p.replacement->errorString();
        // Those already replaced get their old bytes back.
        QStringList notPutBack;
        QString rollbackReason;
        for (const Pending &done : pending) {
            if (!done.committed)
                continue;
            QString error;
            if (!writeOld(writer, done.file->path, done, &error)) {
                notPutBack.append(done.file->path);
                if (rollbackReason.isEmpty())
                    rollbackReason = error;
            }
        }
        if (notPutBack.isEmpty())
            return fail(p.file->path, reason);
        // The backups stay: they may hold the only copy of an old text.
        restorePermissions();
        SaveResult failed;
        failed.status = SaveResult::Status::RollbackFailed;
        failed.path = p.file->path;
        failed.reason = reason;
        failed.newTextPaths = notPutBack;
        failed.rollbackReason = rollbackReason;
        failed.backupPaths = result.backupPaths;
        return failed;
    }

    for (Pending &p : pending) {
        p.file->diskSize = p.newSize;
        p.file->saved = p.file->lines;
        result.savedPaths.append(p.file->path);
    }
    return result;
}
