/*
 * Reads this process's peak resident set from the VmHWM line of /proc/self/status and carries a
 * child's peak back to its parent. The child prints ReportLine's text on standard output, and
 * inOneChild runs this same executable with the given arguments and scans that output for the
 * marker. InChild repeats this and keeps the median, and a failed read, a failed child or a
 * missing marker each end in -1.
 */
#include "PeakMemory.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <algorithm>

namespace {

// ReportLine writes this prefix, trailing blank included, and inOneChild looks for it, so the
// number starts right after it; changing one side alone leaves the parent finding no peak.
const QByteArray Marker = QByteArrayLiteral("peak-rss-bytes ");

} // namespace

qint64 PeakMemory::OwnPeakBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // /proc files report a size of zero, so they are read line by line.
    for (;;) {
        const QByteArray line = status.readLine();
        // An empty read means the end of the file came before any VmHWM line, so the peak is
        // unknown.
        if (line.isEmpty())
            return -1;
        if (line.startsWith("VmHWM:")) {
            // Dropping the six tag characters, trimming and keeping the text before the first
            // blank leaves only the number: "VmHWM:\t  123456 kB" gives 123456, returned as
            // 126418944 bytes.
            const QByteArray kilobytes = line.mid(6).trimmed().split(' ').value(0);
            bool ok = false;
            const qint64 value = kilobytes.toLongLong(&ok);
            return ok ? value * 1024 : -1;
        }
    }
}

QString PeakMemory::ReportLine(qint64 bytes)
{
    return QString::fromLatin1(Marker) + QString::number(bytes);
}

qint64 PeakMemory::InChild(const QStringList &arguments, int runs, QString *error)
{
    QList<qint64> peaks;
    for (int run = 0; run < runs; ++run) {
        const qint64 peak = inOneChild(arguments, error);
        // The first failing child ends the whole measurement, with its error text left in *error.
        if (peak < 0)
            return -1;
        peaks.append(peak);
    }
    // Expects runs of at least one; index size/2 is the middle for an odd count and the upper
    // middle for an even one, e.g. peaks 3, 1, 2, 4 give 3.
    std::sort(peaks.begin(), peaks.end());
    return peaks[peaks.size() / 2];
}

qint64 PeakMemory::inOneChild(const QStringList &arguments, QString *error)
{
    QProcess child;
    // The child's standard error goes straight to this process's own, while its standard output
    // stays captured for the marker.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // A wait of -1 has no time limit; a crash, a non-zero exit code or a failure to start each
    // count as failure.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        *error = QStringLiteral("the child process failed: ") + child.errorString() +
                 QStringLiteral(", exit code ") + QString::number(child.exitCode());
        return -1;
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        // The first line that has the marker and a number after it wins, and lines whose number
        // does not parse are passed over.
        if (line.startsWith(Marker)) {
            bool ok = false;
            const qint64 bytes = line.mid(Marker.size()).trimmed().toLongLong(&ok);
            if (ok)
                return bytes;
        }
    }
    *error = QStringLiteral("the child process reported no peak");
    return -1;
}
