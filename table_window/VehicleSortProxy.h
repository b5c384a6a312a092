// The vehicle model as the table window shows it: sorted by any column, with
// numbers compared as numbers (2.5 before 10) and equal values in list order
// either way round, filtered by the vehicle's list name, and with the marks
// of changed and doubtful values as colours and tooltips (a changed
// vehicle's name in bold).
//
// Rows stay where they are while their values change (no sorting on every
// change): a row that jumped away under the cursor while being typed into
// would be lost. Sorting again is a click on the header.
//
// The rows are two lists of the source's rows, the sorted order and the part
// of it that the filter keeps, rather than a QSortFilterProxyModel: its sort
// compares rows through model indexes, which took as long again as sorting
// the values themselves at a hundred thousand rows.
#pragma once

#include <QAbstractProxyModel>

#include <functional>
#include <optional>
#include <vector>

class VehicleTableModel;

class VehicleSortProxy : public QAbstractProxyModel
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

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // What a cell is sorted by, worked out once per row and kept until the
    // row's values change: parsing texts in every comparison would parse
    // each row some thirty times over at a hundred thousand rows.
    struct SortKey
    {
        bool known = false;
        bool isNumber = false;
        double number = 0;
        QString text;
    };
    // Works out the key of every row whose key is not known.
    void settleKeys();
    static void setNumber(SortKey &key, std::optional<double> number);
    void forgetKeys();

    // Puts the source's rows in the order of the sort column, or in list
    // order without one.
    void orderRows();
    // The rows of that order that the filter keeps, and where each source
    // row stands among them.
    void showRows();
    bool isShown(int sourceRow) const;
    // Changes the rows between the layout signals, keeping every persistent
    // index (the selection, the current cell) on its source cell.
    void relayout(QAbstractItemModel::LayoutChangeHint hint, const std::function<void()> &change);
    // A run of source rows as the smallest run of proxy rows holding all the
    // ones on show; empty when none is.
    std::pair<int, int> shownRun(int firstSourceRow, int lastSourceRow) const;

    void resetRows();
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                           const QList<int> &roles);
    void sourceHeaderDataChanged(Qt::Orientation orientation, int first, int last);

    // The source as the vehicle model, whose bytes are read directly; none
    // for another model.
    const VehicleTableModel *m_vehicles = nullptr;
    QString m_nameFilter;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::vector<int> m_order; // every source row, sorted; empty: list order
    std::vector<int> m_shown; // the proxy's rows as source rows
    std::vector<int> m_place; // each source row's proxy row, -1 if hidden
    int m_keyColumn = -1;
    std::vector<SortKey> m_keys;
};
