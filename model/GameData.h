// The game's two data files as the editor holds them: the game directory, the
// handling lines and the definition lines, the lookups that find a vehicle's
// line in each, the operations that show a line in the fields and rebuild it
// from them, and saving.
//
// Every lookup uses an index built when the files are loaded and kept up to
// date by the operations that change lines, so the cost of showing or editing
// a vehicle does not grow with the files. The index always answers exactly
// what a scan from the first line would.
#pragma once

#include "TextFile.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class VehicleFields;

// One entry of the vehicle list.
struct VehicleEntry
{
    QByteArray name; // the text the list shows
    QByteArray key;  // the full identifier of the entry's own line
};

struct SaveOptions
{
    // Write over a file that another program changed since it was read.
    bool overwriteChangedFiles = false;
};

struct SaveResult
{
    enum class Status {
        Saved,
        InvalidValue,   // a shown line holds an empty value or one with a blank; nothing written
        NotReadAtStart, // the file could not be read when loaded; nothing written
        ChangedOnDisk,  // another program changed these files; nothing written
        Failed,         // the system refused; nothing written (or rolled back)
    };

    Status status = Status::Saved;
    QString path;             // the file concerned (NotReadAtStart, Failed)
    QString reason;           // the system's reason (Failed, NotReadAtStart)
    QByteArray vehicle;       // the identifier of the line (InvalidValue)
    int field = -1;           // the field index of the value (InvalidValue)
    QStringList changedPaths; // ChangedOnDisk

    bool ok() const { return status == Status::Saved; }
};

class GameData
{
public:
    GameData();

    // Reads both files below gameDir, replacing both line arrays. A file that
    // cannot be read gives no lines and is never written back.
    void Load(const QString &gameDir);

    // Replaces both line arrays without touching any file (nothing loaded from
    // disk can then be saved).
    void SetLines(Lines handling, Lines ide);

    const QString &GameDir() const { return m_gameDir; }
    const Lines &HandlingLines() const { return m_handling.lines; }
    const Lines &IDELines() const { return m_ide.lines; }
    QString HandlingPath() const { return m_handling.path; }
    QString IDEPath() const { return m_ide.path; }
    bool HandlingReadOk() const { return m_handling.readOk; }
    bool IDEReadOk() const { return m_ide.readOk; }
    // The system's reason when a file could not be read at the last load.
    QString HandlingReadError() const { return m_handling.readError; }
    QString IDEReadError() const { return m_ide.readError; }

    // The vehicle list: one entry per vehicle line, named by the list's naming
    // rule, sorted case-insensitively with file order kept among equal names.
    QList<VehicleEntry> ListVehicles() const;

    // The identifier of a handling line: its first field, ended by the first
    // blank or tab.
    static QByteArrayView Identifier(QByteArrayView line);

    // The first handling line whose identifier equals key, ignoring case.
    std::optional<int> FindLine(QByteArrayView key) const;
    // The first definition line holding key as a whole comma-separated field:
    // at the start of the line or after a comma, blank or tab, and followed by
    // optional blanks and a comma other than the line's last (the field before
    // the last comma is the wheel model id, not a name). Case matters.
    std::optional<int> FindIDELine(QByteArrayView key) const;

    // Normalises the handling line and shows its values in the fields; fields
    // after the line's last value are cleared. With no line, every field is
    // cleared and no line changes.
    void LoadVehic(std::optional<int> lineIndex, VehicleFields &fields);
    // Rebuilds the line of the vehicle whose identifier is key from the fields.
    // Changes nothing when no line has that identifier.
    void UpdateVehic(QByteArrayView key, const VehicleFields &fields);

    // Normalises the definition line and shows its wheel model id and wheel
    // scale; clears both when there is no usable line.
    void LoadIDE(std::optional<int> lineIndex, VehicleFields &fields);
    // Rewrites the line's wheel model id and wheel scale from the fields.
    void UpdateIDE(std::optional<int> lineIndex, const VehicleFields &fields);

    SaveResult Save(const SaveOptions &options = {});

private:
    struct DataFile
    {
        QString path;
        Lines lines;
        bool readOk = false;
        QString readError;
        // What was last read from or written to disk, to tell whether another
        // program has changed the file since. The hash of what was read is
        // taken when a save first needs it: until then the bytes are kept in
        // unhashed, the buffer that the unchanged lines share anyway.
        qint64 diskSize = -1;
        quint64 diskHash = 0;
        bool hashPending = false;
        QByteArray unhashed;
    };

    // The handling line on show, as LoadVehic found it: how many value columns
    // it had and what stood after the 32nd.
    struct ShownLine
    {
        int index = -1;
        int columns = 0;
        QByteArray extra;
    };

    // The lookup indexes are open-addressing tables that hold line numbers
    // and a part of each key's hash. The handling lines' keys are read from
    // the lines themselves, since no edit ever changes a line's identifier;
    // the definition index keeps its keys side by side in m_ideKeys, where
    // the many lookups of a load find them close together.
    struct LineSlot
    {
        quint32 tag = 0;
        int line = -1; // first handling line with this identifier, ignoring case
    };
    struct IDESlot
    {
        quint32 tag = 0;
        int ideLine = -1; // first definition line holding the key, or -1
        quint32 keyAt = 0;
        quint32 keySize = 0; // 0: the slot is free
    };
    // Cheap tests that rule out most words of a definition line before the
    // table is asked: which lengths, first bytes and last bytes identifiers have.
    struct WordFilter
    {
        quint64 lengths = 0;
        quint64 firstBytes[4] = {};
        quint64 lastBytes[4] = {};
    };

    void rebuildIndexes();
    const LineSlot *findLineSlot(QByteArrayView key) const;
    QByteArrayView ideKey(const IDESlot &slot) const;
    IDESlot *findIDESlot(QByteArrayView key);
    const IDESlot *findIDESlot(QByteArrayView key) const;
    IDESlot *findIDESlot(QByteArrayView key, quint64 hash);
    const IDESlot *findIDESlot(QByteArrayView key, quint64 hash) const;
    void indexIDELine(int index);
    void unindexIDELine(int index, const QByteArray &oldLine);

    QString m_gameDir;
    DataFile m_handling;
    DataFile m_ide;
    ShownLine m_shown;

    std::vector<LineSlot> m_lineIndex;
    std::vector<IDESlot> m_ideIndex;
    QByteArray m_ideKeys;
    WordFilter m_wordFilter;
    // Rebuilt handling line -> field index of its first value that would not
    // survive being read again (empty, or holding a blank or tab).
    QHash<int, int> m_invalidValue;
};
