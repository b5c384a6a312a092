#include "ChartAxes.h"

#include "ChartPlot.h"

#include <QCategoryAxis>
#include <QChart>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

using ChartSeries::Mark;

namespace {

// Numbers as a player writes them: 1500, 0.25, with no trailing zeros.
const QString NumberFormat = QStringLiteral("%.10g");

// Sets the axis's range to hold low to high (and zero, for bars), on round
// numbers.
void fit(QValueAxis &axis, double low, double high, bool fromZero)
{
    if (fromZero) {
        low = std::min(low, 0.0);
        high = std::max(high, 0.0);
    }
    const double span = high - low;
    if (!std::isfinite(span)) {
        // Values at the ends of what a number can be: no room for a margin.
        axis.setRange(low, high);
        return;
    }
    if (span == 0) {
        const double half = low == 0 ? 1 : std::abs(low) / 10;
        low -= half;
        high += half;
    } else if (!fromZero) {
        // Room for the points at the ends, not past zero where every value
        // is on one side of it.
        low = low >= 0 ? std::max(0.0, low - span / 20) : low - span / 20;
        high = high <= 0 ? std::min(0.0, high + span / 20) : high + span / 20;
    }
    axis.setRange(low, high);
    // Nice numbers change the count of ticks too; from the same count each
    // time, the same values give the same axis whatever was shown before.
    axis.setTickCount(5);
    axis.applyNiceNumbers();
}

// The lowest and highest of a value of the marks; 0 and 0 when none.
template <class Value> std::pair<double, double> extent(const std::vector<Mark> &marks, Value value)
{
    if (marks.empty())
        return {0, 0};
    const auto [low, high] =
        std::minmax_element(marks.cbegin(), marks.cend(),
                            [&](const Mark &a, const Mark &b) { return value(a) < value(b); });
    return {value(*low), value(*high)};
}

double acrossOf(const Mark &mark)
{
    return mark.across;
}

double upOf(const Mark &mark)
{
    return mark.up;
}

} // namespace

ChartAxes::ChartAxes(QChart &chart, ChartPlot &plot)
    : m_chart(chart), m_plot(plot), m_up(new QValueAxis)
{
    m_up->setLabelFormat(NumberFormat);
    m_chart.addAxis(m_up, Qt::AlignLeft);
    replaceAcross(new QValueAxis, Across::Numbers);
}

void ChartAxes::replaceAcross(QValueAxis *axis, Across shows)
{
    if (m_across) {
        m_chart.removeAxis(m_across);
        delete m_across;
    }
    m_across = axis;
    m_acrossShows = shows;
    if (shows == Across::Numbers)
        m_across->setLabelFormat(NumberFormat);
    m_chart.addAxis(m_across, Qt::AlignBottom);
    m_plot.setAxes(*m_across, *m_up);
}

void ChartAxes::fitBars(const std::vector<Mark> &marks, const QStringList &names,
                        const QString &acrossTitle, const QString &upTitle)
{
    // A new axis only when what it shows changes: the chart lays itself out
    // anew. Without names, one blank name spans every bar: a category axis
    // without categories puts its title astray, and a value axis without
    // labels leaves its title no room.
    const Across shows = names.isEmpty() ? Across::Nothing : Across::Names;
    const QStringList labels = names.isEmpty() ? QStringList{QStringLiteral(" ")} : names;
    if (m_acrossShows != shows ||
        static_cast<QCategoryAxis *>(m_across)->categoriesLabels() != labels) {
        auto *axis = new QCategoryAxis;
        axis->setStartValue(-0.5);
        if (names.isEmpty())
            axis->append(labels.front(), std::numeric_limits<int>::max());
        for (qsizetype place = 0; place < names.size(); ++place)
            axis->append(names.at(place), double(place) + 0.5);
        axis->setLabelsAngle(names.size() > 12 ? -90 : 0);
        axis->setGridLineVisible(false);
        replaceAcross(axis, shows);
    }
    m_across->setRange(-0.5, double(std::max<size_t>(marks.size(), 1)) - 0.5);
    m_across->setTitleText(acrossTitle);
    const auto [low, high] = extent(marks, upOf);
    fit(*m_up, low, high, true);
    m_up->setTitleText(upTitle);
}

void ChartAxes::fitPoints(const std::vector<Mark> &marks, const QString &acrossTitle,
                          const QString &upTitle)
{
    if (m_acrossShows != Across::Numbers)
        replaceAcross(new QValueAxis, Across::Numbers);
    const auto [left, right] = extent(marks, acrossOf);
    fit(*m_across, left, right, false);
    m_across->setTitleText(acrossTitle);
    const auto [low, high] = extent(marks, upOf);
    fit(*m_up, low, high, false);
    m_up->setTitleText(upTitle);
}
