// Peak resident memory, read from /proc/self/status (VmHWM). A process's peak
// can only grow, so each size is measured in a child process of its own: the
// benchmark runs itself again with the child's arguments and reads the figure
// the child prints.
#pragma once

#include <QString>
#include <QStringList>

class PeakMemory
{
public:
    // This process's peak resident set in bytes, or -1 where the system does
    // not tell.
    static qint64 OwnPeakBytes();

    // The line a child prints last, and how the parent finds it.
    static QString ReportLine(qint64 bytes);

    // Runs this program again with arguments, runs times, and returns the
    // median of the peaks the children reported, or -1 (with *error set) when
    // one failed. A peak varies by some hundred kilobytes from run to run.
    static qint64 InChild(const QStringList &arguments, int runs, QString *error);

private:
    static qint64 inOneChild(const QStringList &arguments, QString *error);
};
