#include "GameFolder.h"

#include <QDir>
#include <QStringList>

namespace {

// The entry of dir named name, or else the first one (by name) spelt like it
// in another case; name itself when there is neither.
QString entryIgnoringCase(const QDir &dir, const QString &name)
{
    if (dir.exists(name))
        return name;
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

} // namespace

QString LocateDataFile(const QString &gameDir, const QString &fileName)
{
    const QDir game(gameDir);
    const QDir data(game.filePath(entryIgnoringCase(game, QStringLiteral("data"))));
    return data.filePath(entryIgnoringCase(data, fileName));
}
