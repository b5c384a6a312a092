/*
 * Times the chart window on a loaded session. Before each figure's runs, a read-and-split baseline
 * is timed, and all of those times are pooled into one median. Every step shares the session's
 * undo history: each timed scale must leave exactly one undo step, which is undone and cleared
 * before the next run. The window's controls are found by the object names cmbValue, optOneValue
 * and optTwoValues, so renaming those widgets breaks the run. Any message the fake platform
 * collected turns the whole result into a failure.
 */
#include "ChartBench.h"

#include "Baselines.h"
#include "ChartPlot.h"
#include "ChartSeries.h"
#include "ChartWindow.h"
#include "EditHistory.h"
#include "FakePlatform.h"
#include "GameData.h"
#include "Session.h"
#include "Stopwatch.h"
#include "TableText.h"
#include "VehicleTableModel.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QRadioButton>
#include <QScatterSeries>
#include <QUndoStack>

#include <memory>
#include <numeric>
#include <vector>

namespace {

// Column indices into the game data: Mass is the column the bars start on and the one scaled or
// edited, and MaxVelocity is the column switched to and the value plotted up in two-value mode.
constexpr int Mass = 0;
constexpr int MaxVelocity = 12;

// Every vehicle, in list order.
std::vector<int> rowsOf(const Session &session)
{
    // Row indices 0 to VehicleCount - 1, so 3 vehicles give {0, 1, 2}; no vehicles give an empty
    // list.
    std::vector<int> rows(size_t(session.data().VehicleCount()));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// Lets the window lay itself out and paints it, as its first showing does.
void settle(QWidget &window)
{
    // Posted events go first so layout requests queued by show() are delivered, then the rest are
    // processed, and repaint() paints synchronously so that the timing ends with the widget
    // painted.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window.repaint();
}

// Every mass times 1.1 as one step, as the table's Scale by... writes it:
// read from the bytes, written back in the shape each had.
void scaleMasses(EditHistory &history)
{
    const GameData &data = history.model().gameData();
    QList<EditHistory::Value> values;
    for (int row = 0; row < data.VehicleCount(); ++row) {
        const QByteArray bytes = data.Value(row, Mass);
        // A value TableText cannot read as a number is left out of the step and keeps its bytes.
        if (const std::optional<double> number = TableText::number(bytes))
            values.append(
                {row, Mass, TableText::written(*number * 1.1, TableText::shapeOf(bytes))});
    }
    // A single setValues call turns every row's change into one undo step; Run checks that the
    // stack's count is 1 afterwards.
    history.setValues(values, QStringLiteral("Scale"));
}

// The charts module drawing the marks itself: a series of every vehicle's
// values in a chart view, made, shown and painted. Only for comparison.
double timeSeries(const ChartSeries::Marks &marks, bool points, int repetitions)
{
    // The heights feed the bar set and the (across, up) places feed the scatter series.
    QList<qreal> heights;
    QList<QPointF> places;
    for (const ChartSeries::Mark &mark : marks.marks) {
        heights << mark.up;
        places << QPointF(mark.across, mark.up);
    }
    // The view is held outside the timed function so that it lives until the second function
    // destroys it; the view owns the chart, and the chart owns its series.
    std::unique_ptr<QChartView> view;
    return Stopwatch::MedianMs(
        repetitions,
        [&] {
            auto *chart = new QChart;
            if (points) {
                auto *series = new QScatterSeries;
                series->replace(places);
                chart->addSeries(series);
            } else {
                auto *bars = new QBarSet(QStringLiteral("Mass"));
                bars->append(heights);
                auto *series = new QBarSeries;
                series->append(bars);
                chart->addSeries(series);
            }
            // Axes are created after the series is added so that they span its data.
            chart->createDefaultAxes();
            view = std::make_unique<QChartView>(chart);
            view->resize(900, 480);
            view->show();
            settle(*view);
        },
        [&] { view.reset(); });
}

} // namespace

ChartBench::Figures ChartBench::Run(const QString &gameDir, int repetitions)
{
    Figures figures;
    Session session;
    session.load(gameDir);
    VehicleTableModel &vehicles = session.vehicles();
    EditHistory &history = session.history();
    if (vehicles.rowCount() == 0) {
        figures.error = QStringLiteral("no vehicles in %1").arg(gameDir);
        return figures;
    }
    // Each call of baseline appends one median of reading and splitting the folder's files to
    // splitTimes.
    const Baselines baselines(gameDir);
    QList<double> splitTimes;
    const auto baseline = [&] {
        Baselines::Split split;
        splitTimes << Stopwatch::MedianMs(repetitions, [&] { split = baselines.ReadAndSplit(); });
    };
    FakePlatform platform;

    // For the chart's share of a scale: the same step with no window.
    figures.scaleAlone = Stopwatch::MedianMs(
        repetitions, [&] { scaleMasses(history); },
        [&] {
            // Undoes the scale and empties the history, so the next scale starts from the loaded
            // masses and again makes one step.
            history.stack()->undo();
            history.clear();
        });
    // Undoing and clearing once more leaves the loaded masses and an empty history before the
    // chart window is opened.
    history.stack()->undo();
    history.clear();

    baseline();
    std::unique_ptr<ChartWindow> window;
    figures.open = Stopwatch::MedianMs(
        repetitions,
        [&] {
            window = std::make_unique<ChartWindow>(session, platform);
            window->show();
            settle(*window);
        },
        [&] { window.reset(); });
    // No marks after opening means the window painted no bar, so the later figures would measure
    // nothing.
    const size_t bars = window->plot()->marks().size();
    if (bars == 0) {
        figures.error = QStringLiteral("the chart drew no bar");
        return figures;
    }

    auto *column = window->findChild<QComboBox *>(QStringLiteral("cmbValue"));
    baseline();
    figures.switchColumn = Stopwatch::MedianMs(
        repetitions,
        [&] {
            // findData looks up the combo item whose data is the column index, 12 for MaxVelocity
            // and 0 for Mass; the second function switches back so each run switches again.
            column->setCurrentIndex(column->findData(MaxVelocity));
            settle(*window);
        },
        [&] {
            column->setCurrentIndex(column->findData(Mass));
            settle(*window);
        });
    // Mass is selected again so that the two-value and scale figures start from bars of mass.
    column->setCurrentIndex(column->findData(Mass));

    auto *oneValue = window->findChild<QRadioButton *>(QStringLiteral("optOneValue"));
    auto *twoValues = window->findChild<QRadioButton *>(QStringLiteral("optTwoValues"));
    baseline();
    figures.twoValues = Stopwatch::MedianMs(
        repetitions,
        [&] {
            twoValues->setChecked(true);
            settle(*window);
        },
        [&] {
            oneValue->setChecked(true);
            settle(*window);
        });
    // Back to one value and painted, so firstBar reads a bar and not a point.
    oneValue->setChecked(true);
    settle(*window);

    // The first bar's height before scaling; if it is unchanged after a scale, the chart did not
    // redraw with the new masses.
    const double firstBar = window->plot()->marks().front().up;
    baseline();
    QList<double> scaleTimes;
    for (int run = 0; run < repetitions; ++run) {
        scaleTimes << Stopwatch::MedianMs(1, [&] {
            scaleMasses(history);
            settle(*window);
        });
        // Each scale is timed as its own run so this check runs after every one: the bar must move
        // and the history must hold exactly one step.
        if (window->plot()->marks().front().up == firstBar || history.stack()->count() != 1) {
            figures.error = QStringLiteral("scaling did not reach the chart");
            return figures;
        }
        history.stack()->undo();
        history.clear();
        // Painting after the undo keeps the redraw of the restored masses out of the next timed
        // run.
        settle(*window);
    }
    figures.scaleColumn = Stopwatch::Median(scaleTimes);

    // A different value each time, so that no edit merges with another.
    const int middle = vehicles.rowCount() / 2;
    // The edit counter makes the first run write "1001", the second "1002", and so on; with 10,000
    // vehicles the edited row is 5000.
    int edit = 0;
    baseline();
    figures.oneEdit = Stopwatch::MedianMs(repetitions, [&] {
        history.setValue(middle, Mass, QString::number(1000 + ++edit));
        settle(*window);
    });
    // The edits are cleared from the history but not undone, so the middle vehicle keeps its last
    // written mass.
    history.clear();

    // A few runs only: at 100,000 vehicles one takes seconds.
    const int seriesRuns = std::min(repetitions, 3);
    // The marks are built once, outside the timing, from every row, so only the chart view's work
    // is timed.
    const ChartSeries::Marks masses = ChartSeries::bars(session.data(), rowsOf(session), Mass);
    const ChartSeries::Marks pairs =
        ChartSeries::points(session.data(), rowsOf(session), Mass, MaxVelocity);
    // The chart window is destroyed before the series are timed, so that its widgets are not
    // painted alongside them.
    window.reset();
    baseline();
    figures.seriesBars = timeSeries(masses, false, seriesRuns);
    figures.seriesPoints = timeSeries(pairs, true, seriesRuns);

    // One median over every baseline call taken in this run.
    figures.readAndSplit = Stopwatch::Median(splitTimes);
    // Success means the fake platform recorded no message; otherwise the first message's text
    // becomes the error.
    figures.ok = platform.messages.isEmpty();
    if (!figures.ok)
        figures.error = platform.messages.front().text;
    return figures;
}
