/*
 * Times the plainest reading and copying of a game folder's two files: the constructor builds both
 * paths under data/, ReadAndSplit reads and splits them, Copy and SafeCopy write each beside
 * itself as a .copy file that RemoveCopies deletes, and SettleDisk syncs on Unix and does nothing
 * elsewhere.
 */
#include "Baselines.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSaveFile>

#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The plainest fast split: memchr finds each CR, and every line is a copy of
// its own (the way QList<QByteArray> is usually filled).
QList<QByteArray> splitAtCrLf(const QByteArray &text)
{
    QList<QByteArray> lines;
    // Empty text gives no lines at all, not one empty line.
    if (text.isEmpty())
        return lines;
    const char *data = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    qsizetype from = 0;
    for (;;) {
        // The search stops before the last byte, where a CR cannot start CR LF; a lone CR stays
        // inside its line, so "a\r\nb\rc\r\n" gives "a", "b\rc" and an empty last line.
        const void *cr =
            from < size - 1 ? std::memchr(data + from, '\r', size_t(size - 1 - from)) : nullptr;
        if (!cr) {
            lines.append(text.mid(start));
            return lines;
        }
        const qsizetype at = static_cast<const char *>(cr) - data;
        from = at + 1;
        if (data[at + 1] != '\n')
            continue;
        lines.append(text.mid(start, at - start));
        start = at + 2;
        from = start;
    }
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

Baselines::Baselines(const QString &gameDir)
    : handlingPath(QDir(gameDir).filePath(QStringLiteral("data/handling.cfg"))),
      idePath(QDir(gameDir).filePath(QStringLiteral("data/default.ide")))
{
}

Baselines::Split Baselines::ReadAndSplit() const
{
    return {splitAtCrLf(readAll(handlingPath)), splitAtCrLf(readAll(idePath))};
}

bool Baselines::Copy() const
{
    bool ok = true;
    for (const QString &path : {handlingPath, idePath}) {
        const QByteArray text = readAll(path);
        QFile copy(path + QStringLiteral(".copy"));
        // Once one file fails, && skips opening and writing the copies after it.
        ok = ok && copy.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
             copy.write(text) == text.size();
    }
    return ok;
}

bool Baselines::SafeCopy() const
{
    bool ok = true;
    for (const QString &path : {handlingPath, idePath}) {
        const QByteArray text = readAll(path);
        QSaveFile copy(path + QStringLiteral(".copy"));
        // Without commit() QSaveFile discards the new file, so the commit is part of what is
        // timed.
        ok = ok && copy.open(QIODevice::WriteOnly) && copy.write(text) == text.size() &&
             copy.commit();
    }
    return ok;
}

void Baselines::SettleDisk()
{
#ifdef Q_OS_UNIX
    ::sync();
#endif
}

void Baselines::RemoveCopies() const
{
    QFile::remove(handlingPath + QStringLiteral(".copy"));
    QFile::remove(idePath + QStringLiteral(".copy"));
}
