// The values that pasting handling lines would change, a row each: the
// pasted line, the vehicle, the value's name, its text now and the pasted
// text. A paste may change every value of thousands of vehicles, which a
// table model shows without an item of its own for each cell.
#pragma once

#include "HandlingPaste.h"

#include <QAbstractTableModel>

class GameData;

class PastePlanModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Line, Vehicle, Value, Now, Pasted, ColumnCount };

    PastePlanModel(const GameData &data, QObject *parent = nullptr);

    void setChanges(QList<HandlingPaste::Change> changes);
    const QList<HandlingPaste::Change> &changes() const { return m_changes; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const GameData &m_data;
    QList<HandlingPaste::Change> m_changes;
};
