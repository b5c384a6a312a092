// Whole-file text access and the line helpers that every game file goes
// through. Text here is raw bytes: lines are never decoded until they are
// shown, so no byte changes on its way through the editor unless a line is
// shown or edited.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

class QIODevice;

using Lines = QList<QByteArray>;

struct FileRead
{
    bool ok = false;
    QByteArray text; // empty when the file could not be read
    QString error;   // the system's reason when !ok
};

struct FileWrite
{
    bool ok = false;
    QString error; // the system's reason when !ok
};

// Reads the whole file. A missing or unreadable file gives ok == false and an
// empty text.
FileRead ReadTextFile(const QString &path);

// Writes the whole text to a file opened unbuffered. A write that a full disk
// or a size limit cuts short reports no reason, and a buffered one fails only
// when closed, where QSaveFile::commit() does not see it and renames the
// truncated file over the original; so the rest is written again until the
// system refuses with its reason, which the file's errorString() then holds.
bool WriteAll(QIODevice &file, QByteArrayView text);

// Replaces the file's content atomically (a temporary file beside it, then a
// rename), with nothing appended after the text.
FileWrite WriteTextFile(const QString &path, const QByteArray &text);

// Splits at every CR LF pair and nowhere else: a lone CR or LF stays in its
// line, a text ending in CR LF gives an empty last line, and the empty text
// gives no lines at all.
Lines SplitLines(const QByteArray &text);

// The inverse of SplitLines: CR LF between neighbours, none after the last.
QByteArray JoinLines(const Lines &lines);

// Whether the text holds no tab and no two blanks in a row: OneSpace leaves
// such a text as it is.
bool IsSingleSpaced(QByteArrayView text);

// Normalises the blanks of a line in place and returns the result: tabs become
// blanks and runs of blanks collapse to one, as far as a left-to-right scan
// bounded by the original length reaches (so a run at the very end may stay
// partly uncollapsed). Texts shorter than three characters are left alone.
// Runs in time linear in the text's length.
QByteArray OneSpace(QByteArray &text);
