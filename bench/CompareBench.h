// Taking values from elsewhere, measured on the real widgets on a game folder
// and a copy of it in which half of the vehicles have other values, each
// beside its baseline (timed right before it, so that both meet the same
// machine): opening the compare window on the copy, taking every value of
// the copy, and undoing that, beside reading and splitting both files of
// both folders; pasting 1,000 handling lines (the preview opened, then its
// OK) with the All Vehicles window open, beside reading and splitting the
// pasted text and both files. Targets at 10,000 vehicles: each within 20
// times its baseline.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QTextStream>

class CompareBench
{
public:
    struct Figures
    {
        bool ok = false;
        QString error;
        int differing = 0;      // vehicles of the copy with other values
        double readBoth = 0;    // baseline: both files of both folders read and split
        double compareRows = 0; // model only: every vehicle compared once
        double open = 0;        // the compare window opened on the copy, shown and painted
        double takeAll = 0;     // "Take everything", one undo step
        double undoTake = 0;
        int pastedLines = 0;
        int pastedValues = 0;  // the values the pasted lines change
        double readPasted = 0; // baseline: the pasted text and both files read and split
        double preview = 0;    // the paste's preview opened, shown and painted
        double apply = 0;      // its OK, the All Vehicles window updated
    };

    static Figures Run(const QString &gameDir, int repetitions);

    // The figures of every size with their ratios, whether each target is
    // met at 10,000 vehicles, and each figure's growth to a larger size.
    static void Print(QTextStream &out, const QList<QPair<int, Figures>> &runs);
};
