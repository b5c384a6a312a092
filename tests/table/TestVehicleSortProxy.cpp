// The rows of the All Vehicles table: sorted and filtered lists of the
// vehicle model's rows that keep the views' persistent indexes (selection,
// current cell) on their vehicles and pass changes on to the right rows.
#include "EditHistory.h"
#include "GameData.h"
#include "TempGame.h"
#include "VehicleSortProxy.h"
#include "VehicleTableModel.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

// List order ALPHA, BRAVO, CHARLIE, DELTA, ECHO, FOXTROT, GOLF; masses 10,
// 2.5, 10, -1, 9, and two that are no numbers, "X" and "w".
enum Row { Alpha, Bravo, Charlie, Delta, Echo, Foxtrot, Golf };
// Column 0 of the model, whose values in init are each line's second word. It is the column every
// sort here orders by, with the masses given in the namespace comment above.
constexpr int Mass = 0;

// Builds the expected name lists from literals read as Latin-1, so the rows and cases below can
// list vehicles tersely.
QStringList names(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list << QLatin1String(item);
    return list;
}

} // namespace

// Each test starts from a fresh model, edit history and proxy built in init on the same seven
// vehicles. Cases reach the model only through the history or through load, so the proxy sees
// changes as the running editor would.
class TestVehicleSortProxy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sortsAndFilters_data();
    void sortsAndFilters();
    void staysAConsistentModelThroughEveryChange();
    void persistentIndexesStayOnTheirVehicle();
    void aChangeReachesTheRowOnShow();
    void aNewFolderIsSortedByTheSameColumn();

private:
    QStringList shownNames() const;

    GameData m_data;
    // The parent of the model, history and proxy, which are deleted with it. The three raw
    // pointers below are non-owning views of its children.
    std::unique_ptr<QObject> m_owner;
    VehicleTableModel *m_model = nullptr;
    EditHistory *m_history = nullptr;
    VehicleSortProxy *m_proxy = nullptr;
};

void TestVehicleSortProxy::init()
{
    m_owner = std::make_unique<QObject>();
    // The lines come in no particular order, yet the Row enum and the "list order" case put ALPHA
    // at source row 0. The tests rely on the model listing vehicles by name, not by line.
    // CHARLIE's tab still yields mass 10, tying it with ALPHA.
    m_data.SetLines({"GOLF w 1", "ECHO 9 1", "ALPHA 10 1", "CHARLIE 10\t 1", "FOXTROT X 1",
                     "BRAVO 2.5 1", "DELTA -1 1"},
                    {});
    m_model = new VehicleTableModel(m_data, m_owner.get());
    m_history = new EditHistory(*m_model, m_owner.get());
    m_proxy = new VehicleSortProxy(m_owner.get());
    // Set last, once the model is filled, so the proxy starts with no sort and no filter over all
    // seven rows.
    m_proxy->setSourceModel(m_model);
}

void TestVehicleSortProxy::cleanup()
{
    // Deleting the owner tears down the proxy, history and model before the next init builds new
    // ones.
    m_owner.reset();
}

QStringList TestVehicleSortProxy::shownNames() const
{
    // The proxy's vertical header gives each shown row's vehicle name, so the list reflects the
    // order after sorting and filtering.
    QStringList names;
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        names << m_proxy->headerData(row, Qt::Vertical).toString();
    return names;
}

void TestVehicleSortProxy::sortsAndFilters_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    const QStringList ascending =
        names({"DELTA", "BRAVO", "ECHO", "ALPHA", "CHARLIE", "GOLF", "FOXTROT"});
    // Column -1 clears the sort, going back to the model's own row order.
    QTest::newRow("list order") << -1 << Qt::AscendingOrder << QString()
                                << names({"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO", "FOXTROT",
                                          "GOLF"});
    // Numbers first, then the texts ignoring case ("X" before "w" would be
    // case-sensitive order); ties in list order.
    QTest::newRow("ascending") << Mass << Qt::AscendingOrder << QString() << ascending;
    // The texts first, ties still in list order.
    QTest::newRow("descending") << Mass << Qt::DescendingOrder << QString()
                                << names({"FOXTROT", "GOLF", "ALPHA", "CHARLIE", "ECHO", "BRAVO",
                                          "DELTA"});
    // Only ECHO, ALPHA and CHARLIE contain an "h". At masses 9, 10 and 10 they sort in that order,
    // with the tie kept in list order.
    QTest::newRow("sorted and filtered")
        << Mass << Qt::AscendingOrder << QStringLiteral("h") << names({"ECHO", "ALPHA", "CHARLIE"});
    QTest::newRow("filter ignores case")
        << -1 << Qt::AscendingOrder << QStringLiteral("xTr") << names({"FOXTROT"});
    QTest::newRow("nothing kept") << Mass << Qt::AscendingOrder << QStringLiteral("zz")
                                  << QStringList();
    // A column past the last clears the sort just as -1 does, rather than failing.
    QTest::newRow("a column past the last is list order")
        << 999 << Qt::AscendingOrder << QString()
        << names({"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO", "FOXTROT", "GOLF"});
}

void TestVehicleSortProxy::sortsAndFilters()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    // Sorted one way first: the last sort is what counts.
    m_proxy->sort(Mass, Qt::DescendingOrder);
    m_proxy->setNameFilter(filter);
    m_proxy->sort(column, order);
    QCOMPARE(shownNames(), shown);
    // Each row shows its own vehicle's values.
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        // The round trip through mapToSource and mapFromSource must land on the same proxy cell
        // and show the same value.
        const QModelIndex source = m_proxy->mapToSource(m_proxy->index(row, Mass));
        QCOMPARE(m_proxy->index(row, Mass).data(), source.data());
        QCOMPARE(m_proxy->mapFromSource(source), m_proxy->index(row, Mass));
    }
}

void TestVehicleSortProxy::staysAConsistentModelThroughEveryChange()
{
    // From here on the tester checks every signal and answer of the proxy. In QtTest mode, any
    // broken model rule fails this test.
    QAbstractItemModelTester tester(m_proxy,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_proxy->sort(Mass, Qt::AscendingOrder);
    m_proxy->setNameFilter(QStringLiteral("a"));
    QVERIFY(m_history->setValue(Charlie, Mass, QStringLiteral("1")));
    // Column 1 is edited, then that edit is undone, so the tester also sees a change made by the
    // undo stack.
    QVERIFY(m_history->setValue(Delta, 1, QStringLiteral("7")));
    m_history->stack()->undo();
    m_proxy->sort(Mass, Qt::DescendingOrder);
    m_proxy->setNameFilter(QString());
    m_proxy->sort(-1);
    // A new game folder, here an empty one: no vehicles at all.
    QTemporaryDir empty;
    // Loading a folder with no game files resets the model under the sorted proxy. The column
    // headers must still come through.
    m_model->load(empty.path());
    QCOMPARE(m_proxy->rowCount(), 0);
    QCOMPARE(m_proxy->headerData(Mass, Qt::Horizontal), m_model->headerData(Mass, Qt::Horizontal));
}

void TestVehicleSortProxy::persistentIndexesStayOnTheirVehicle()
{
    // The current cell and a whole-row selection are placed on CHARLIE. A persistent index is
    // placed on BRAVO's column 1, to follow through the sort and filter.
    QItemSelectionModel selection(m_proxy);
    const QModelIndex charlie = m_proxy->mapFromSource(m_model->index(Charlie, Mass));
    selection.setCurrentIndex(charlie, QItemSelectionModel::Current);
    selection.select(charlie, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QPersistentModelIndex bravo(m_proxy->mapFromSource(m_model->index(Bravo, 1)));
    const auto nameAt = [this](const QModelIndex &index) {
        return m_proxy->headerData(index.row(), Qt::Vertical).toString();
    };

    m_proxy->sort(Mass, Qt::DescendingOrder);
    QCOMPARE(nameAt(selection.currentIndex()), QStringLiteral("CHARLIE"));
    // One selected index per column shows that the whole row stayed selected after the reorder.
    QCOMPARE(selection.selectedIndexes().size(), m_proxy->columnCount());
    for (const QModelIndex &selected : selection.selectedIndexes())
        QCOMPARE(nameAt(selected), QStringLiteral("CHARLIE"));
    QCOMPARE(nameAt(bravo), QStringLiteral("BRAVO"));
    QCOMPARE(bravo.column(), 1);

    // Hidden by the filter: nothing of CHARLIE is left in the view.
    m_proxy->setNameFilter(QStringLiteral("rav"));
    QCOMPARE(shownNames(), QStringList{QStringLiteral("BRAVO")});
    // The selection model drops indexes whose rows the filter removes, so nothing current or
    // selected remains.
    QVERIFY(!selection.currentIndex().isValid());
    QVERIFY(selection.selectedIndexes().isEmpty());
    QCOMPARE(bravo.row(), 0);
    // Clearing the sort and the filter brings CHARLIE back, but the BRAVO index must still point
    // at BRAVO.
    m_proxy->sort(-1);
    m_proxy->setNameFilter(QString());
    QCOMPARE(nameAt(bravo), QStringLiteral("BRAVO"));
}

void TestVehicleSortProxy::aChangeReachesTheRowOnShow()
{
    m_proxy->sort(Mass, Qt::AscendingOrder);
    m_proxy->setNameFilter(QStringLiteral("o"));
    // Names containing "o", sorted by mass: BRAVO 2.5, ECHO 9, then the texts "w" (GOLF) and "X"
    // (FOXTROT), ignoring case.
    QCOMPARE(shownNames(), names({"BRAVO", "ECHO", "GOLF", "FOXTROT"}));
    QSignalSpy changed(m_proxy, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(m_proxy, &QAbstractItemModel::headerDataChanged);

    // ECHO is proxy row 1. Both the cell change and the vertical header change must name exactly
    // row 1, the row it shows on now, not where it would sort.
    QVERIFY(m_history->setValue(Echo, Mass, QStringLiteral("1")));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.front().at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.front().at(1).toModelIndex().row(), 1);
    QCOMPARE(headers.size(), 1);
    // The headerDataChanged arguments are orientation, first and last, so indexes 1 and 2 are the
    // row span.
    QCOMPARE(headers.front().at(1).toInt(), 1);
    QCOMPARE(headers.front().at(2).toInt(), 1);
    // The row stays where it is until the next sort, which meets the value,
    // however the filter changes in between.
    QCOMPARE(m_proxy->index(1, Mass).data().toString(), QStringLiteral("1"));
    m_proxy->setNameFilter(QString());
    m_proxy->setNameFilter(QStringLiteral("o"));
    QCOMPARE(shownNames(), names({"BRAVO", "ECHO", "GOLF", "FOXTROT"}));
    // The new sort meets ECHO's mass of 1, which now comes before BRAVO's 2.5.
    m_proxy->sort(Mass, Qt::AscendingOrder);
    QCOMPARE(shownNames(), names({"ECHO", "BRAVO", "GOLF", "FOXTROT"}));

    // A vehicle the filter hides changes nothing on show.
    changed.clear();
    headers.clear();
    // DELTA has no "o", so it is filtered out and its change emits neither signal.
    QVERIFY(m_history->setValue(Delta, Mass, QStringLiteral("5")));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(headers.size(), 0);
}

void TestVehicleSortProxy::aNewFolderIsSortedByTheSameColumn()
{
    m_proxy->sort(Mass, Qt::AscendingOrder);
    TempGame other;
    QVERIFY(other.isValid());
    // Masses 1, 3 and 2, so ascending order is ZULU, XRAY, YANKEE. The proxy keeps the sort column
    // across the model's reload.
    QVERIFY(other.writeBoth("ZULU 1 1\r\nYANKEE 3 1\r\nXRAY 2 1", "cars\r\nend"));
    m_model->load(other.dir());
    QCOMPARE(shownNames(), names({"ZULU", "XRAY", "YANKEE"}));
}

QTEST_MAIN(TestVehicleSortProxy)
#include "TestVehicleSortProxy.moc"
