#include "VehicleSortProxy.h"

#include "Cp1252.h"
#include "TableText.h"
#include "ValueMarks.h"
#include "VehicleTableModel.h"

#include <QBrush>
#include <QFont>

#include <algorithm>
#include <utility>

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
    if (QAbstractItemModel *old = sourceModel())
        disconnect(old, nullptr, this, nullptr);
    forgetKeys();
    m_vehicles = qobject_cast<const VehicleTableModel *>(source);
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
    m_rank.clear();
}

void VehicleSortProxy::sourceChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // A later sort or filter meets the values as they are now.
    const int last = std::min(bottomRight.row(), int(m_keys.size()) - 1);
    for (int row = topLeft.row(); row <= last; ++row)
        m_keys[size_t(row)].known = false;
    if (topLeft.row() <= last)
        m_rank.clear();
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
        // The vehicle model's bytes are read directly: a text is made only
        // for a value that is no number.
        std::optional<double> number;
        if (m_vehicles) {
            const QByteArray bytes = m_vehicles->gameData().Value(sourceRow, m_keyColumn);
            number = TableText::number(bytes);
            if (!number)
                key.text = Cp1252::decode(bytes);
        } else {
            key.text = sourceModel()->index(sourceRow, m_keyColumn).data(Qt::EditRole).toString();
            number = TableText::number(key.text);
        }
        key.isNumber = number.has_value();
        key.number = number.value_or(0);
        key.known = true;
    }
    return key;
}

bool VehicleSortProxy::keyLess(const SortKey &a, const SortKey &b)
{
    // Numbers first, by value; then any other text, by its characters.
    if (a.isNumber != b.isNumber)
        return a.isNumber;
    if (a.isNumber)
        return a.number < b.number;
    return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
}

void VehicleSortProxy::rankRows() const
{
    const int rows = sourceModel()->rowCount();
    // Numbers and other texts are sorted apart, the numbers as plain pairs
    // of value and row, which sort several times faster than rows compared
    // through their keys; every number ranks before every other text.
    std::vector<std::pair<double, int>> numbers;
    std::vector<int> texts;
    numbers.reserve(size_t(rows));
    for (int row = 0; row < rows; ++row) {
        const SortKey &key = keyOf(row);
        if (key.isNumber)
            numbers.emplace_back(key.number, row);
        else
            texts.push_back(row);
    }
    // Equal values keep the list's order in either direction: a reversed
    // sort asks lessThan(right, left), so its ties rank in reverse.
    const bool reversed = sortOrder() == Qt::DescendingOrder;
    std::sort(numbers.begin(), numbers.end(),
              [reversed](const std::pair<double, int> &a, const std::pair<double, int> &b) {
                  if (a.first != b.first)
                      return a.first < b.first;
                  return reversed ? a.second > b.second : a.second < b.second;
              });
    std::sort(texts.begin(), texts.end(), [this, reversed](int a, int b) {
        const SortKey &left = m_keys[size_t(a)];
        const SortKey &right = m_keys[size_t(b)];
        if (keyLess(left, right))
            return true;
        if (keyLess(right, left))
            return false;
        return reversed ? a > b : a < b;
    });
    m_rank.assign(size_t(rows), 0);
    int place = 0;
    for (const std::pair<double, int> &number : numbers)
        m_rank[size_t(number.second)] = place++;
    for (int row : texts)
        m_rank[size_t(row)] = place++;
    m_rankOrder = sortOrder();
}

bool VehicleSortProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (m_rank.empty() || m_rankOrder != sortOrder())
        rankRows();
    return m_rank[size_t(left.row())] < m_rank[size_t(right.row())];
}

void VehicleSortProxy::setNameFilter(const QString &text)
{
    if (text == m_nameFilter)
        return;
    m_nameFilter = text;
    // One change of the layout: telling the views of every row that comes
    // or goes, run by run, makes a header walk its sections once for each
    // run, which at a hundred thousand rows takes seconds.
    invalidate();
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
    // Marked as the editor window marks its fields.
    switch (role) {
    case Qt::FontRole:
        if (QSortFilterProxyModel::data(index, VehicleTableModel::ChangedRole).toBool())
            return boldFont();
        break;
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        const bool warning = !QSortFilterProxyModel::data(index, VehicleTableModel::WarningRole)
                                  .toString()
                                  .isEmpty();
        const bool changed =
            QSortFilterProxyModel::data(index, VehicleTableModel::ChangedRole).toBool();
        if (!warning && !changed)
            break;
        // Dark text on the tint, whatever the palette's text colour is.
        if (role == Qt::ForegroundRole)
            return QBrush(Qt::black);
        return QBrush(warning ? ValueMarks::WarningTint : ValueMarks::ChangedTint);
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
