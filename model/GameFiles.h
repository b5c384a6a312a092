// The game's two data files on disk: finding them under the game folder,
// reading them into lines, telling whether another program has changed them
// since, and saving them together.
#pragma once

#include "TextFile.h"

#include <QList>
#include <QString>
#include <QStringList>

class FileWriter;

struct DataFile
{
    QString path;
    Lines lines;
    bool readOk = false;
    QString readError; // the system's reason when !readOk
    // The lines as last read from or written to disk, and the size of their
    // text: another program has changed the file since when it no longer
    // holds them joined. Lines that are not changed share their bytes with
    // these.
    Lines saved;
    qint64 diskSize = -1;
};

// The path of data/<fileName> under gameDir. Installations copied from other
// systems may spell the folder and the file in another case: where the exact
// name is missing, an entry that differs only in case is taken.
QString LocateDataFile(const QString &gameDir, const QString &fileName);

// Reads data/<fileName> under gameDir whole and splits it into lines. A file
// that cannot be read gives no lines, and is never written back.
DataFile ReadDataFile(const QString &gameDir, const QString &fileName);

struct SaveOptions
{
    // Write over a file that another program changed since it was read.
    bool overwriteChangedFiles = false;
};

struct SaveResult
{
    enum class Status {
        Saved,          // every file that was read is saved (see leftAlone)
        InvalidValue,   // a line holds an empty value or one with a blank; nothing written
        NotReadAtStart, // neither file could be read when loaded; nothing written
        ChangedOnDisk,  // another program changed these files; nothing written
        Failed,         // the system refused; nothing written, or all put back
        RollbackFailed, // newTextPaths hold the new text, path its old one
    };

    struct LeftAlone
    {
        QString path;
        QString reason;
    };

    Status status = Status::Saved;
    QString path;             // the file concerned (NotReadAtStart, Failed, RollbackFailed)
    QString reason;           // the system's reason (NotReadAtStart, Failed, RollbackFailed)
    QByteArray vehicle;       // the identifier of the line (InvalidValue)
    int field = -1;           // the field index of the value (InvalidValue)
    QStringList changedPaths; // ChangedOnDisk
    QStringList savedPaths;   // Saved: the files written
    // Saved: files not written because they could not be read at load.
    QList<LeftAlone> leftAlone;
    // RollbackFailed: the files that now hold the new text, and why putting
    // their old text back failed.
    QStringList newTextPaths;
    QString rollbackReason;
    // Saved, RollbackFailed: backups of the originals made by this save (a
    // save that fails otherwise takes its backups back).
    QStringList backupPaths;

    bool ok() const { return status == Status::Saved; }
};

// Writes every file that was read at load; one that was not is never written
// nor created. The files written are replaced together: each is written in
// full beside its original before any original is replaced, and if one
// cannot be replaced those already replaced get their old content back.
// Before a file is first replaced, its original is copied to <name>.bak
// beside it, unless that file already exists; a save that fails removes the
// backups it made, unless putting an old text back failed. A read-only file
// is made writable for its owner; if the save fails its permissions are put
// back. The lines of each file saved become its saved lines.
SaveResult SaveDataFiles(const QList<DataFile *> &files, const SaveOptions &options,
                         FileWriter &writer);
