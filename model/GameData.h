// The game's two data files as the editor holds them, and every operation on
// its vehicles: the vehicle list, showing a vehicle, reading and changing any
// value of any vehicle, the state of a vehicle's lines for undoing a change,
// the texts as last read or saved, and saving.
//
// The work is done by the files beside this one: HandlingLine and
// DefinitionLine (the lines), LineLookup (finding them), VehicleList (the
// list) and GameFiles (the disk). This class owns the state they work on.
#pragma once

#include "DefinitionLine.h"
#include "FileWriter.h"
#include "GameFiles.h"
#include "HandlingLine.h"
#include "LineLookup.h"
#include "VehicleColumns.h"
#include "VehicleList.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class GameData
{
public:
    // Reads both files below gameDir, replacing everything held.
    void Load(const QString &gameDir);
    // Replaces both line arrays without touching any file (nothing can then
    // be saved).
    void SetLines(Lines handling, Lines ide);

    const QString &GameDir() const { return m_gameDir; }
    const Lines &HandlingLines() const { return m_handling.lines; }
    const Lines &IDELines() const { return m_ide.lines; }
    QString HandlingPath() const { return m_handling.path; }
    QString IDEPath() const { return m_ide.path; }
    bool HandlingReadOk() const { return m_handling.readOk; }
    bool IDEReadOk() const { return m_ide.readOk; }
    QString HandlingReadError() const { return m_handling.readError; }
    QString IDEReadError() const { return m_ide.readError; }

    // The vehicle list as made at load.
    const QList<VehicleEntry> &Vehicles() const { return m_vehicles; }
    int VehicleCount() const { return int(m_vehicles.size()); }
    // The list made again from the lines as they are now.
    QList<VehicleEntry> ListVehicles() const { return ::ListVehicles(m_handling.lines); }

    static QByteArrayView Identifier(QByteArrayView line) { return HandlingLine::Identifier(line); }
    std::optional<int> FindLine(QByteArrayView key) const { return m_lookup.FindLine(key); }
    std::optional<int> FindIDELine(QByteArrayView key) const
    {
        return m_lookup.FindIDELine(m_ide.lines, key);
    }

    // --- Any vehicle, by its row in the vehicle list ---

    // Shows the vehicle: its handling line (LoadVehic) and its definition
    // line (LoadIDE) have their blanks tidied (OneSpace: tabs become blanks,
    // each run of blanks one), whatever was shown before. A handling line
    // that an edit rebuilt with an emptied value is left as it is. Nothing
    // else changes: only an edit rebuilds a line.
    void ShowVehicle(int row);

    // The positions in rows, ordered by the handling line each row finds
    // (rows without one first), keeping the order of rows that find the
    // same line. Working through many vehicles in this order reads their
    // lines one after another in memory, as they were read from the file:
    // scaling the mass column of 10,000 vehicles sorted by mass took 20 times
    // as long as reading and splitting the files with it, 28 times without
    // (medians of five runs each; the target is 20 times).
    std::vector<qsizetype> InLineOrder(const std::vector<int> &rows) const;

    // Whether the vehicle has a place for the column: a handling line for a
    // value, a definition line with a comma for a wheel field.
    bool HasColumn(int row, int column) const;
    // The column's text as showing the vehicle would give it, without
    // changing any line.
    QByteArray Value(int row, int column) const;
    // The same, in the files as last read or saved.
    QByteArray SavedValue(int row, int column) const;
    bool IsChanged(int row, int column) const
    {
        return Value(row, column) != SavedValue(row, column);
    }
    bool IsVehicleChanged(int row) const;
    // The rows for which IsVehicleChanged holds, in list order. The lines
    // are compared with the saved ones first, which costs little for lines
    // never changed, so only the few rows whose lines differ have their
    // values compared.
    QList<int> ChangedRows() const;
    // The rows whose entries find the same handling line or the same
    // definition line as row's, row included and each once: a change of one
    // may change what all of them show.
    QList<int> RowsSharingLines(int row) const;
    // Whether any vehicle's values differ from the files as last read or
    // saved: work that a save would keep and closing would lose. The row
    // given, one just changed, is asked first, which settles it at once
    // while the user edits; otherwise every line is compared as ChangedRows
    // does, up to the first vehicle changed.
    bool HasChanges(int likelyRow = -1) const;
    // Whether a change shows its vehicle first.
    enum class Show {
        // As the window makes every change: both of the vehicle's lines are
        // tidied (see ShowVehicle) before the one holding the value is
        // rebuilt.
        First,
        // As a batch of many vehicles makes it: only the line that holds the
        // value is written, as showing and changing would write it; the
        // vehicle's other line is left as it is.
        Not,
    };
    // Sets the column's text; false, changing nothing, when the vehicle has
    // no place for it or the column refuses it (VehicleColumn::whyRefused). The text the column
    // already holds changes nothing beyond the showing, as a field given its own text does not.
    bool SetValue(int row, int column, QByteArrayView value, Show show = Show::First);

    // Everything of a vehicle's lines that a change can alter, to put it
    // back as it was.
    struct VehicleState
    {
        int line = -1;
        QByteArray handling;
        int invalidField = -1;
        int ideLine = -1;
        QByteArray ide;
        bool operator==(const VehicleState &other) const;
        bool operator!=(const VehicleState &other) const { return !(*this == other); }
    };
    VehicleState StateOf(int row) const;
    // Puts back each line of state that differs from the same line in from
    // (the state a step went from, for undo or redo): a line the step did
    // not change keeps its bytes, whatever happened to it since.
    void Restore(const VehicleState &state, const VehicleState &from);
    // The vehicle's lines as last read or saved.
    VehicleState SavedStateOf(int row) const;

    SaveResult Save(const SaveOptions &options = {}, FileWriter &writer = FileWriter::system());

private:
    void reset();
    // ChangedRows, stopping after atMost rows (when not -1).
    QList<int> changedRows(qsizetype atMost) const;
    // Showing a vehicle's handling line and its definition line.
    void LoadVehic(int lineIndex);
    void LoadIDE(int ideIndex);
    // Replaces one value of a handling line and rebuilds the line; its
    // identifier and what stood after its 32nd value are kept.
    void UpdateVehic(int lineIndex, int field, QByteArrayView value);
    // Rewrites the wheel fields of a definition line.
    void UpdateIDE(int ideIndex, QByteArrayView model, QByteArrayView scale);
    std::optional<int> lineOf(int row) const;
    std::optional<int> ideLineOf(int row) const;
    // A handling line as its values are read: normalised, unless it was
    // rebuilt with an emptied value, which is read as it was written.
    static QByteArray readable(QByteArray line, bool rebuiltWithEmptyValue);
    // How many value columns the line had in the files as last read or saved.
    int savedColumns(int lineIndex) const;
    void rebuildLine(int index, const HandlingLine::Values &values);
    // A column of a vehicle in the given lines (as they stand, or as saved).
    QByteArray columnOf(int row, int column, const Lines &handling, const Lines &ide,
                        bool asTheyStand) const;
    // The wheel fields of a definition line, read with its blanks tidied.
    static std::optional<DefinitionLine::Wheels> wheelsOf(QByteArray line);

    QString m_gameDir;
    // Their saved lines are the lines as last read or saved.
    DataFile m_handling;
    DataFile m_ide;
    LineLookup m_lookup;
    QList<VehicleEntry> m_vehicles;
    // Each row's two lines, found once at load: an edit never changes the
    // words that find a vehicle's lines (see DefinitionLine::HoldsKey).
    struct Links
    {
        int handling = -1;
        int ide = -1;
    };
    std::vector<Links> m_links;
    // Each line that several rows find -> those rows; any other line's row
    // shares it with none. Keeping every line's rows took a sixth of scaling
    // the mass column of 10,000 vehicles and a third of undoing that (29 and
    // 12 ms of processor time, against 24 and 7.4 ms), and 3 ms of loading.
    QHash<int, QList<int>> m_rowsOfHandling;
    QHash<int, QList<int>> m_rowsOfIDE;
    // Rebuilt handling line -> field index of its first value that would not
    // survive being read again (empty, or holding a blank or tab).
    QHash<int, int> m_invalidValue;
};
