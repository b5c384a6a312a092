// The vehicle model as the table window shows it: sorted by any column, with
// every number before any other text, numbers compared as numbers (2.5
// before 10), texts ignoring case and equal values in list order either way
// round; filtered by the vehicle's list name; and with the marks of changed
// and doubtful values as colours and tooltips (a changed vehicle's name in
// bold).
//
// Rows stay where they are while their values change (no sorting on every
// change): a row that jumped away under the cursor while being typed into
// would be lost. Sorting again is a click on the header.
#pragma once

#include <QSortFilterProxyModel>

#include <optional>
#include <vector>

class VehicleSortProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit VehicleSortProxy(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *source) override;
    // A column below 0 puts the rows back in list order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Keeps the rows whose list name holds the text, ignoring case; an empty
    // text keeps every row.
    void setNameFilter(const QString &text);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // What a row is sorted by: its value as a number, or else its text.
    struct SortKey
    {
        std::optional<double> number;
        QString text;
    };
    // The column's key of every row.
    std::vector<SortKey> keysOf(int column) const;
    // Reads the keys of the sort column again (a new game folder).
    void readKeys();

    QString m_nameFilter;
    // The keys of the rows as they stood when the rows were sorted, which
    // filtering sorts by again, so that a row changed since keeps its place.
    // Reading the values in each comparison instead took 106 to 120 ms to
    // sort 10,000 vehicles by mass, 70 to 93 times as long as reading and
    // splitting the files (the target is 20 times), and 69 to 95 ms for a
    // filter keystroke.
    std::vector<SortKey> m_keys;
    QMetaObject::Connection m_sourceReset;
};
