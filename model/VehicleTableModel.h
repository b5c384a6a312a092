// Every vehicle as a table: a row for each entry of the vehicle list, in list
// order, and a column for each of its values and wheel fields
// (VehicleColumn). Every window of the editor is a view of this model, and
// every change of a value goes through it, so that a change made anywhere
// reaches every view at once.
#pragma once

#include "GameData.h"

#include <QAbstractTableModel>

class VehicleTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        // The text in the files as last read or saved.
        SavedValueRole = Qt::UserRole,
        // Whether the text differs from SavedValueRole.
        ChangedRole,
        // The entry's key (the full identifier of its line), as QByteArray;
        // also given for the vertical header.
        KeyRole,
        // Whether any value of the row differs from the files; given for the
        // vertical header and for every cell of the row.
        RowChangedRole,
        // Why the game may not read the text as meant (see ValueCheck), as
        // a sentence; empty when nothing is wrong or the vehicle has no
        // place for the value.
        WarningRole,
    };

    // While a Batch lives, changes tell the views nothing; when the last one
    // ends, one dataChanged and one headerDataChanged span every row touched.
    // Otherwise every vehicle changed sends two signals through every view:
    // scaling the mass column of 10,000 vehicles took 33 ms of processor time
    // and undoing that 19 ms, against 22 and 6.7 ms with batches, beside
    // 1.1 ms to read and split the files; two runs of the benchmark put them
    // at 44 to 49 and 22 to 23 times that (the target is 20 times).
    class Batch
    {
    public:
        explicit Batch(VehicleTableModel &model);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        VehicleTableModel &m_model;
    };

    explicit VehicleTableModel(GameData &data, QObject *parent = nullptr);

    GameData &gameData() { return m_data; }
    const GameData &gameData() const { return m_data; }

    // Reads a game folder; every view is reset.
    void load(const QString &gameDir);

    // Why text cannot stand in the column: a character the files' code page
    // cannot hold, a line break, or a separator of the line it is written
    // into (a blank or tab in a value, a comma in a wheel field); in a wheel
    // field also what reading the line would not give back as it stands (a
    // blank at either end, a tab, two blanks in a row). Empty when it can.
    static QString whyRefused(int column, const QString &text);
    // The same of a value in the files' bytes.
    static QString whyRefused(int column, const QByteArray &value);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Writes the text into the vehicle's line at once; refuses what
    // whyRefused refuses and cells the vehicle has no place for.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // The bytes of a text that whyRefused lets through, written as one of a
    // batch of many vehicles: without showing the vehicle first (see
    // GameData::Show::Not), so that only the line holding the value changes.
    // False when the vehicle has no place for them.
    bool setValue(int row, int column, QByteArrayView bytes);

    // The row's lines as they are now, and putting them back.
    GameData::VehicleState stateOf(int row) const { return m_data.StateOf(row); }
    // Puts back the lines of state that differ from those of from (see
    // GameData::Restore).
    void restore(int row, const GameData::VehicleState &state, const GameData::VehicleState &from);

    // Writes both files (see GameData::Save). After a save the texts written
    // are what a change is measured against.
    SaveResult save(const SaveOptions &options = {}, FileWriter &writer = FileWriter::system());

private:
    void rowChanged(int row);
    void markChanged(int row);
    void endBatch();

    GameData &m_data;
    int m_batchDepth = 0;
    // The rows touched in the batch, first and last; none when last < first.
    int m_batchFirst = 0;
    int m_batchLast = -1;
};
