// The undo history's figures on the real window: one keystroke in a value
// field (a step of the history, the marks on the fields renewed), Ctrl+Z and
// Ctrl+Shift+Z with the focus in that field, "Revert all vehicles" from the
// vehicle list's menu with a few vehicles changed, and the memory that a
// history of many steps holds.
#pragma once

#include <QString>

class UndoBench
{
public:
    static constexpr int HistorySteps = 10000;

    struct Figures
    {
        bool ok = false;
        QString error;
        double keystroke = 0; // ms, median
        double undo = 0;      // ms, median
        double redo = 0;      // ms, median
        double revertAll = 0; // ms, median, with RevertedVehicles vehicles changed
        // Heap in use after HistorySteps steps, above what it was before them.
        qint64 historyBytes = -1;
    };
    static constexpr int RevertedVehicles = 10;

    static Figures Run(const QString &gameDir, int repetitions);
};
