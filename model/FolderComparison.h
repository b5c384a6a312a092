// This folder's vehicles beside another copy of the game's two files: those
// of another game folder, or the originals that the editor kept (the .bak
// files its first save made). The other files are read once and never
// written. Vehicles are matched by identifier, ignoring case, as a vehicle's
// line is found, and the other's values are read from its lines as the
// editor reads a folder's.
//
// What differs is not kept: it follows from this folder's lines as they are
// when asked, so that every edit, undo and take shows at once.
#pragma once

#include "GameData.h"
#include "LineLookup.h"
#include "VehicleColumns.h"
#include "VehicleList.h"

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

    // The other's vehicle list, as the editor would list it.
    const QList<VehicleEntry> &otherVehicles() const { return m_vehicles; }

    // Matches the vehicles of this folder with the other's, by identifier;
    // made again when this folder's list is made again (another load).
    void match(const GameData &mine);
    // Whether the other has the vehicle of this row.
    bool hasMatch(int row) const { return matchOf(row).line >= 0; }
    // This folder's rows whose vehicles the other lacks, in list order.
    const QList<int> &onlyHere() const { return m_onlyHere; }
    // The other's entries (see otherVehicles) whose vehicles this folder
    // lacks, in its list order.
    const QList<int> &onlyThere() const { return m_onlyThere; }

    using Columns = std::bitset<VehicleColumn::Count>;
    // The columns in which the vehicle's values differ from the other's; none
    // when the other lacks the vehicle, and no wheel field when the other's
    // definition file could not be read.
    Columns differences(const GameData &mine, int row) const;
    // The other's value of the vehicle, as GameData::Value gives a value;
    // empty when it lacks the vehicle.
    QByteArray otherValue(int row, int column) const;

private:
    // The other's lines of a vehicle of this folder.
    struct Match
    {
        int line = -1;
        int ideLine = -1;
    };

    // Reads a file into lines, noting it as read or, with the reason, as not.
    Lines readLines(const QString &path, bool *ok);
    // Finds the other's lines and lists its vehicles, once both are read.
    void index();
    Match matchOf(int row) const;
    // The other's lines of the vehicle of this row, as GameData gives its
    // own (no value of them emptied by an edit).
    GameData::VehicleState stateThere(int row) const;

    QString m_name;
    Lines m_handling;
    Lines m_ide;
    LineLookup m_lookup;
    QList<VehicleEntry> m_vehicles;
    QStringList m_read;
    QList<Unread> m_unread;
    bool m_handlingRead = false;
    bool m_ideRead = false;
    std::vector<Match> m_matches;
    QList<int> m_onlyHere;
    QList<int> m_onlyThere;
};
