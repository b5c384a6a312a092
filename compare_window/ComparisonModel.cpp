/*
 * Filters and decorates the vehicle model for the compare window. It keeps one difference set per
 * vehicle, recomputed when the vehicle model changes, and answers the row filter, the column
 * filter, each cell's text, tooltip and tint, and whether a value can be taken, all from that
 * cache. The order in which slots are connected and the source model is set decides that a changed
 * row is compared again before the filter looks at it, and that the shown columns are recomputed
 * after.
 */
#include "ComparisonModel.h"

#include "Cp1252.h"
#include "VehicleTableModel.h"

#include <utility>

ComparisonModel::ComparisonModel(VehicleTableModel &vehicles, FolderComparison comparison,
                                 QObject *parent)
    : QSortFilterProxyModel(parent), m_vehicles(vehicles), m_comparison(std::move(comparison))
{
    // Connected before the filter is: slots run in the order they were
    // connected, so a changed row is compared again before the filter asks
    // whether it still differs.
    connect(&m_vehicles, &QAbstractItemModel::dataChanged, this, &ComparisonModel::compareRows);
    // This is connected before setSourceModel, so on a source reset the proxy's own reset handling
    // runs after every vehicle has been matched and compared again.
    connect(&m_vehicles, &QAbstractItemModel::modelReset, this, &ComparisonModel::compareAll);
    // Comparing before the source model is set means the filter's first pass already finds every
    // vehicle's differences.
    compareAll();
    setSourceModel(&m_vehicles);
    // And after it, when the rows on show are settled.
    connect(&m_vehicles, &QAbstractItemModel::dataChanged, this, &ComparisonModel::updateColumns);
}

void ComparisonModel::compareAll()
{
    const GameData &data = m_vehicles.gameData();
    m_comparison.match(data);
    // The cache is resized to the current vehicle count, because a reset can change the number of
    // vehicles.
    m_differences.assign(size_t(data.VehicleCount()), FolderComparison::Columns());
    for (int row = 0; row < data.VehicleCount(); ++row)
        m_differences[size_t(row)] = m_comparison.differences(data, row);
    m_shownColumns = anyDifference();
}

void ComparisonModel::compareRows(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const GameData &data = m_vehicles.gameData();
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        // This guards against rows beyond the cache, which differences() treats as not differing.
        if (size_t(row) < m_differences.size())
            m_differences[size_t(row)] = m_comparison.differences(data, row);
    }
}

void ComparisonModel::updateColumns()
{
    // Columns come and go only while only the differing ones are shown;
    // otherwise every column stays where it is.
    if (!m_onlyDiffering)
        return;
    // This runs after the filter has handled the change. The column filter is invalidated only
    // when the union of differing columns actually changes, so an edit that leaves it the same
    // does not rebuild the columns.
    const FolderComparison::Columns columns = anyDifference();
    if (columns == m_shownColumns)
        return;
    m_shownColumns = columns;
    invalidateColumnsFilter();
}

FolderComparison::Columns ComparisonModel::anyDifference() const
{
    FolderComparison::Columns any;
    // A column is shown as soon as any one vehicle differs in it.
    for (const FolderComparison::Columns &columns : m_differences)
        any |= columns;
    return any;
}

void ComparisonModel::setOnlyDifferingColumns(bool only)
{
    if (only == m_onlyDiffering)
        return;
    m_onlyDiffering = only;
    // The shown set is taken again from the cache, because while the option was off, updateColumns
    // did not keep it up to date.
    m_shownColumns = anyDifference();
    invalidateColumnsFilter();
}

FolderComparison::Columns ComparisonModel::differences(int row) const
{
    return size_t(row) < m_differences.size() ? m_differences[size_t(row)]
                                              : FolderComparison::Columns();
}

bool ComparisonModel::takeable(int row, int column) const
{
    // A cell is takeable only when all of these hold: its column is in range, it differs, this
    // vehicle has a line to hold the value, and the other has a non-empty value for it.
    return column >= 0 && column < VehicleColumn::Count && differences(row)[size_t(column)] &&
           m_vehicles.gameData().HasColumn(row, column) &&
           !m_comparison.otherValue(row, column).isEmpty();
}

bool ComparisonModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return differences(sourceRow).any();
}

bool ComparisonModel::filterAcceptsColumn(int sourceColumn, const QModelIndex &) const
{
    // With the option off, every column passes.
    return !m_onlyDiffering || m_shownColumns[size_t(sourceColumn)];
}

Qt::ItemFlags ComparisonModel::flags(const QModelIndex &index) const
{
    // Values are taken here, never typed.
    return QSortFilterProxyModel::flags(index) & ~Qt::ItemIsEditable;
}

QVariant ComparisonModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const QModelIndex source = mapToSource(index);
    const int row = source.row();
    const int column = source.column();
    // source is a vehicle-model index, so row and column index the cache and the comparison, not
    // the table.
    const bool differs = differences(row)[size_t(column)];
    const auto text = [](const QString &value) {
        return value.isEmpty() ? QStringLiteral("(none)") : value;
    };
    switch (role) {
    case Qt::DisplayRole: {
        const QString mine = source.data().toString();
        if (!differs)
            return mine;
        // Example: a cell holding 12.5 against the other's 13.0 reads "12.5 [13.0]". If this
        // folder has no value it reads "(none) [13.0]".
        return QStringLiteral("%1 [%2]").arg(text(mine),
                                             text(data(index, OtherValueRole).toString()));
    }
    case Qt::ToolTipRole: {
        if (!differs)
            return {};
        QString tip = QStringLiteral("This folder: %1\n%2: %3")
                          .arg(text(source.data().toString()), m_comparison.name(),
                               text(data(index, OtherValueRole).toString()));
        // The tooltip explains why a differing cell cannot be taken, checking the missing line
        // first, as takeable does.
        if (!m_vehicles.gameData().HasColumn(row, column))
            tip += QStringLiteral("\nThis vehicle has no line to hold the other's value.");
        else if (m_comparison.otherValue(row, column).isEmpty())
            tip += QStringLiteral("\nThe other has no value to take.");
        return tip;
    }
    case Qt::BackgroundRole:
        return differs ? QVariant(DifferenceTint) : QVariant();
    case OtherValueRole:
        return Cp1252::decode(m_comparison.otherValue(row, column));
    case DiffersRole:
        return differs;
    case TakeableRole:
        return takeable(row, column);
    default:
        // Any other role, including background for cells that do not differ, comes from the
        // vehicle model as it is.
        return source.data(role);
    }
}
