/*
 * Times an action over several runs with QElapsedTimer, each run on its own, and reduces the runs
 * to their median so that one slow run does not move the result.
 */
#include "Stopwatch.h"

#include <QElapsedTimer>

#include <algorithm>

double Stopwatch::MedianMs(int repetitions, const std::function<void()> &action,
                           const std::function<void()> &prepare)
{
    QList<double> runs;
    runs.reserve(repetitions);
    for (int i = 0; i < repetitions; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        action();
        runs.append(double(timer.nsecsElapsed()) / 1e6);
    }
    return Median(runs);
}

double Stopwatch::Median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    // With an even count the two middles are averaged, e.g. runs 1, 2, 4, 9 give 3.
    return (values[middle - 1] + values[middle]) / 2;
}
