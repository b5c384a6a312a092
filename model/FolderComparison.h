// This folder's vehicles beside another copy of the game's two files: those
// of another game folder, or the originals that the editor kept (the .bak
// files its first save made). The other files are read once and never
// written. Vehicles are matched by identifier, ignoring case, as a vehicle's
// line is found.
//
// What differs is not kept: it follows from this folder's lines as they are
// when asked, so that every edit, undo and take shows at once.
#pragma once

#include "GameData.h"
#include "VehicleColumns.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <bitset>
#include <vector>

class FolderComparison
{
public:
    // A file that could not be read, and the system's reason.
    struct Unread
    {
        QString path;
        QString reason;
    };

    // Reads data/handling.cfg and data/default.ide below dir.
    static FolderComparison ofFolder(const QString &dir);
    // The originals of data's two files: each file's .bak where the editor
    // kept one, else the file itself (one the editor never saved).
    static FolderComparison ofOriginals(const GameData &data);
    // Whether the editor kept the original of either of data's files.
    static bool hasOriginals(const GameData &data);

    // What the vehicles are compared with, as a caption says it.
    const QString &name() const { return m_name; }
    // The files read, and those that could not be.
    const QStringList &readPaths() const { return m_read; }
    const QList<Unread> &unread() const { return m_unread; }
    // Without the handling file there is nothing to compare; without the
    // definition file, the wheel fields are not compared.
    bool handlingRead() const { return m_handlingRead; }
    bool ideRead() const { return m_ideRead; }

    const GameData &other() const { return m_other; }

    // Matches the vehicles of this folder with the other's, by identifier;
    // made again when this folder's list is made again (another load).
    void match(const GameData &mine);
    // The other's row of the vehicle of this row, or -1.
    int otherRow(int row) const;
    // This folder's rows whose vehicles the other lacks, in list order.
    const QList<int> &onlyHere() const { return m_onlyHere; }
    // The other's rows whose vehicles this folder lacks, in its list order.
    const QList<int> &onlyThere() const { return m_onlyThere; }

    using Columns = std::bitset<VehicleColumn::Count>;
    // The columns in which the vehicle's values differ from the other's; none
    // when the other lacks the vehicle, and no wheel field when the other's
    // definition file could not be read.
    Columns differences(const GameData &mine, int row) const;
    // The other's value of the vehicle; empty when it lacks the vehicle.
    QByteArray otherValue(int row, int column) const;

private:
    QString m_name;
    GameData m_other;
    QStringList m_read;
    QList<Unread> m_unread;
    bool m_handlingRead = false;
    bool m_ideRead = false;
    std::vector<int> m_otherRow;
    QList<int> m_onlyHere;
    QList<int> m_onlyThere;
};
