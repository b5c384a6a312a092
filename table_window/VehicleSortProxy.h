// The vehicle model as the table window shows it: sorted by any column, with
// numbers compared as numbers (2.5 before 10) and equal values in list order
// either way round, filtered by the vehicle's list name, and with the marks
// of changed and doubtful values as fonts, colours and tooltips.
//
// Rows stay where they are while their values change (no sorting on every
// change): a row that jumped away under the cursor while being typed into
// would be lost. Sorting again is a click on the header.
#pragma once

#include <QSortFilterProxyModel>

#include <vector>

class VehicleTableModel;

class VehicleSortProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit VehicleSortProxy(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *source) override;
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
    // What a cell is sorted by, worked out once per row: parsing the text in
    // every comparison would parse each row some thirty times over at a
    // hundred thousand rows.
    struct SortKey
    {
        bool known = false;
        bool isNumber = false;
        double number = 0;
        QString text;
    };
    const SortKey &keyOf(int sourceRow) const;
    static bool keyLess(const SortKey &a, const SortKey &b);
    // Each source row's place in the sorted order, ties broken by list order
    // as the sort order needs them. The proxy's own sort then compares two
    // integers, which at a hundred thousand rows is most of its time saved.
    void rankRows() const;
    void forgetKeys();
    void sourceChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

    // The source as the vehicle model, whose bytes are read directly; none
    // for another model.
    const VehicleTableModel *m_vehicles = nullptr;
    QString m_nameFilter;
    int m_keyColumn = -1;
    mutable std::vector<SortKey> m_keys;
    mutable std::vector<int> m_rank;
    mutable Qt::SortOrder m_rankOrder = Qt::AscendingOrder;
};
