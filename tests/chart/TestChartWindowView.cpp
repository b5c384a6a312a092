// The chart window as a view: opening it (its keys and menu entries, one
// window brought back to the front), the vehicles it charts in the order and
// with the filter of the All Vehicles window, the columns it offers, its
// axes, and the vehicles it leaves out for a value that is not a number.
#include "ChartKit.h"
#include "MenuKit.h"

#include <QAbstractAxis>
#include <QChart>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

using namespace ChartKit;
using namespace WindowKit;

// Every test starts from the editor alone; the chart and the All Vehicles window are opened by the
// tests as needed.
class TestChartWindowView : public ChartWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ctrlGOpensOneWindowAndRaisesIt();
    void menusOpenTheWindow();
    void barsShowTheVehiclesTheTableShows_data();
    void barsShowTheVehiclesTheTableShows();
    void pointsTakeOneValueAcrossAndOneUp_data();
    void pointsTakeOneValueAcrossAndOneUp();
    void offersTheColumnsThatHoldNumbers();
    void axesAreNamedAndExplainedByTheirColumns();
    void numbersAtTheEndsOfWhatADoubleHolds();

private:
    // Clicks the middle of the column's header section in the header's viewport coordinates; one
    // click sorts ascending and a second descending, as the data rows expect.
    void clickHeader(int column)
    {
        QHeaderView *header = m_table->table()->horizontalHeader();
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
    // The tooltip shown where the pointer rests on the chart's viewport.
    QString toolTipAt(const QPoint &point)
    {
        // Sending the ToolTip help event directly skips the hover delay; an empty string means no
        // tooltip was shown.
        QWidget *viewport = chart()->view()->viewport();
        QHelpEvent event(QEvent::ToolTip, point, viewport->mapToGlobal(point));
        QApplication::sendEvent(viewport, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    // plotArea is in the chart item's coordinates, so it is mapped to the scene and then to the
    // view, and the mapped polygon's bounding rectangle is taken.
    QRect plotArea() const
    {
        QChart *plot = chart()->view()->chart();
        return chart()->view()->mapFromScene(plot->mapRectToScene(plot->plotArea())).boundingRect();
    }
};

void TestChartWindowView::initTestCase()
{
    isolate();
}

void TestChartWindowView::init()
{
    openEditor();
}

void TestChartWindowView::cleanup()
{
    closeWindows();
}

// The first window is kept so that reopening can be shown to return the same object.
void TestChartWindowView::ctrlGOpensOneWindowAndRaisesIt()
{
    QVERIFY(openChart());
    QCOMPARE(chart()->windowHandle()->title(), QStringLiteral("Chart"));
    QVERIFY(!chart()->isModal());
    ChartWindow *first = chart();

    // Closed, then asked for again, from the editor window and from the All
    // Vehicles window: the same window comes back to the front each time.
    chart()->close();
    QVERIFY(ChartKit::openChart(*m_window, *m_window));
    QVERIFY(openTable());
    QVERIFY(ChartKit::openChart(*m_window, *m_table));
    QCOMPARE(chart(), first);
    // There must be exactly one chart window under the editor after three requests.
    QCOMPARE(m_window->findChildren<ChartWindow *>().size(), 1);
}

void TestChartWindowView::menusOpenTheWindow()
{
    // The editor window's vehicle list...
    QMenu *menu =
        MenuKit::openContextMenu(child<QComboBox>(*m_window, QStringLiteral("cmbVehicles")));
    QVERIFY(menu);
    QVERIFY(MenuKit::clickEntry(menu, QStringLiteral("actShowChart")));
    // QTRY_VERIFY polls, since the window may be shown after the menu entry returns.
    QTRY_VERIFY(chart() && chart()->isVisible());
    chart()->close();

    // ...and the All Vehicles window's table, whose menu runs a loop of its
    // own: the entry is chosen from within it.
    QVERIFY(openTable());
    // The menu's exec blocks inside sendEvent, so a zero-delay timer runs once that loop has
    // started and picks the entry from within it.
    QString chosen;
    QTimer::singleShot(0, this, [&] {
        auto *tableMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!tableMenu)
            return;
        if (QAction *entry = MenuKit::findAction(tableMenu, QStringLiteral("actShowChart"))) {
            chosen = entry->text();
            tableMenu->setActiveAction(entry);
            QTest::keyClick(tableMenu, Qt::Key_Return);
            return;
        }
        // Closing the menu when the entry is missing ends its loop; chosen then stays empty and
        // the comparison below fails.
        tableMenu->close();
    });
    QTableView *table = m_table->table();
    // The context menu is asked for at the centre of the first cell.
    const QPoint at = table->visualRect(table->model()->index(0, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &event);
    // The text keeps its "&" mnemonic marker.
    QCOMPARE(chosen, QStringLiteral("Show c&hart"));
    QTRY_VERIFY(chart()->isVisible());
}

// The columns are: whether the table opens, whether the chart opens before the table work, header
// clicks on Mass, filter text, the expected marks as "NAME position value", and the left-out line.
void TestChartWindowView::barsShowTheVehiclesTheTableShows_data()
{
    QTest::addColumn<bool>("table");
    QTest::addColumn<bool>("chartFirst");
    QTest::addColumn<int>("massClicks");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("bars");
    QTest::addColumn<QString>("leftOut");

    // CHARLIE's mass is "heavy", so it is left out in every row whose filter keeps it.
    const QString charlieOut = QStringLiteral("1 vehicle left out: its Mass is not a number");
    const QStringList listOrder = names({"ALPHA 0 10", "BRAVO 1 2.5", "DELTA 2 -1", "ECHO 3 9"});
    QTest::newRow("no table: every vehicle in list order")
        << false << true << 0 << QString() << listOrder << charlieOut;
    QTest::newRow("table as opened") << true << false << 0 << QString() << listOrder << charlieOut;
    QTest::newRow("sorted by mass")
        << true << false << 1 << QString()
        << names({"DELTA 0 -1", "BRAVO 1 2.5", "ECHO 2 9", "ALPHA 3 10"}) << charlieOut;
    QTest::newRow("sorted by mass, down")
        << true << false << 2 << QString()
        << names({"ALPHA 0 10", "ECHO 1 9", "BRAVO 2 2.5", "DELTA 3 -1"}) << charlieOut;
    QTest::newRow("sorted in the table after the chart opened")
        << true << true << 1 << QString()
        << names({"DELTA 0 -1", "BRAVO 1 2.5", "ECHO 2 9", "ALPHA 3 10"}) << charlieOut;
    // Filter "l" keeps ALPHA, CHARLIE and DELTA; sorted down that gives ALPHA 10 then DELTA -1,
    // with CHARLIE counted as left out.
    QTest::newRow("filtered, then sorted") << true << true << 2 << QStringLiteral("l")
                                           << names({"ALPHA 0 10", "DELTA 1 -1"}) << charlieOut;
    // Filter "o" keeps BRAVO and ECHO, both with number masses, so the left-out line is hidden.
    QTest::newRow("filtered to numbers only") << true << false << 0 << QStringLiteral("o")
                                              << names({"BRAVO 0 2.5", "ECHO 1 9"}) << QString();
    // With nothing matching, nothing is drawn and no line shows.
    QTest::newRow("filtered to nothing")
        << true << true << 0 << QStringLiteral("zz") << QStringList() << QString();
}

void TestChartWindowView::barsShowTheVehiclesTheTableShows()
{
    QFETCH(bool, table);
    QFETCH(bool, chartFirst);
    QFETCH(int, massClicks);
    QFETCH(QString, filter);
    QFETCH(QStringList, bars);
    QFETCH(QString, leftOut);

    // Opening the chart before or after sorting and filtering covers both the chart's first read
    // and its updates while open.
    if (chartFirst)
        QVERIFY(openChart());
    if (table) {
        QVERIFY(openTable());
        for (int click = 0; click < massClicks; ++click)
            clickHeader(Mass);
        typeText(child<QLineEdit>(*m_table, QStringLiteral("txtFilter")), filter);
    }
    if (!chartFirst)
        QVERIFY(openChart());
    QCOMPARE(drawn(), bars);
    QCOMPARE(leftOutLine(*chart()), leftOut);
    // Bars chart the one column chosen, here Mass, on the vertical axis.
    QCOMPARE(chart()->view()->chart()->axes(Qt::Vertical).value(0)->titleText(),
             QStringLiteral("Mass"));
}

void TestChartWindowView::pointsTakeOneValueAcrossAndOneUp_data()
{
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("up");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QString>("leftOut");

    QTest::newRow("mass across, top speed up")
        << Mass << MaxVelocity << names({"ALPHA 10 200", "BRAVO 2.5 150", "ECHO 9 180"})
        << QStringLiteral("2 vehicles left out: their Mass or Max Velocity is not a number");
    QTest::newRow("top speed across, mass up")
        << MaxVelocity << Mass << names({"ALPHA 200 10", "BRAVO 150 2.5", "ECHO 180 9"})
        << QStringLiteral("2 vehicles left out: their Max Velocity or Mass is not a number");
    // With top speed on both axes, only DELTA's "fast" is left out; CHARLIE's text mass no longer
    // matters.
    QTest::newRow("top speed both ways")
        << MaxVelocity << MaxVelocity
        << names({"ALPHA 200 200", "BRAVO 150 150", "CHARLIE 120 120", "ECHO 180 180"})
        << QStringLiteral("1 vehicle left out: its Max Velocity is not a number");
}

void TestChartWindowView::pointsTakeOneValueAcrossAndOneUp()
{
    QFETCH(int, across);
    QFETCH(int, up);
    QFETCH(QStringList, points);
    QFETCH(QString, leftOut);

    QVERIFY(openChart());
    chooseTwoValues(*chart(), true);
    QVERIFY(chooseColumn(*chart(), "cmbValue", across));
    QVERIFY(chooseColumn(*chart(), "cmbUp", up));
    QCOMPARE(drawn(), points);
    QCOMPARE(leftOutLine(*chart()), leftOut);
    QCOMPARE(chart()->plot()->kind(), ChartPlot::Kind::Points);

    // Back to one value: bars of the first column.
    chooseTwoValues(*chart(), false);
    QCOMPARE(chart()->plot()->kind(), ChartPlot::Kind::Bars);
    // After switching back, the bars show the column that was across, so ALPHA's first bar is 10
    // for Mass or 200 for top speed.
    QCOMPARE(chart()->plot()->marks().front().up, across == Mass ? 10.0 : 200.0);
}

void TestChartWindowView::offersTheColumnsThatHoldNumbers()
{
    QVERIFY(openChart());
    // Both column lists must offer the same columns.
    for (const char *name : {"cmbValue", "cmbUp"}) {
        const auto *list = part<QComboBox>(*chart(), name);
        QList<int> offered;
        for (int item = 0; item < list->count(); ++item) {
            const int column = list->itemData(item).toInt();
            offered << column;
            QCOMPARE(list->itemText(item), VehicleColumn::name(column));
            QCOMPARE(list->itemData(item, Qt::ToolTipRole).toString(),
                     VehicleColumn::helpText(column));
        }
        QList<int> numbers;
        // Every column that holds a number must be offered, in column order, with its name as the
        // item text and its help text as the item's tooltip.
        for (int column = 0; column < VehicleColumn::Count; ++column) {
            if (VehicleColumn::holdsNumber(column))
                numbers << column;
        }
        QCOMPARE(offered, numbers);
        QVERIFY(offered.contains(Mass));
        QVERIFY(offered.contains(VehicleColumn::WheelScale));
        // Columns that hold a choice are never offered.
        for (const int choice :
             {VehicleColumn::DriveType, VehicleColumn::EngineType, VehicleColumn::Flags})
            QVERIFY(!offered.contains(choice));
    }
}

void TestChartWindowView::axesAreNamedAndExplainedByTheirColumns()
{
    QVERIFY(openChart());
    chooseTwoValues(*chart(), true);
    QChart *plot = chart()->view()->chart();
    QCOMPARE(plot->axes(Qt::Horizontal).value(0)->titleText(), QStringLiteral("Mass"));
    QCOMPARE(plot->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Max Velocity"));
    // Resting on an axis explains its value.
    const QRect area = plotArea();
    // 10 pixels left of the plot area is on the vertical axis, so the tooltip gives Max Velocity's
    // help; 10 pixels below is on the horizontal axis, giving Mass's.
    QCOMPARE(toolTipAt(QPoint(area.left() - 10, area.center().y())),
             VehicleColumn::helpText(MaxVelocity));
    QCOMPARE(toolTipAt(QPoint(area.center().x(), area.bottom() + 10)),
             VehicleColumn::helpText(Mass));
    QCOMPARE(part<QComboBox>(*chart(), "cmbValue")->toolTip(), VehicleColumn::helpText(Mass));
}

void TestChartWindowView::numbersAtTheEndsOfWhatADoubleHolds()
{
    // A file may hold any number; the chart must still draw, and in time.
    EditHistory &history = m_window->History();
    // Both values are close to the largest double magnitude, about 1.8e308.
    QVERIFY(history.setValue(Alpha, Mass, QStringLiteral("1e308")));
    QVERIFY(history.setValue(Bravo, Mass, QStringLiteral("-1.7e308")));
    QVERIFY(openChart());
    // The count is 4 bars, since CHARLIE's "heavy" is left out; as points it is 3, since DELTA's
    // "fast" is left out as well. A non-null grab shows that drawing completed.
    QCOMPARE(chart()->plot()->marks().size(), size_t(4));
    QVERIFY(!chart()->view()->grab().isNull());
    chooseTwoValues(*chart(), true);
    QCOMPARE(chart()->plot()->marks().size(), size_t(3));
    QVERIFY(!chart()->view()->grab().isNull());
}

// QTEST_MAIN runs the slots in order, calling init and cleanup around each test.
QTEST_MAIN(TestChartWindowView)
#include "TestChartWindowView.moc"
