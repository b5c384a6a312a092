// The vehicle model as the compare window shows it: only the vehicles whose
// values differ from those of the other folder, each cell that differs
// marked and showing the other's value after this folder's, and on request
// only the columns in which some vehicle differs.
//
// It is a view of the vehicle model like every window, so an edit, an undo
// or a take anywhere changes what it shows at once.
#pragma once

#include "FolderComparison.h"

#include <QColor>
#include <QSortFilterProxyModel>

#include <vector>

class VehicleTableModel;

class ComparisonModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum Role {
        // The other's value as text; empty when the other lacks it.
        OtherValueRole = Qt::UserRole + 64,
        // Whether the cell differs from the other's.
        DiffersRole,
        // Whether taking the other's value would change the cell: it
        // differs, the other has a value there, and this vehicle has a line
        // to hold it.
        TakeableRole,
    };

    // Pale blue, apart from the tints of changed and doubtful values.
    static constexpr QColor DifferenceTint{198, 222, 255};

    ComparisonModel(VehicleTableModel &vehicles, FolderComparison comparison,
                    QObject *parent = nullptr);

    const FolderComparison &comparison() const { return m_comparison; }
    VehicleTableModel &vehicles() const { return m_vehicles; }

    void setOnlyDifferingColumns(bool only);
    bool onlyDifferingColumns() const { return m_onlyDiffering; }

    // The columns in which the vehicle of a row of the vehicle model differs.
    FolderComparison::Columns differences(int row) const;
    // Whether taking the other's value of the cell (of the vehicle model)
    // would change it; see TakeableRole.
    bool takeable(int row, int column) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;

private:
    void compareRows(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void compareAll();
    void updateColumns();
    FolderComparison::Columns anyDifference() const;

    VehicleTableModel &m_vehicles;
    FolderComparison m_comparison;
    // Each vehicle's differences, as compared when its lines last changed.
    // The row filter, every cell's mark and the column filter ask for them,
    // the last for every vehicle once for each of the 34 columns; comparing
    // every vehicle once took 5 to 7 ms at 10,000 vehicles, half of them
    // differing, 2 to 3 times reading and splitting the files of both
    // folders (the benchmark's model-only figure).
    std::vector<FolderComparison::Columns> m_differences;
    // The columns shown while only differing columns are.
    FolderComparison::Columns m_shownColumns;
    bool m_onlyDiffering = false;
};
