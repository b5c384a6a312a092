// The chart window's figures on a game folder, measured on the real widgets
// beside the baseline of reading and splitting both files (timed right
// before each figure's runs, so that both meet the same machine): opening
// the window on the mass column (a bar for each vehicle), switching to
// another column, switching to two values (a point for each vehicle),
// scaling the whole mass column through the undo history with the chart
// open, and one edit of one vehicle's mass with the chart open. Each is
// timed until the chart is painted. For reference it also times the charts
// module's own bar and scatter series opening on the same values, which the
// window does not use for its marks.
#pragma once

#include <QString>

class ChartBench
{
public:
    struct Figures
    {
        bool ok = false;
        QString error;
        double readAndSplit = 0; // baseline
        double open = 0;         // the window made, shown and painted, bars of Mass
        double switchColumn = 0; // bars of Max Velocity instead
        double twoValues = 0;    // points of Mass across and Max Velocity up
        double scaleColumn = 0;  // every Mass value times 1.1, one undo step, bars redrawn
        double scaleAlone = 0;   // the same with no chart window, for its share
        double oneEdit = 0;      // one vehicle's Mass, one undo step, bars redrawn
        double seriesBars = 0;   // a QChartView with a QBarSeries of every Mass, painted
        double seriesPoints = 0; // the same with a QScatterSeries of Mass and Max Velocity
    };

    static Figures Run(const QString &gameDir, int repetitions);
};
