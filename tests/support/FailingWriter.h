// The real file system with chosen steps of a save made to fail: beginning,
// writing or committing the n-th replacement of a file, counted by the file's
// name (the first replacement of handling.cfg is its save, the second putting
// its old text back; a backup is handling.cfg.bak). Every step is logged, so a
// test can tell which files a save reached.
#pragma once

#include "FileWriter.h"

#include <QList>
#include <QString>
#include <QStringList>

class FailingWriter : public FileWriter
{
public:
    enum class Step { Begin, Write, Commit };

    // The reason a failing step gives, such as "Refused by the test: commit
    // handling.cfg".
    static QString reason(Step step, const QString &fileName);

    // Makes the step of the occurrence-th replacement (from 1) of the file
    // of this name fail.
    void failAt(const QString &fileName, int occurrence, Step step);

    std::unique_ptr<ReplacingFile> begin(const QString &path, QString *error) override;

    // One entry a step that reached the writer, such as "begin handling.cfg",
    // "write default.ide" or "commit handling.cfg.bak", a failed one included.
    QStringList log() const { return m_log; }
    // The names of the files begun, in order.
    QStringList begun() const;

private:
    friend class FailingFile;
    bool fails(const QString &fileName, int occurrence, Step step) const;

    struct Fault
    {
        QString fileName;
        int occurrence;
        Step step;
    };
    QList<Fault> m_faults;
    QStringList m_log;
};
