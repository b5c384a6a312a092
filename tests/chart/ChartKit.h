// What the chart window tests share: a game whose masses and top speeds hold
// text as well as numbers, opening the windows the way a user does, and what
// the chart draws written out beside the vehicles' names so that a test can
// set it against what the model holds.
#pragma once

#include "ChartPlot.h"
#include "ChartWindow.h"
#include "TableKit.h"

#include <QChartView>
#include <QGraphicsView>
#include <QLabel>

namespace ChartKit {

constexpr int Mass = 0;
constexpr int MaxVelocity = 12;

// The list shows ALPHA, BRAVO, CHARLIE, DELTA, ECHO in this order.
// Masses: 10, 2.5, heavy, -1, 9. Top speeds: 200, 150, 120, fast, 180.
enum Row { Alpha, Bravo, Charlie, Delta, Echo };

inline bool writeGame(const TempGame &game)
{
    using WindowKit::handlingLine;
    const QList<QByteArray> handling = {
        "; handling lines for the chart tests",
        handlingLine("ECHO", {{Mass, "9"}, {MaxVelocity, "180"}}),
        handlingLine("CHARLIE", {{Mass, "heavy"}, {MaxVelocity, "120"}}),
        handlingLine("ALPHA", {{Mass, "10"}, {MaxVelocity, "200"}}),
        handlingLine("DELTA", {{Mass, "-1"}, {MaxVelocity, "fast"}}),
        handlingLine("BRAVO", {{Mass, "2.5"}, {MaxVelocity, "150"}}),
        "",
    };
    const QList<QByteArray> definitions = {
        "cars",
        "90, ALPHA, alpha, car, 250, 0.7",
        "91, BRAVO, bravo, car, 251, 0.8",
        "92, CHARLIE, charlie, car, 252, 0.9",
        "93, DELTA, delta, car, 253, 1.0",
        "94, ECHO, echo, car, 254, 1.1",
        "end",
        "",
    };
    return game.writeBoth(WindowKit::joinLines(handling), WindowKit::joinLines(definitions));
}

// Makes the widget's window the active one, as a click on it does, so that
// the keys of its actions work. (QTest::qWaitForWindowActive will not do:
// every window of the editor counts as active while any of them is.)
inline bool activate(QWidget &widget)
{
    widget.activateWindow();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == widget.window(); });
}

// Opens the chart window with Ctrl+G in a window of the editor and waits
// until it is on show and active (as it makes itself), so that activating
// another window after this is not undone by it.
inline ChartWindow *openChart(frmTarvik &editor, QWidget &from)
{
    if (!activate(from))
        return nullptr;
    QTest::keyClick(&from, Qt::Key_G, Qt::ControlModifier);
    ChartWindow *chart = editor.Chart();
    if (!chart || !QTest::qWaitForWindowExposed(chart) ||
        !QTest::qWaitFor([chart] { return QApplication::activeWindow() == chart; }))
        return nullptr;
    return chart;
}

// The marks the chart draws, in its order, each as "NAME across up", with
// " changed" after a mark drawn as changed.
inline QStringList drawn(const ChartWindow &chart, const QAbstractItemModel &vehicles)
{
    QStringList marks;
    for (const ChartSeries::Mark &mark : chart.plot()->marks()) {
        marks << QStringLiteral("%1 %2 %3%4")
                     .arg(vehicles.headerData(mark.row, Qt::Vertical).toString())
                     .arg(mark.across)
                     .arg(mark.up)
                     .arg(mark.changed ? QStringLiteral(" changed") : QString());
    }
    return marks;
}

template <class Widget> Widget *part(const ChartWindow &chart, const char *name)
{
    return chart.findChild<Widget *>(QLatin1String(name));
}

// The line under the chart that counts the vehicles left out; empty when
// hidden.
inline QString leftOutLine(const ChartWindow &chart)
{
    const auto *label = part<QLabel>(chart, "lblLeftOut");
    return label->isVisible() ? label->text() : QString();
}

// Chooses the kind of chart by a click on its button.
inline void chooseTwoValues(const ChartWindow &chart, bool two)
{
    QTest::mouseClick(part<QWidget>(chart, two ? "optTwoValues" : "optOneValue"), Qt::LeftButton);
}

// Picks a column from one of the chart's column lists as a user does.
inline bool chooseColumn(const ChartWindow &chart, const char *list, int column)
{
    auto *box = part<QComboBox>(chart, list);
    return WindowKit::pickEntry(box, box->findData(column));
}

// The point of the chart's viewport on the mark of a model row, or a null
// point when the chart draws none for it.
inline QPoint pointOnRow(const ChartWindow &chart, int row)
{
    const std::vector<ChartSeries::Mark> &marks = chart.plot()->marks();
    for (size_t index = 0; index < marks.size(); ++index) {
        if (marks[index].row == row)
            return chart.view()->mapFromScene(chart.plot()->pointOn(int(index)));
    }
    return {};
}

// The fixture of the chart window tests: the editor window on the game
// above, the All Vehicles window when asked for, and the settings in a
// folder of the test's own, cleared for every test. A test derives from it
// and calls isolate(), openEditor() and closeWindows() from its
// initTestCase(), init() and cleanup().
class ChartWindowTest : public QObject
{
protected:
    QTemporaryDir m_settings;
    TempGame *m_game = nullptr;
    Session *m_session = nullptr;
    FakePlatform *m_platform = nullptr;
    frmTarvik *m_window = nullptr;
    VehicleTableWindow *m_table = nullptr;

    void isolate()
    {
        QVERIFY(m_settings.isValid());
        TableKit::isolateSettings(m_settings);
    }
    void openEditor()
    {
        ProgramSettings::open().clear();
        QVERIFY(WindowKit::openStandardWindow(m_game, m_session, m_platform, m_window, writeGame));
    }
    [[nodiscard]] bool openTable()
    {
        if (!activate(*m_window))
            return false;
        m_table = TableKit::openTable(*m_window);
        return m_table;
    }
    // The chart window opened with Ctrl+G in the editor window.
    ChartWindow *chart() const { return m_window->Chart(); }
    [[nodiscard]] bool openChart() { return ChartKit::openChart(*m_window, *m_window); }
    void closeWindows()
    {
        WindowKit::closeStandardWindow(m_game, m_session, m_platform, m_window);
        m_table = nullptr;
    }
    QStringList drawn() const { return ChartKit::drawn(*chart(), m_window->Vehicles()); }
};

} // namespace ChartKit
