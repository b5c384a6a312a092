// The vehicle list as the list box shows it: one entry for each row of the
// vehicle model, named by the row's header. Mod packs list a hundred thousand
// vehicles, so nothing is copied: each name is asked of the vehicle model
// when the list draws it. An entry whose vehicle differs from the files is
// bold.
#pragma once

#include <QAbstractListModel>

class VehicleTableModel;

class VehicleListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit VehicleListModel(VehicleTableModel &vehicles, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    VehicleTableModel &m_vehicles;
};
