#include "VehicleSortProxy.h"

#include "Cp1252.h"
#include "TableText.h"
#include "ValueMarks.h"
#include "VehicleTableModel.h"

#include <QBrush>
#include <QFont>

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace {

QFont boldFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace

VehicleSortProxy::VehicleSortProxy(QObject *parent) : QAbstractProxyModel(parent) {}

void VehicleSortProxy::setSourceModel(QAbstractItemModel *source)
{
    beginResetModel();
    if (QAbstractItemModel *old = sourceModel())
        disconnect(old, nullptr, this, nullptr);
    m_vehicles = qobject_cast<const VehicleTableModel *>(source);
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        connect(source, &QAbstractItemModel::dataChanged, this,
                &VehicleSortProxy::sourceDataChanged);
        connect(source, &QAbstractItemModel::headerDataChanged, this,
                &VehicleSortProxy::sourceHeaderDataChanged);
        // The vehicle model only ever resets; any other change of another
        // model's shape is taken as one too.
        const auto begin = [this] { beginResetModel(); };
        const auto end = [this] { resetRows(); };
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, begin);
        connect(source, &QAbstractItemModel::modelReset, this, end);
        connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, begin);
        connect(source, &QAbstractItemModel::layoutChanged, this, end);
        connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
        connect(source, &QAbstractItemModel::rowsInserted, this, end);
        connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
        connect(source, &QAbstractItemModel::rowsRemoved, this, end);
        connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, begin);
        connect(source, &QAbstractItemModel::rowsMoved, this, end);
        connect(source, &QAbstractItemModel::columnsAboutToBeInserted, this, begin);
        connect(source, &QAbstractItemModel::columnsInserted, this, end);
        connect(source, &QAbstractItemModel::columnsAboutToBeRemoved, this, begin);
        connect(source, &QAbstractItemModel::columnsRemoved, this, end);
        connect(source, &QAbstractItemModel::columnsAboutToBeMoved, this, begin);
        connect(source, &QAbstractItemModel::columnsMoved, this, end);
    }
    resetRows();
}

void VehicleSortProxy::resetRows()
{
    // Called between beginResetModel() and here.
    forgetKeys();
    orderRows();
    showRows();
    endResetModel();
}

void VehicleSortProxy::forgetKeys()
{
    m_keys.clear();
}

// Rows

void VehicleSortProxy::sort(int column, Qt::SortOrder order)
{
    if (!sourceModel())
        return;
    relayout(QAbstractItemModel::VerticalSortHint, [&] {
        m_sortColumn = column >= 0 && column < columnCount() ? column : -1;
        m_sortOrder = order;
        // Back in list order the keys are of no more use.
        if (m_sortColumn < 0)
            forgetKeys();
        orderRows();
        showRows();
    });
}

void VehicleSortProxy::setNameFilter(const QString &text)
{
    if (text == m_nameFilter)
        return;
    relayout(QAbstractItemModel::NoLayoutChangeHint, [&] {
        m_nameFilter = text;
        showRows();
    });
}

void VehicleSortProxy::relayout(QAbstractItemModel::LayoutChangeHint hint,
                                const std::function<void()> &change)
{
    emit layoutAboutToBeChanged({}, hint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList sources;
    sources.reserve(before.size());
    for (const QModelIndex &index : before)
        sources.append(mapToSource(index));
    change();
    QModelIndexList after;
    after.reserve(sources.size());
    for (const QModelIndex &source : sources)
        after.append(mapFromSource(source));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, hint);
}

void VehicleSortProxy::orderRows()
{
    m_order.clear();
    if (!sourceModel() || m_sortColumn < 0)
        return;
    if (m_sortColumn != m_keyColumn) {
        forgetKeys();
        m_keyColumn = m_sortColumn;
    }
    const int rows = sourceModel()->rowCount();
    // Numbers and other texts are sorted apart, the numbers as plain pairs
    // of value and row, which sort several times faster than rows compared
    // through their keys. Every number comes before every other text, and
    // after them in reverse.
    std::vector<std::pair<double, int>> numbers;
    std::vector<int> texts;
    numbers.reserve(size_t(rows));
    settleKeys();
    for (int row = 0; row < rows; ++row) {
        const SortKey &key = m_keys[size_t(row)];
        if (key.isNumber)
            numbers.emplace_back(key.number, row);
        else
            texts.push_back(row);
    }
    // Equal values keep the list's order either way round.
    const bool reversed = m_sortOrder == Qt::DescendingOrder;
    std::sort(numbers.begin(), numbers.end(),
              [reversed](const std::pair<double, int> &a, const std::pair<double, int> &b) {
                  if (a.first != b.first)
                      return reversed ? a.first > b.first : a.first < b.first;
                  return a.second < b.second;
              });
    std::sort(texts.begin(), texts.end(), [this, reversed](int a, int b) {
        const int order =
            m_keys[size_t(a)].text.compare(m_keys[size_t(b)].text, Qt::CaseInsensitive);
        if (order != 0)
            return reversed ? order > 0 : order < 0;
        return a < b;
    });
    m_order.reserve(size_t(rows));
    const auto appendNumbers = [&] {
        for (const std::pair<double, int> &number : numbers)
            m_order.push_back(number.second);
    };
    if (!reversed)
        appendNumbers();
    m_order.insert(m_order.end(), texts.begin(), texts.end());
    if (reversed)
        appendNumbers();
}

bool VehicleSortProxy::isShown(int sourceRow) const
{
    return m_nameFilter.isEmpty() || sourceModel()
                                         ->headerData(sourceRow, Qt::Vertical)
                                         .toString()
                                         .contains(m_nameFilter, Qt::CaseInsensitive);
}

void VehicleSortProxy::showRows()
{
    const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
    m_shown.clear();
    m_shown.reserve(size_t(rows));
    if (m_order.empty()) {
        for (int row = 0; row < rows; ++row) {
            if (isShown(row))
                m_shown.push_back(row);
        }
    } else {
        std::copy_if(m_order.begin(), m_order.end(), std::back_inserter(m_shown),
                     [this](int row) { return isShown(row); });
    }
    m_place.assign(size_t(rows), -1);
    for (size_t place = 0; place < m_shown.size(); ++place)
        m_place[size_t(m_shown[place])] = int(place);
}

// Sort keys

void VehicleSortProxy::settleKeys()
{
    const int rows = sourceModel()->rowCount();
    if (m_keys.empty())
        m_keys.resize(size_t(rows));
    std::vector<int> unknown;
    for (int row = 0; row < rows; ++row) {
        if (!m_keys[size_t(row)].known)
            unknown.push_back(row);
    }
    if (!m_vehicles) {
        for (int row : unknown) {
            SortKey &key = m_keys[size_t(row)];
            key.text = sourceModel()->index(row, m_keyColumn).data(Qt::EditRole).toString();
            setNumber(key, TableText::number(key.text));
        }
        return;
    }
    // The vehicle model's bytes are read directly, in the order of their
    // lines in memory, and copied only for a value that is no number: at a
    // hundred thousand rows, reading them in list order took three times as
    // long.
    const GameData &data = m_vehicles->gameData();
    QByteArray scratch;
    for (const qsizetype k : data.InLineOrder(unknown)) {
        SortKey &key = m_keys[size_t(unknown[size_t(k)])];
        const QByteArrayView bytes = data.ValueView(unknown[size_t(k)], m_keyColumn, scratch);
        const std::optional<double> number = TableText::number(bytes);
        if (!number)
            key.text = Cp1252::decode(bytes);
        setNumber(key, number);
    }
}

void VehicleSortProxy::setNumber(SortKey &key, std::optional<double> number)
{
    key.isNumber = number.has_value();
    key.number = number.value_or(0);
    key.known = true;
}

// Source changes

std::pair<int, int> VehicleSortProxy::shownRun(int firstSourceRow, int lastSourceRow) const
{
    const int last = std::min(lastSourceRow, int(m_place.size()) - 1);
    int top = std::numeric_limits<int>::max();
    int bottom = -1;
    for (int row = std::max(0, firstSourceRow); row <= last; ++row) {
        const int place = m_place[size_t(row)];
        if (place >= 0) {
            top = std::min(top, place);
            bottom = std::max(bottom, place);
        }
    }
    return {top, bottom};
}

void VehicleSortProxy::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                         const QList<int> &roles)
{
    // A later sort meets the values as they are now; the rows stay put.
    if (!m_keys.empty() && m_keyColumn >= topLeft.column() && m_keyColumn <= bottomRight.column()) {
        const int last = std::min(bottomRight.row(), int(m_keys.size()) - 1);
        for (int row = topLeft.row(); row <= last; ++row)
            m_keys[size_t(row)].known = false;
    }
    const auto [top, bottom] = shownRun(topLeft.row(), bottomRight.row());
    if (bottom >= 0)
        emit dataChanged(index(top, topLeft.column()), index(bottom, bottomRight.column()), roles);
}

void VehicleSortProxy::sourceHeaderDataChanged(Qt::Orientation orientation, int first, int last)
{
    if (orientation == Qt::Horizontal) {
        emit headerDataChanged(orientation, first, last);
        return;
    }
    // A renamed vehicle keeps its row until the filter is typed again.
    const auto [top, bottom] = shownRun(first, last);
    if (bottom >= 0)
        emit headerDataChanged(orientation, top, bottom);
}

// The item model

QModelIndex VehicleSortProxy::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex VehicleSortProxy::parent(const QModelIndex &) const
{
    return {};
}

QModelIndex VehicleSortProxy::sibling(int row, int column, const QModelIndex &) const
{
    return index(row, column);
}

int VehicleSortProxy::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int VehicleSortProxy::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool VehicleSortProxy::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid() && rowCount() > 0 && columnCount() > 0;
}

QModelIndex VehicleSortProxy::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this || !sourceModel() ||
        size_t(proxyIndex.row()) >= m_shown.size())
        return {};
    return sourceModel()->index(m_shown[size_t(proxyIndex.row())], proxyIndex.column());
}

QModelIndex VehicleSortProxy::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.model() != sourceModel() ||
        size_t(sourceIndex.row()) >= m_place.size())
        return {};
    const int place = m_place[size_t(sourceIndex.row())];
    return place < 0 ? QModelIndex() : createIndex(place, sourceIndex.column());
}

QVariant VehicleSortProxy::data(const QModelIndex &index, int role) const
{
    // Marked as the editor window marks its fields.
    switch (role) {
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        const bool warning =
            !QAbstractProxyModel::data(index, VehicleTableModel::WarningRole).toString().isEmpty();
        const bool changed =
            QAbstractProxyModel::data(index, VehicleTableModel::ChangedRole).toBool();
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
    return QAbstractProxyModel::data(index, role);
}

QVariant VehicleSortProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!sourceModel())
        return {};
    if (orientation == Qt::Horizontal)
        return sourceModel()->headerData(section, orientation, role);
    if (section < 0 || size_t(section) >= m_shown.size())
        return {};
    const int row = m_shown[size_t(section)];
    if (role == Qt::FontRole &&
        sourceModel()->headerData(row, orientation, VehicleTableModel::RowChangedRole).toBool())
        return boldFont();
    return sourceModel()->headerData(row, orientation, role);
}
