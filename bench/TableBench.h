// The All Vehicles window's figures on a game folder, measured on the real
// widgets beside the baseline of reading and splitting both files (timed
// right before each figure's runs, so that both meet the same machine):
// opening the window, sorting by a numeric column, one keystroke in the
// filter box (the table sorted), scaling a whole column of values, and
// undoing that.
#pragma once

#include <QList>
#include <QString>
#include <QTextStream>

class TableBench
{
public:
    struct Figures
    {
        bool ok = false;
        QString error;
        double readAndSplit = 0; // baseline
        double open = 0;         // the window made, shown and painted
        double sortNumeric = 0;  // by Mass from list order, a click on its header
        double filterKeystroke = 0;
        double scaleColumn = 0; // every Mass value times 1.1, one undo step
        double undoScale = 0;
    };

    static Figures Run(const QString &gameDir, int repetitions);
};
