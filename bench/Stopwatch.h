// Timing for the benchmark: the median of several runs of one action, each
// run timed on its own with a monotonic clock.
#pragma once

#include <QList>

#include <functional>

class Stopwatch
{
public:
    // Runs prepare (untimed) and then action (timed), repetitions times, and
    // returns the median of the timed runs in milliseconds.
    static double MedianMs(int repetitions, const std::function<void()> &action,
                           const std::function<void()> &prepare = {});

    static double Median(QList<double> values);
};
