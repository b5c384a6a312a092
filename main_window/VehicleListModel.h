// The entries of the vehicle list. Mod packs list a hundred thousand vehicles,
// so the entries stay in one plain list and their names are decoded only when
// the list draws them.
#pragma once

#include "GameData.h"

#include <QAbstractListModel>

class VehicleListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The full identifier of the entry's own line, as a QByteArray.
    static constexpr int KeyRole = Qt::UserRole;

    explicit VehicleListModel(QObject *parent = nullptr);

    void setEntries(QList<VehicleEntry> entries);
    const VehicleEntry &entry(int row) const { return m_entries.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<VehicleEntry> m_entries;
};
