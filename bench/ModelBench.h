// The model's share of each measured action, without any widget: loading and
// listing, showing a vehicle, one edit of a value and of the wheel scale, and
// saving. Comparing these with the window's figures shows where time goes.
#pragma once

#include <QString>

class ModelBench
{
public:
    struct Figures
    {
        bool ok = false;
        QString error;
        double load = 0;      // Load (which lists the vehicles) and showing the first entry
        double showFirst = 0; // showing the first, middle and last list entry
        double showMiddle = 0;
        double showLast = 0;
        double valueEdit = 0; // one changed value text
        double wheelEdit = 0; // one changed wheel scale text
        double setData = 0;   // one value of the middle row through the item model
        double save = 0;
    };

    static Figures Run(const QString &gameDir, int repetitions);
};
