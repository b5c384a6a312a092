// The least work that start-up and saving must do on a game folder, measured
// with plain Qt calls so that the editor's figures have something to be
// compared with: reading both files and splitting them at CR LF, and copying
// both files byte for byte into new files.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class Baselines
{
public:
    explicit Baselines(const QString &gameDir);

    struct Split
    {
        QList<QByteArray> handling;
        QList<QByteArray> ide;
    };

    // Reads both files whole and splits each into a list of lines.
    Split ReadAndSplit() const;

    // Reads each file whole and writes it to a new file beside it (replacing
    // the copy a run before made). Returns false when a file cannot be copied.
    bool Copy() const;
    // The same through QSaveFile, which also waits until the disk holds the
    // new file and then renames it over the old one: what any save that
    // survives a crash must add to a plain copy.
    bool SafeCopy() const;
    void RemoveCopies() const;

    // Waits until the system has written what it holds for any disk, so that
    // its writing in the background does not slow what is timed next.
    static void SettleDisk();

private:
    QString handlingPath;
    QString idePath;
};
