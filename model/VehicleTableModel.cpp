/*
 * Presents GameData as a Qt table with one row per listed vehicle and one column per vehicle
 * column. Reads go through roles that decode the stored code page 1252 bytes. Writes go through
 * GameData::SetValue, and each write then signals every row that shares a line with the edited
 * one. While a Batch is alive those signals are gathered into one row span, which is emitted when
 * the outermost Batch ends.
 */
#include "VehicleTableModel.h"

#include "Cp1252.h"
#include "TextFile.h"
#include "ValueCheck.h"

#include <algorithm>
#include <utility>

VehicleTableModel::VehicleTableModel(GameData &data, QObject *parent)
    : QAbstractTableModel(parent), m_data(data)
{
}

void VehicleTableModel::load(const QString &gameDir)
{
    // Load replaces every row, so views must drop their indexes before it runs and re-read
    // afterwards.
    beginResetModel();
    m_data.Load(gameDir);
    endResetModel();
}

QString VehicleTableModel::whyRefused(int column, const QString &text)
{
    QByteArray bytes;
    // Text is refused if code page 1252 cannot encode it. Only encodable text reaches the byte
    // checks.
    if (!Cp1252::encode(text, &bytes))
        return QStringLiteral("It holds a character that the game files cannot hold.");
    return whyRefused(column, bytes);
}

QString VehicleTableModel::whyRefused(int column, const QByteArray &value)
{
    return VehicleColumn::whyRefused(column, value);
}

int VehicleTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_data.VehicleCount();
}

int VehicleTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : VehicleColumn::Count;
}

QVariant VehicleTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Cp1252::decode(m_data.Value(row, column));
    case SavedValueRole:
        return Cp1252::decode(m_data.SavedValue(row, column));
    case ChangedRole:
        return m_data.IsChanged(row, column);
    case RowChangedRole:
        return m_data.IsVehicleChanged(row);
    case KeyRole:
        return m_data.Vehicles().at(row).key;
    case WarningRole:
        // Where GameData has no such column for the vehicle, the cell shows no warning.
        if (!m_data.HasColumn(row, column))
            return QString();
        return ValueCheck::problem(column, m_data.Value(row, column));
    default:
        return {};
    }
}

QVariant VehicleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= VehicleColumn::Count)
            return {};
        if (role == Qt::DisplayRole)
            return VehicleColumn::name(section);
        if (role == Qt::ToolTipRole)
            return VehicleColumn::helpText(section);
        return {};
    }
    if (section < 0 || section >= m_data.VehicleCount())
        return {};
    const VehicleEntry &entry = m_data.Vehicles().at(section);
    switch (role) {
    case Qt::DisplayRole:
        return Cp1252::decode(entry.name);
    case Qt::ToolTipRole:
        // The full key appears as a tooltip only when the shown name was cut from it, for example
        // a name that lost a trailing digit.
        if (entry.key != entry.name)
            return Cp1252::decode(entry.key);
        return {};
    case KeyRole:
        return entry.key;
    case RowChangedRole:
        return m_data.IsVehicleChanged(section);
    default:
        return {};
    }
}

Qt::ItemFlags VehicleTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only cells that GameData reports as present can be edited.
    if (index.isValid() && m_data.HasColumn(index.row(), index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool VehicleTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    const QString text = value.toString();
    if (!whyRefused(index.column(), text).isEmpty())
        return false;
    QByteArray bytes;
    // The result is not checked because whyRefused has just confirmed that the text encodes.
    Cp1252::encode(text, &bytes);
    if (!m_data.SetValue(index.row(), index.column(), bytes))
        return false;
    rowChanged(index.row());
    return true;
}

bool VehicleTableModel::setValue(int row, int column, QByteArrayView bytes)
{
    // Unlike setData, this path applies no refusal check, so the caller's bytes are passed as they
    // are.
    if (!m_data.SetValue(row, column, bytes, GameData::Show::Not))
        return false;
    rowChanged(row);
    return true;
}

void VehicleTableModel::restore(int row, const GameData::VehicleState &state,
                                const GameData::VehicleState &from)
{
    m_data.Restore(state, from);
    rowChanged(row);
}

SaveResult VehicleTableModel::save(const SaveOptions &options, FileWriter &writer)
{
    SaveResult result = m_data.Save(options, writer);
    // Guarded on rows existing, since index(-1, …) would be invalid for an empty list.
    if (result.ok() && rowCount() > 0) {
        // The markers of every row are measured against the new texts.
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }
    return result;
}

void VehicleTableModel::rowChanged(int row)
{
    // Entries of one identifier in two spellings share one handling line,
    // and one definition line can name several vehicles.
    for (int changed : m_data.RowsSharingLines(row))
        markChanged(changed);
}

void VehicleTableModel::markChanged(int row)
{
    // Inside a batch only the span is widened. A last below first means nothing is pending yet, so
    // changes to rows 5 and then 2 give the span 2 to 5.
    if (m_batchDepth > 0) {
        if (m_batchLast < m_batchFirst) {
            m_batchFirst = m_batchLast = row;
        } else {
            m_batchFirst = std::min(m_batchFirst, row);
            m_batchLast = std::max(m_batchLast, row);
        }
        return;
    }
    // Outside a batch each row is signalled at once, across all of its columns and its header.
    emit dataChanged(index(row, 0), index(row, VehicleColumn::Count - 1));
    emit headerDataChanged(Qt::Vertical, row, row);
}

VehicleTableModel::Batch::Batch(VehicleTableModel &model) : m_model(model)
{
    ++m_model.m_batchDepth;
}

VehicleTableModel::Batch::~Batch()
{
    // Nested batches only count down, and only the outermost one emits the signal.
    if (--m_model.m_batchDepth == 0)
        m_model.endBatch();
}

void VehicleTableModel::endBatch()
{
    // A batch that changed no row emits nothing.
    if (m_batchLast < m_batchFirst)
        return;
    // The span is reset to the empty state (0, -1) that markChanged tests for before the signals
    // go out.
    const int first = std::exchange(m_batchFirst, 0);
    const int last = std::exchange(m_batchLast, -1);
    // The signal covers every row between first and last, including unchanged rows in between.
    emit dataChanged(index(first, 0), index(last, VehicleColumn::Count - 1));
    emit headerDataChanged(Qt::Vertical, first, last);
}
