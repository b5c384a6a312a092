// A game folder in a temporary directory holding data/handling.cfg and
// data/default.ide, for tests that load and save real files.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class TempGame
{
public:
    TempGame() { QDir(m_dir.path()).mkpath(QStringLiteral("data")); }

    bool isValid() const { return m_dir.isValid(); }
    QString dir() const { return m_dir.path(); }
    QString handlingPath() const { return m_dir.filePath(QStringLiteral("data/handling.cfg")); }
    QString idePath() const { return m_dir.filePath(QStringLiteral("data/default.ide")); }

    // Writes the file's bytes exactly, as another program would.
    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return file.write(bytes) == bytes.size() && file.flush();
    }

    // The file's bytes, or a marker that no byte file has can match when it
    // cannot be read (a directory in its place, say).
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArrayLiteral("<unreadable>");
        return file.readAll();
    }

    bool writeBoth(const QByteArray &handling, const QByteArray &ide) const
    {
        return write(handlingPath(), handling) && write(idePath(), ide);
    }

    // Copies the checked-in game files of the named fixture folder.
    bool copyFixture(const QString &name) const
    {
        const QDir source(QStringLiteral(TARVIK_TEST_DATA "/") + name + QStringLiteral("/data"));
        return writeBoth(read(source.filePath(QStringLiteral("handling.cfg"))),
                         read(source.filePath(QStringLiteral("default.ide"))));
    }

private:
    QTemporaryDir m_dir;
};
