// The axes of the chart window's chart, fitted to the marks: for bars, the
// vehicles across (their names under the bars when few enough to read) and
// the value up from zero; for points, a value each way. Ranges end on round
// numbers, and points keep a margin so that none is cut in half at an end.
#pragma once

#include "ChartSeries.h"

#include <QStringList>

#include <vector>

class ChartPlot;
class QChart;
class QValueAxis;

class ChartAxes
{
public:
    // Adds the axes to the chart and hands them to the plot.
    ChartAxes(QChart &chart, ChartPlot &plot);

    // Names under the bars up to this many vehicles; more would not fit.
    static constexpr int MostNames = 60;

    // Names empty or one for each mark, each once.
    void fitBars(const std::vector<ChartSeries::Mark> &marks, const QStringList &names,
                 const QString &acrossTitle, const QString &upTitle);
    void fitPoints(const std::vector<ChartSeries::Mark> &marks, const QString &acrossTitle,
                   const QString &upTitle);

    QValueAxis &across() const { return *m_across; }
    QValueAxis &up() const { return *m_up; }

private:
    // What the axis across shows: the vehicles' names under the bars, no
    // names (too many bars to name), or the first value's numbers under
    // points. Only the last is not a QCategoryAxis.
    enum class Across { Names, Nothing, Numbers };
    void replaceAcross(QValueAxis *axis, Across shows);

    QChart &m_chart;
    ChartPlot &m_plot;
    QValueAxis *m_across = nullptr;
    QValueAxis *m_up = nullptr;
    Across m_acrossShows = Across::Numbers;
};
