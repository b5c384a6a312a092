#include "VehicleSortProxy.h"

#include "TableText.h"
#include "VehicleTableModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace {

QFont boldFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

// A soft amber that keeps dark text readable.
const QColor WarningBackground(255, 224, 150);

} // namespace

VehicleSortProxy::VehicleSortProxy(QObject *parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(false);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

void VehicleSortProxy::setSourceModel(QAbstractItemModel *source)
{
    if (QAbstractItemModel *old = sourceModel())
        disconnect(old, nullptr, this, nullptr);
    forgetKeys();
    QSortFilterProxyModel::setSourceModel(source);
    if (!source)
        return;
    connect(source, &QAbstractItemModel::dataChanged, this, &VehicleSortProxy::sourceChanged);
    connect(source, &QAbstractItemModel::modelReset, this, &VehicleSortProxy::forgetKeys);
    connect(source, &QAbstractItemModel::layoutChanged, this, &VehicleSortProxy::forgetKeys);
}

void VehicleSortProxy::forgetKeys()
{
    m_keys.clear();
}

void VehicleSortProxy::sourceChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // A later sort or filter meets the values as they are now.
    const int last = std::min(bottomRight.row(), int(m_keys.size()) - 1);
    for (int row = topLeft.row(); row <= last; ++row)
        m_keys[size_t(row)].known = false;
}

void VehicleSortProxy::sort(int column, Qt::SortOrder order)
{
    if (column != m_keyColumn) {
        forgetKeys();
        m_keyColumn = column;
    }
    QSortFilterProxyModel::sort(column, order);
}

const VehicleSortProxy::SortKey &VehicleSortProxy::keyOf(int sourceRow) const
{
    if (m_keys.empty())
        m_keys.resize(size_t(sourceModel()->rowCount()));
    SortKey &key = m_keys[size_t(sourceRow)];
    if (!key.known) {
        key.text = sourceModel()->index(sourceRow, m_keyColumn).data(Qt::EditRole).toString();
        const std::optional<double> number = TableText::number(key.text);
        key.isNumber = number.has_value();
        key.number = number.value_or(0);
        key.known = true;
    }
    return key;
}

bool VehicleSortProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const SortKey &a = keyOf(left.row());
    const SortKey &b = keyOf(right.row());
    // Numbers first, by value; then any other text, by its characters.
    if (a.isNumber != b.isNumber)
        return a.isNumber;
    if (a.isNumber) {
        if (a.number != b.number)
            return a.number < b.number;
    } else if (const int order = a.text.compare(b.text, Qt::CaseInsensitive); order != 0) {
        return order < 0;
    }
    // Equal values keep the list's order, in either direction: a reversed
    // sort asks lessThan(right, left).
    return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
}

void VehicleSortProxy::setNameFilter(const QString &text)
{
    if (text == m_nameFilter)
        return;
    m_nameFilter = text;
    invalidateRowsFilter();
}

bool VehicleSortProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (m_nameFilter.isEmpty())
        return true;
    return sourceModel()
        ->headerData(sourceRow, Qt::Vertical)
        .toString()
        .contains(m_nameFilter, Qt::CaseInsensitive);
}

QVariant VehicleSortProxy::data(const QModelIndex &index, int role) const
{
    switch (role) {
    case Qt::FontRole:
        if (QSortFilterProxyModel::data(index, VehicleTableModel::ChangedRole).toBool())
            return boldFont();
        break;
    case Qt::BackgroundRole:
        if (!QSortFilterProxyModel::data(index, VehicleTableModel::WarningRole)
                 .toString()
                 .isEmpty())
            return QBrush(WarningBackground);
        break;
    case Qt::ForegroundRole:
        // Dark text on the amber, whatever the palette's text colour is.
        if (!QSortFilterProxyModel::data(index, VehicleTableModel::WarningRole)
                 .toString()
                 .isEmpty())
            return QBrush(Qt::black);
        break;
    case Qt::ToolTipRole: {
        const QString warning =
            QSortFilterProxyModel::data(index, VehicleTableModel::WarningRole).toString();
        const bool changed =
            QSortFilterProxyModel::data(index, VehicleTableModel::ChangedRole).toBool();
        QStringList lines;
        if (!warning.isEmpty())
            lines << warning;
        if (changed)
            lines << QStringLiteral("In the files: %1")
                         .arg(QSortFilterProxyModel::data(index, VehicleTableModel::SavedValueRole)
                                  .toString());
        if (!lines.isEmpty())
            return lines.join(u'\n');
        break;
    }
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
