// How a save puts a file's new content in place: written in full beside the
// original, then put in its place in one step. The save reaches the file
// system only through this, so that tests can make any step fail.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

class ReplacingFile
{
public:
    virtual ~ReplacingFile() = default;
    // Appends to the new content; false when the system refuses.
    virtual bool write(QByteArrayView bytes) = 0;
    // Puts the new content in the original's place; false when it cannot.
    virtual bool commit() = 0;
    // The system's reason for the last failure.
    virtual QString errorString() const = 0;
};

class FileWriter
{
public:
    virtual ~FileWriter() = default;
    // Starts replacing the file at path (which need not exist); null, with
    // *error set, when that cannot even begin. Dropping the result without
    // committing leaves the original as it was.
    virtual std::unique_ptr<ReplacingFile> begin(const QString &path, QString *error) = 0;

    // The real file system, through QSaveFile.
    static FileWriter &system();
};
