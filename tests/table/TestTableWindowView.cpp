// The All Vehicles window as a view: opening it from the editor window (key
// and context menu) and bringing it back to the front, its headers, sorting
// numbers as numbers with ties in list order both ways round, filtering by
// name, columns wide enough for their headers and values, and remembering its
// size and the column widths the user set.
#include "TableKit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWindow>

using namespace TableKit;
using namespace WindowKit;

class TestTableWindowView : public TableWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ctrlTOpensOneWindowAndRaisesIt();
    void contextMenuOpensTheWindow();
    void headersComeFromTheModel();
    void sortsNumbersAsNumbersKeepingListOrderForTies_data();
    void sortsNumbersAsNumbersKeepingListOrderForTies();
    void sortingMeetsValuesChangedSinceTheLastSort();
    void filterKeepsNamesHoldingTheTextIgnoringCase_data();
    void filterKeepsNamesHoldingTheTextIgnoringCase();
    void ctrlFPutsTheCursorInTheFilter();
    void columnsHoldTheirHeadersAndValues();
    void remembersSizeAndColumnWidths();
    void dropsColumnWidthsKeptByEarlierVersions();

private:
    // A new editor window on the game as it stands on disk, and the table
    // opened from it for the first time.
    void reopenWindows()
    {
        m_table->close();
        delete m_window;
        // A new run: a new session, as main() makes one.
        delete m_session;
        m_session = new Session;
        m_window = new frmTarvik(*m_session, *m_platform);
        QVERIFY(startWindow(*m_window));
        m_table = openTable(*m_window);
        QVERIFY(m_table);
    }
    void clickHeader(int column)
    {
        QHeaderView *header = m_table->table()->horizontalHeader();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
};

void TestTableWindowView::initTestCase()
{
    isolate();
}

void TestTableWindowView::init()
{
    openWindows();
}

void TestTableWindowView::cleanup()
{
    closeWindows();
}

void TestTableWindowView::ctrlTOpensOneWindowAndRaisesIt()
{
    QCOMPARE(m_table->windowHandle()->title(), QStringLiteral("All Vehicles"));
    QVERIFY(m_table->isVisible());
    QVERIFY(!m_table->isModal());
    QCOMPARE(shownNames(*m_table), names({"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO"}));

    // Closed, then asked for again: the same window comes back to the front.
    m_table->close();
    QVERIFY(!m_table->isVisible());
    QVERIFY(startWindow(*m_window));
    QTest::keyClick(m_window, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(m_window->AllVehicles(), m_table);
    QVERIFY(QTest::qWaitForWindowActive(m_table));
    QCOMPARE(m_window->findChildren<VehicleTableWindow *>().size(), 1);

    // Asked for while open behind the editor window: to the front again.
    QVERIFY(startWindow(*m_window));
    QTest::keyClick(m_window, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(m_table));
    QCOMPARE(m_window->findChildren<VehicleTableWindow *>().size(), 1);
}

void TestTableWindowView::contextMenuOpensTheWindow()
{
    m_table->close();
    auto *list = child<QComboBox>(*m_window, QStringLiteral("cmbVehicles"));
    QString chosen;
    // The menu pops up and is answered from the event loop.
    QTimer::singleShot(0, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (action->text() == QStringLiteral("Show all vehicles")) {
                chosen = action->text();
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            list->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list, &event);
    QTRY_COMPARE(chosen, QStringLiteral("Show all vehicles"));
    QTRY_VERIFY(m_table->isVisible());
}

void TestTableWindowView::headersComeFromTheModel()
{
    QAbstractItemModel *model = m_table->table()->model();
    QCOMPARE(model->columnCount(), VehicleColumn::Count);
    for (int column = 0; column < VehicleColumn::Count; ++column) {
        QString caption = VehicleColumn::caption(column);
        caption.chop(1);
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), caption);
        QCOMPARE(model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 VehicleColumn::helpText(column));
    }
    QVERIFY(!VehicleColumn::helpText(Mass).isEmpty());
}

void TestTableWindowView::sortsNumbersAsNumbersKeepingListOrderForTies_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("order");
    // Masses 10, 2.5, 10, -1, 9: ALPHA and CHARLIE tie, ALPHA first in the
    // list.
    QTest::newRow("once, ascending") << 1 << names({"DELTA", "BRAVO", "ECHO", "ALPHA", "CHARLIE"});
    QTest::newRow("twice, descending")
        << 2 << names({"ALPHA", "CHARLIE", "ECHO", "BRAVO", "DELTA"});
    QTest::newRow("three times, ascending again")
        << 3 << names({"DELTA", "BRAVO", "ECHO", "ALPHA", "CHARLIE"});
}

void TestTableWindowView::sortsNumbersAsNumbersKeepingListOrderForTies()
{
    QFETCH(int, clicks);
    QFETCH(QStringList, order);
    for (int click = 0; click < clicks; ++click)
        clickHeader(Mass);
    QCOMPARE(shownNames(*m_table), order);
}

void TestTableWindowView::sortingMeetsValuesChangedSinceTheLastSort()
{
    clickHeader(Mass);
    QCOMPARE(shownNames(*m_table), names({"DELTA", "BRAVO", "ECHO", "ALPHA", "CHARLIE"}));
    // A change does not move the row under the user's hands...
    QVERIFY(m_window->History().setValue(Delta, Mass, QStringLiteral("100")));
    QCOMPARE(shownNames(*m_table), names({"DELTA", "BRAVO", "ECHO", "ALPHA", "CHARLIE"}));
    // ...the next sort puts it in its place.
    clickHeader(Mass);
    clickHeader(Mass);
    QCOMPARE(shownNames(*m_table), names({"BRAVO", "ECHO", "ALPHA", "CHARLIE", "DELTA"}));
}

void TestTableWindowView::filterKeepsNamesHoldingTheTextIgnoringCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("lower case") << QStringLiteral("al") << names({"ALPHA"});
    QTest::newRow("middle of names") << QStringLiteral("H") << names({"ALPHA", "CHARLIE", "ECHO"});
    QTest::newRow("no match") << QStringLiteral("zz") << QStringList();
    QTest::newRow("empty") << QString() << names({"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO"});
}

void TestTableWindowView::filterKeepsNamesHoldingTheTextIgnoringCase()
{
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    auto *filter = child<QLineEdit>(*m_table, QStringLiteral("txtFilter"));
    // Sorted first: the filter keeps the sort.
    clickHeader(Mass);
    QTest::keyClick(m_table->table(), Qt::Key_F, Qt::ControlModifier);
    typeText(filter, QStringLiteral("xx"));
    QTest::keyClick(filter, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(filter, Qt::Key_Backspace);
    typeText(filter, text);
    QStringList expected;
    for (const QString &name : names({"DELTA", "BRAVO", "ECHO", "ALPHA", "CHARLIE"})) {
        if (shown.contains(name))
            expected << name;
    }
    QCOMPARE(shownNames(*m_table), expected);
    QCOMPARE(child<QLabel>(*m_table, QStringLiteral("lblCount"))->text(),
             QStringLiteral("%1 of 5 vehicles").arg(expected.size()));
}

void TestTableWindowView::ctrlFPutsTheCursorInTheFilter()
{
    auto *filter = child<QLineEdit>(*m_table, QStringLiteral("txtFilter"));
    QVERIFY(QTest::qWaitForWindowActive(m_table));
    QVERIFY(m_table->table()->hasFocus());
    QTest::keyClick(m_table->table(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(filter->hasFocus());
}

// Every column is as wide as its header needs with the sort indicator, and
// as its widest value, so that neither is cut short; a value scaled to as
// many digits still fits.
void TestTableWindowView::columnsHoldTheirHeadersAndValues()
{
    QList<QByteArray> lines = handling();
    lines[2] = WindowKit::handlingLine("ALPHA", {{0, "14000.0"}, {1, "2.25"}});
    QVERIFY(m_game->writeBoth(joinLines(lines), joinLines(definitions())));
    reopenWindows();
    QTableView *table = m_table->table();
    QHeaderView *header = table->horizontalHeader();
    // What the widest cell of a column needs, as the view measures it.
    const QAbstractItemView *cells = table;

    clickHeader(Mass);
    clickHeader(Mass);
    QCOMPARE(shownNames(*m_table).front(), QStringLiteral("ALPHA"));
    clickCell(*m_table, cellOf(*m_table, Alpha, Mass));
    clickCell(*m_table, cellOf(*m_table, Delta, Mass), Qt::ShiftModifier);
    m_platform->textAnswers << QStringLiteral("1.1");
    QTest::keyClick(table, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(cellOf(*m_table, Alpha, Mass).data().toString(), QStringLiteral("15400.0"));
    QCOMPARE(header->sortIndicatorSection(), Mass);

    for (int column = 0; column < VehicleColumn::Count; ++column) {
        const QByteArray name = VehicleColumn::name(column).toUtf8();
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column), name.data());
        QVERIFY2(header->sectionSize(column) >= cells->sizeHintForColumn(column), name.data());
    }
}

void TestTableWindowView::remembersSizeAndColumnWidths()
{
    QHeaderView *header = m_table->table()->horizontalHeader();
    const int fitted = header->sectionSize(VehicleColumn::Flags);
    m_table->resize(700, 333);
    header->resizeSection(Mass, 171);
    header->resizeSection(VehicleColumn::WheelScale, 47);
    reopenWindows();
    header = m_table->table()->horizontalHeader();
    QCOMPARE(m_table->size(), QSize(700, 333));
    QCOMPARE(header->sectionSize(Mass), 171);
    QCOMPARE(header->sectionSize(VehicleColumn::WheelScale), 47);
    // A column left as it was fitted is fitted again, to the values of the
    // day: wider now.
    QVERIFY(m_window->History().setValue(Bravo, VehicleColumn::Flags,
                                         QStringLiteral("2000000000000000")));
    QVERIFY(m_window->Vehicles().save().ok());
    reopenWindows();
    header = m_table->table()->horizontalHeader();
    QVERIFY(header->sectionSize(VehicleColumn::Flags) > fitted);
    QCOMPARE(header->sectionSize(Mass), 171);
    // The game folder's setting is where it was, and the window's own are
    // in a group of their own.
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("TarvikLumo"));
    QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("AllVehicles")});
}

// Earlier versions kept every column's width, those the window had fitted
// too, which no longer hold the headers: the window fits its columns anew.
void TestTableWindowView::dropsColumnWidthsKeptByEarlierVersions()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("TarvikLumo"));
    settings.setValue(QStringLiteral("AllVehicles/ColumnWidths"),
                      QVariantList(VehicleColumn::Count, 30));
    settings.sync();
    reopenWindows();
    QHeaderView *header = m_table->table()->horizontalHeader();
    for (int column = 0; column < VehicleColumn::Count; ++column)
        QVERIFY(header->sectionSize(column) >= header->sectionSizeHint(column));
    m_table->close();
    settings.sync();
    QVERIFY(!settings.contains(QStringLiteral("AllVehicles/ColumnWidths")));
}

QTEST_MAIN(TestTableWindowView)
#include "TestTableWindowView.moc"
