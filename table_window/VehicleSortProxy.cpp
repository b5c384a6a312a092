#include "VehicleSortProxy.h"

#include "TableText.h"
#include "ValueMarks.h"
#include "VehicleTableModel.h"

#include <QBrush>
#include <QFont>

namespace {

QFont boldFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace

VehicleSortProxy::VehicleSortProxy(QObject *parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(false);
}

void VehicleSortProxy::setSourceModel(QAbstractItemModel *source)
{
    disconnect(m_sourceReset);
    // Connected before the proxy's own handler, which sorts the new rows.
    if (source) {
        m_sourceReset =
            connect(source, &QAbstractItemModel::modelReset, this, &VehicleSortProxy::readKeys);
    }
    QSortFilterProxyModel::setSourceModel(source);
    readKeys();
}

void VehicleSortProxy::sort(int column, Qt::SortOrder order)
{
    m_keys = keysOf(column);
    QSortFilterProxyModel::sort(column, order);
}

void VehicleSortProxy::readKeys()
{
    m_keys = keysOf(sortColumn());
}

std::vector<VehicleSortProxy::SortKey> VehicleSortProxy::keysOf(int column) const
{
    std::vector<SortKey> keys;
    const QAbstractItemModel *source = sourceModel();
    if (!source || column < 0 || column >= source->columnCount())
        return keys;
    keys.resize(size_t(source->rowCount()));
    for (size_t row = 0; row < keys.size(); ++row) {
        SortKey &key = keys[row];
        key.text = source->index(int(row), column).data(Qt::EditRole).toString();
        key.number = TableText::number(key.text);
    }
    return keys;
}

bool VehicleSortProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // The vehicle model only ever resets, which reads the keys again; any
    // other change of another model's rows leaves the rows it adds keyless.
    static const SortKey none;
    const auto keyOf = [this](const QModelIndex &index) -> const SortKey & {
        return size_t(index.row()) < m_keys.size() ? m_keys[size_t(index.row())] : none;
    };
    const SortKey &a = keyOf(left);
    const SortKey &b = keyOf(right);
    if (a.number.has_value() != b.number.has_value())
        return a.number.has_value();
    if (a.number && *a.number != *b.number)
        return *a.number < *b.number;
    if (!a.number) {
        if (const int order = a.text.compare(b.text, Qt::CaseInsensitive))
            return order < 0;
    }
    // Ties in list order either way round. Qt's stable sort keeps the order
    // the rows had before, which after another sort is not the list's; and a
    // descending sort asks whether right is less than left.
    return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
}

void VehicleSortProxy::setNameFilter(const QString &text)
{
    if (text == m_nameFilter)
        return;
    m_nameFilter = text;
    // Filtering and sorting again as one change of the layout: with the rows
    // sorted, the proxy can only put rows that come back in their places by
    // sorting them.
    invalidate();
}

bool VehicleSortProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return m_nameFilter.isEmpty() || sourceModel()
                                         ->headerData(sourceRow, Qt::Vertical)
                                         .toString()
                                         .contains(m_nameFilter, Qt::CaseInsensitive);
}

QVariant VehicleSortProxy::data(const QModelIndex &index, int role) const
{
    // Marked as the editor window marks its fields.
    switch (role) {
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        const QColor tint = ValueMarks::tint(index);
        if (!tint.isValid())
            break;
        // Dark text on the tint, whatever the palette's text colour is.
        return QBrush(role == Qt::ForegroundRole ? QColor(Qt::black) : tint);
    }
    case Qt::ToolTipRole:
        if (const QString tip = ValueMarks::toolTip(index); !tip.isEmpty())
            return tip;
        break;
    default:
        break;
    }
    return QSortFilterProxyModel::data(index, role);
}

QVariant VehicleSortProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::FontRole &&
        QSortFilterProxyModel::headerData(section, orientation, VehicleTableModel::RowChangedRole)
            .toBool())
        return boldFont();
    return QSortFilterProxyModel::headerData(section, orientation, role);
}
