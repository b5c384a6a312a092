// The chart window linked with the other windows: a click on a mark chooses
// the vehicle in the editor window and in the All Vehicles window, the
// vehicle on show is drawn highlighted, changed values are drawn in the
// fields' tint, resting on a mark names the vehicle and its values, and every
// edit, undo, redo, revert and batch reaches the chart at once.
#include "ChartKit.h"
#include "MenuKit.h"
#include "ValueMarks.h"

#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QUndoStack>

using namespace ChartKit;
using namespace WindowKit;

class TestChartWindowLinks : public ChartWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aClickChoosesTheVehicleInBothWindows_data();
    void aClickChoosesTheVehicleInBothWindows();
    void marksAreDrawnInTheColoursOfTheirState_data();
    void marksAreDrawnInTheColoursOfTheirState();
    void restingOnAMarkNamesTheVehicleAndItsValues();
    void editsUndoRedoAndRevertReachTheChart_data();
    void editsUndoRedoAndRevertReachTheChart();
    void scalingTheColumnInTheTableReachesTheChart();

private:
    QComboBox *vehicleList() const
    {
        return child<QComboBox>(*m_window, QStringLiteral("cmbVehicles"));
    }
    [[nodiscard]] bool openAll(bool points)
    {
        if (!openTable() || !ChartKit::openChart(*m_window, *m_table))
            return false;
        chooseTwoValues(*chart(), points);
        return true;
    }
    // The colour drawn at the middle of a row's mark (a point's centre, a
    // bar a few pixels in from its end).
    QColor colourOnRow(int row)
    {
        QPoint point = pointOnRow(*chart(), row);
        if (chart()->plot()->kind() == ChartPlot::Kind::Bars)
            point.ry() += 4;
        const QImage image = chart()->view()->viewport()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(QPoint(int(point.x() * ratio), int(point.y() * ratio)));
    }
    QString toolTipOn(int row)
    {
        QWidget *viewport = chart()->view()->viewport();
        const QPoint point = pointOnRow(*chart(), row);
        // QTest::mouseMove only moves the cursor here; the view needs the
        // event a real move brings.
        QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QHelpEvent event(QEvent::ToolTip, point, viewport->mapToGlobal(point));
        QApplication::sendEvent(viewport, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    // The mark of a row as drawn ("NAME across up[ changed]"), or empty.
    QString drawnRow(const QString &name) const
    {
        for (const QString &mark : drawn()) {
            if (mark.startsWith(name + QLatin1Char(' ')))
                return mark;
        }
        return QString();
    }
};

void TestChartWindowLinks::initTestCase()
{
    isolate();
}

void TestChartWindowLinks::init()
{
    openEditor();
}

void TestChartWindowLinks::cleanup()
{
    closeWindows();
}

void TestChartWindowLinks::aClickChoosesTheVehicleInBothWindows_data()
{
    QTest::addColumn<bool>("points");
    QTest::newRow("bars") << false;
    QTest::newRow("points") << true;
}

void TestChartWindowLinks::aClickChoosesTheVehicleInBothWindows()
{
    QFETCH(bool, points);
    QVERIFY(openAll(points));
    QSignalSpy chosen(chart(), &ChartWindow::rowChosen);
    for (const int row : {Echo, Bravo}) {
        const QPoint point = pointOnRow(*chart(), row);
        QVERIFY(!point.isNull());
        QTest::mouseClick(chart()->view()->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(chosen.takeLast().at(0).toInt(), row);
        QCOMPARE(m_window->CurrentRow(), row);
        const QModelIndex current = m_table->table()->currentIndex();
        QCOMPARE(m_table->proxy()->mapToSource(current).row(), row);
        QVERIFY(m_table->table()->selectionModel()->isRowSelected(current.row()));
        QCOMPARE(chart()->plot()->currentRow(), row);
    }
    // A click beside every mark chooses nothing.
    QTest::mouseClick(chart()->view()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(chosen.size(), 0);
    QCOMPARE(m_window->CurrentRow(), int(Bravo));
}

void TestChartWindowLinks::marksAreDrawnInTheColoursOfTheirState_data()
{
    QTest::addColumn<bool>("points");
    QTest::newRow("bars") << false;
    QTest::newRow("points") << true;
}

void TestChartWindowLinks::marksAreDrawnInTheColoursOfTheirState()
{
    QFETCH(bool, points);
    // ECHO changed in the table; BRAVO on show in the editor window.
    QVERIFY(m_window->History().setValue(Echo, Mass, QStringLiteral("8")));
    QVERIFY(pickEntry(vehicleList(), Bravo));
    QVERIFY(openAll(points));
    QCOMPARE(chart()->plot()->currentRow(), int(Bravo));
    const QColor plain = colourOnRow(Alpha);
    QCOMPARE(colourOnRow(Echo), ValueMarks::ChangedTint);
    QVERIFY(plain != ValueMarks::ChangedTint);
    const QColor current = colourOnRow(Bravo);
    QVERIFY(current != plain);
    QVERIFY(current != ValueMarks::ChangedTint);

    // Another vehicle on show: the highlight moves with it.
    QVERIFY(pickEntry(vehicleList(), Alpha));
    QCOMPARE(chart()->plot()->currentRow(), int(Alpha));
    QCOMPARE(colourOnRow(Alpha), current);
    QCOMPARE(colourOnRow(Bravo), plain);
}

void TestChartWindowLinks::restingOnAMarkNamesTheVehicleAndItsValues()
{
    QVERIFY(m_window->History().setValue(Echo, Mass, QStringLiteral("8")));
    QVERIFY(openAll(false));
    QCOMPARE(toolTipOn(Bravo), QStringLiteral("BRAVO\nMass: 2.5"));
    QCOMPARE(toolTipOn(Echo), QStringLiteral("ECHO\nMass: 8\nIn the file: 9"));
    chooseTwoValues(*chart(), true);
    QCOMPARE(toolTipOn(Alpha), QStringLiteral("ALPHA\nMass: 10\nMax Velocity: 200"));
}

void TestChartWindowLinks::editsUndoRedoAndRevertReachTheChart_data()
{
    QTest::addColumn<bool>("points");
    QTest::newRow("bars") << false;
    QTest::newRow("points") << true;
}

void TestChartWindowLinks::editsUndoRedoAndRevertReachTheChart()
{
    QFETCH(bool, points);
    QVERIFY(openAll(points));
    const QString read = points ? QStringLiteral("ALPHA 10 200") : QStringLiteral("ALPHA 0 10");
    const QString edited =
        points ? QStringLiteral("ALPHA 12 200 changed") : QStringLiteral("ALPHA 0 12 changed");
    QCOMPARE(m_window->CurrentRow(), int(Alpha));
    QCOMPARE(drawnRow(QStringLiteral("ALPHA")), read);

    // Typed in the editor window, key by key.
    QVERIFY(activate(*m_window));
    QLineEdit *mass = valueField(*m_window, Mass);
    replaceText(mass, QStringLiteral("12"));
    QCOMPARE(drawnRow(QStringLiteral("ALPHA")), edited);
    // Typed into text: the vehicle leaves the chart and is counted.
    typeText(mass, QStringLiteral("x"));
    QCOMPARE(drawnRow(QStringLiteral("ALPHA")), QString());
    QVERIFY(leftOutLine(*chart()).startsWith(points ? QStringLiteral("3 vehicles left out")
                                                    : QStringLiteral("2 vehicles left out")));

    QTest::keyClick(mass, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(drawnRow(QStringLiteral("ALPHA")), read);
    QTest::keyClick(mass, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(drawnRow(QStringLiteral("ALPHA")), QString());

    QMenu *menu = MenuKit::openContextMenu(vehicleList());
    QVERIFY(menu);
    QVERIFY(MenuKit::clickEntry(menu, QStringLiteral("actRevertAllVehicles")));
    QCOMPARE(drawnRow(QStringLiteral("ALPHA")), read);
    QCOMPARE(drawn().size(), points ? 3 : 4);
}

void TestChartWindowLinks::scalingTheColumnInTheTableReachesTheChart()
{
    QVERIFY(openAll(false));
    QVERIFY(activate(*m_table));
    m_table->table()->setFocus();
    m_table->table()->selectColumn(Mass);
    m_platform->textAnswers << QStringLiteral("2");
    QTest::keyClick(m_table->table(), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(drawn(), names({"ALPHA 0 20 changed", "BRAVO 1 5 changed", "DELTA 2 -2 changed",
                             "ECHO 3 18 changed"}));
    // One undo, here in the chart window, takes the whole batch back.
    QVERIFY(activate(*chart()));
    QTest::keyClick(chart(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(drawn(), names({"ALPHA 0 10", "BRAVO 1 2.5", "DELTA 2 -1", "ECHO 3 9"}));
}

QTEST_MAIN(TestChartWindowLinks)
#include "TestChartWindowLinks.moc"
