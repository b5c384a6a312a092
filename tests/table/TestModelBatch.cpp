// A change of many cells tells the views once: one dataChanged and one
// headerDataChanged over the rows touched, when the change and its undo and
// redo are done, and nothing for a change that changed nothing.
#include "EditHistory.h"
#include "GameData.h"
#include "VehicleTableModel.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <memory>

class TestModelBatch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void manyCellsAreOneSignal();
    void nestedBatchesSignalAtTheOutermostEnd();
    void batchWithoutChangeSignalsNothing();
    void singleCellsStillSignalAtOnce();
    void undoingPutsBackALineTwoRowsShare();

private:
    GameData m_data;
    VehicleTableModel *m_model = nullptr;
    EditHistory *m_history = nullptr;
    std::unique_ptr<QObject> m_owner;
};

void TestModelBatch::init()
{
    m_owner = std::make_unique<QObject>();
    // Listed A, B, C, D, E.
    m_data.SetLines({"E 1 2 3", "D 1 2 3", "C 1\t2  3", "B 1 2 3", "A 1 2 3"}, {});
    m_model = new VehicleTableModel(m_data, m_owner.get());
    m_history = new EditHistory(*m_model, m_owner.get());
}

void TestModelBatch::manyCellsAreOneSignal()
{
    QSignalSpy data(m_model, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(m_model, &QAbstractItemModel::headerDataChanged);
    QVERIFY(m_history->setValues(
        {{1, 0, QStringLiteral("7")}, {3, 1, QStringLiteral("8")}, {2, 2, QStringLiteral("9")}},
        QStringLiteral("three")));
    const auto check = [&](const char *when) {
        QVERIFY2(data.size() == 1, when);
        QCOMPARE(data.front().at(0).toModelIndex(), m_model->index(1, 0));
        QCOMPARE(data.front().at(1).toModelIndex(), m_model->index(3, VehicleColumn::Count - 1));
        QVERIFY2(headers.size() == 1, when);
        QCOMPARE(headers.front().at(1).toInt(), 1);
        QCOMPARE(headers.front().at(2).toInt(), 3);
        // The views read the new values when told.
        data.clear();
        headers.clear();
    };
    check("done");
    QCOMPARE(m_model->index(2, 2).data().toString(), QStringLiteral("9"));
    m_history->stack()->undo();
    check("undone");
    QCOMPARE(m_model->index(2, 2).data().toString(), QStringLiteral("3"));
    m_history->stack()->redo();
    check("redone");
    m_history->revertVehicles({1, 2, 3}, QStringLiteral("revert"));
    check("reverted");
}

void TestModelBatch::nestedBatchesSignalAtTheOutermostEnd()
{
    QSignalSpy data(m_model, &QAbstractItemModel::dataChanged);
    {
        const VehicleTableModel::Batch outer(*m_model);
        QVERIFY(m_history->setValues({{4, 0, QStringLiteral("5")}}, QStringLiteral("one")));
        QVERIFY(m_history->setValue(0, 0, QStringLiteral("6")));
        QCOMPARE(data.size(), 0);
    }
    QCOMPARE(data.size(), 1);
    QCOMPARE(data.front().at(0).toModelIndex().row(), 0);
    QCOMPARE(data.front().at(1).toModelIndex().row(), 4);
}

void TestModelBatch::batchWithoutChangeSignalsNothing()
{
    QSignalSpy data(m_model, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(m_model, &QAbstractItemModel::headerDataChanged);
    {
        const VehicleTableModel::Batch batch(*m_model);
    }
    m_history->revertVehicles({0, 1}, QStringLiteral("nothing to revert"));
    QCOMPARE(data.size(), 0);
    QCOMPARE(headers.size(), 0);
}

void TestModelBatch::singleCellsStillSignalAtOnce()
{
    QSignalSpy data(m_model, &QAbstractItemModel::dataChanged);
    QVERIFY(m_history->setValue(3, 0, QStringLiteral("4")));
    QCOMPARE(data.size(), 1);
    QCOMPARE(data.front().at(0).toModelIndex().row(), 3);
}

// The history's undo and redo actions need a GUI application.
void TestModelBatch::undoingPutsBackALineTwoRowsShare()
{
    // ABC and abc are two spellings of one identifier: both rows find the
    // first line, and a batch changes it once for each, in any order.
    const Lines handling{"ABC 1 2 3", "abc 4 5 6", "Z 7 8 9"};
    m_data.SetLines(handling, {});
    QCOMPARE(m_model->rowCount(), 3);
    QVERIFY(m_history->setValues({{0, 0, QStringLiteral("10")},
                                  {1, 1, QStringLiteral("20")},
                                  {0, 2, QStringLiteral("30")},
                                  {1, 0, QStringLiteral("40")}},
                                 QStringLiteral("four")));
    QCOMPARE(m_data.HandlingLines().at(0), QByteArray("ABC 40 20 30"));
    m_history->stack()->undo();
    QCOMPARE(m_data.HandlingLines(), handling);
    m_history->stack()->redo();
    QCOMPARE(m_data.HandlingLines().at(0), QByteArray("ABC 40 20 30"));
}

QTEST_MAIN(TestModelBatch)
#include "TestModelBatch.moc"
