/*
 * Gathers timed figures per vehicle count, memory rows and notes, and prints a table of times, a
 * table of memory and the targets, in that order, followed by the notes. Every printed ratio looks
 * its two values up through ms, so a figure not recorded at some size shows "-" or its verdict
 * line is left out. baselineOf chooses what each figure is held to, and sizes, taken from the
 * times alone, decides which rows and which growth sections appear.
 */
#include "BenchReport.h"

#include <algorithm>

namespace {

// Puts a comma before each group of three digits from the right: 1234567 becomes "1,234,567", and
// 999 stays as it is.
QString thousands(qint64 value)
{
    QString digits = QString::number(value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

QString fixed(double value, int places)
{
    return QString::number(value, 'f', places);
}

QString verdict(bool met)
{
    return met ? QStringLiteral("met") : QStringLiteral("MISSED");
}

// Game folders hold tens to a few thousand vehicles; the targets are set at
// twice the largest. Figures that should not grow with the folder are held
// there to their own figure at SmallSize, and every figure at a larger size
// to its growth from TargetSize.
constexpr int SmallSize = 1000;
// Targets are printed only when some time was recorded at exactly this size.
constexpr int TargetSize = 10000;
constexpr double BaselineLimit = 20; // whole-folder work, to reading and splitting the files
constexpr double FlatLimit = 1.5;    // one vehicle's work, to the same at SmallSize
constexpr double SaveLimit = 1.5;    // saving, to a copy through QSaveFile
constexpr double MemoryLimit = 4;    // peak bytes above the empty program per data byte
constexpr double GrowthLimit = 12;   // any figure past TargetSize, to the same at TargetSize

} // namespace

void BenchReport::AddTime(Figure figure, int vehicles, double ms)
{
    // Entries are only appended; ms returns the first match, so a second time for the same figure
    // and size is never printed.
    times.append({figure, vehicles, ms});
}

void BenchReport::AddMemory(int vehicles, qint64 dataBytes, qint64 peakBytes, qint64 emptyPeakBytes)
{
    // memoryAt in printTargets likewise uses only the first row for a size.
    memory.append({vehicles, dataBytes, peakBytes, emptyPeakBytes});
}

void BenchReport::AddNote(const QString &note)
{
    notes.append(note);
}

double BenchReport::Memory::perDataByte() const
{
    // The program's own share of the peak per byte of the files: a 60 MB peak, a 20 MB empty peak
    // and 10 MB of data give 4.0. No data gives 0 rather than a division by zero.
    return dataBytes > 0 ? double(peakBytes - emptyPeakBytes) / double(dataBytes) : 0;
}

QString BenchReport::name(Figure figure)
{
    // Every enumerator has its label; the return after the switch is reached only by a value
    // outside the enum.
    switch (figure) {
    case Figure::ReadAndSplit:
        return QStringLiteral("baseline: read + split both files");
    case Figure::Copy:
        return QStringLiteral("baseline: copy both files");
    case Figure::SafeCopy:
        return QStringLiteral("reference: copy both via QSaveFile");
    case Figure::StartUp:
        return QStringLiteral("start-up to first vehicle shown");
    case Figure::ChooseFirst:
        return QStringLiteral("choose first list entry");
    case Figure::ChooseMiddle:
        return QStringLiteral("choose middle list entry");
    case Figure::ChooseLast:
        return QStringLiteral("choose last list entry");
    case Figure::ValueKeystroke:
        return QStringLiteral("keystroke in a value field");
    case Figure::WheelKeystroke:
        return QStringLiteral("keystroke in wheel scale box");
    case Figure::FlagsOk:
        return QStringLiteral("flags editor open + OK");
    case Figure::Save:
        return QStringLiteral("save both files");
    case Figure::ModelLoad:
        return QStringLiteral("model: load, list, show first");
    case Figure::ModelShowFirst:
        return QStringLiteral("model: show first entry");
    case Figure::ModelShowMiddle:
        return QStringLiteral("model: show middle entry");
    case Figure::ModelShowLast:
        return QStringLiteral("model: show last entry");
    case Figure::ModelValueEdit:
        return QStringLiteral("model: one value edit");
    case Figure::ModelWheelEdit:
        return QStringLiteral("model: one wheel scale edit");
    case Figure::ModelSetData:
        return QStringLiteral("model: one setData, item model");
    case Figure::HistoryKeystroke:
        return QStringLiteral("undo: keystroke, a history step");
    case Figure::HistoryUndo:
        return QStringLiteral("undo: Ctrl+Z in the field");
    case Figure::HistoryRedo:
        return QStringLiteral("undo: Ctrl+Shift+Z in the field");
    case Figure::RevertAll:
        return QStringLiteral("undo: revert all, 10 changed");
    case Figure::TableReadAndSplit:
        return QStringLiteral("baseline: read + split, table run");
    case Figure::TableOpen:
        return QStringLiteral("table: open the window");
    case Figure::TableSort:
        return QStringLiteral("table: sort by mass");
    case Figure::TableFilter:
        return QStringLiteral("table: one filter keystroke");
    case Figure::TableScale:
        return QStringLiteral("table: scale the mass column");
    case Figure::TableUndoScale:
        return QStringLiteral("table: undo that");
    case Figure::ChartReadAndSplit:
        return QStringLiteral("baseline: read + split, chart run");
    case Figure::ChartOpen:
        return QStringLiteral("chart: open on mass (bars)");
    case Figure::ChartSwitch:
        return QStringLiteral("chart: switch to top speed");
    case Figure::ChartTwoValues:
        return QStringLiteral("chart: two values (points)");
    case Figure::ChartScale:
        return QStringLiteral("chart: scale mass, redrawn");
    case Figure::ChartScaleAlone:
        return QStringLiteral("chart run: that scale, no window");
    case Figure::ChartEdit:
        return QStringLiteral("chart: one mass edited, redrawn");
    case Figure::ChartSeriesBars:
        return QStringLiteral("reference: QBarSeries of mass");
    case Figure::ChartSeriesPoints:
        return QStringLiteral("reference: QScatterSeries");
    case Figure::ModelSave:
        return QStringLiteral("model: save");
    }
    return QString();
}

std::optional<BenchReport::Figure> BenchReport::baselineOf(Figure figure)
{
    // Figures without a baseline get nothing and print "-" in the x base column; each figure that
    // printTargets holds to a baseline has one here, so it dereferences the result.
    switch (figure) {
    case Figure::StartUp:
    case Figure::ModelLoad:
        return Figure::ReadAndSplit;
    // The table's figures are taken with every vehicle loaded and the
    // windows open, where reading and splitting the files costs more than
    // it does before start-up: there the lines reuse memory that the run
    // before freed, while here they need fresh pages, as in a program just
    // started. (Measured apart, in a new process each time: 33 to 49 ms at
    // 100,000 vehicles, where the third read in one process took 17 to 24.)
    // Each table figure is held to the baseline measured right before it,
    // in the same state, and the targets also print the ratio to the other.
    case Figure::TableOpen:
    case Figure::TableSort:
    case Figure::TableFilter:
    case Figure::TableScale:
    case Figure::TableUndoScale:
        return Figure::TableReadAndSplit;
    // The chart's likewise, to the baseline measured right before each.
    case Figure::ChartOpen:
    case Figure::ChartSwitch:
    case Figure::ChartTwoValues:
    case Figure::ChartScale:
    case Figure::ChartScaleAlone:
    case Figure::ChartEdit:
    case Figure::ChartSeriesBars:
    case Figure::ChartSeriesPoints:
        return Figure::ChartReadAndSplit;
    // Saving is held to a copy made the same safe way (through QSaveFile,
    // which waits for the disk); the plain copy shows what that wait costs.
    case Figure::Save:
    case Figure::ModelSave:
        return Figure::SafeCopy;
    default:
        return std::nullopt;
    }
}

// Used to leave these five out of the growth sections.
bool BenchReport::isBaseline(Figure figure)
{
    switch (figure) {
    case Figure::ReadAndSplit:
    case Figure::Copy:
    case Figure::SafeCopy:
    case Figure::TableReadAndSplit:
    case Figure::ChartReadAndSplit:
        return true;
    default:
        return false;
    }
}

std::optional<double> BenchReport::ms(Figure figure, int vehicles) const
{
    // A linear search for the first time recorded for this figure at exactly this size.
    for (const Time &time : times) {
        if (time.figure == figure && time.vehicles == vehicles)
            return time.ms;
    }
    return std::nullopt;
}

QList<int> BenchReport::sizes() const
{
    // The distinct vehicle counts among the times, ascending; a size with only a memory row is not
    // among them.
    QList<int> result;
    for (const Time &time : times) {
        if (!result.contains(time.vehicles))
            result.append(time.vehicles);
    }
    std::sort(result.begin(), result.end());
    return result;
}

void BenchReport::Print(QTextStream &out) const
{
    printTimes(out);
    out << '\n';
    printMemory(out);
    out << '\n';
    printTargets(out);
    for (const QString &note : notes)
        out << "note: " << note << '\n';
    out.flush();
}

void BenchReport::printTimes(QTextStream &out) const
{
    const QList<int> all = sizes();
    if (all.isEmpty())
        return;
    // The smallest recorded size is what the growth column divides by, so at that size it reads
    // 1.00.
    const int smallestSize = all.first();
    out << "Median times (ms); x base = ratio to the figure's baseline at the same size, x "
        << thousands(smallestSize) << " = ratio to the same figure at " << thousands(smallestSize)
        << " vehicles, x " << thousands(TargetSize) << " = the same to the figure at "
        << thousands(TargetSize) << "\n\n";
    out << qSetFieldWidth(36) << Qt::left << "figure" << qSetFieldWidth(10) << Qt::right
        << "vehicles" << qSetFieldWidth(11) << "median ms" << qSetFieldWidth(9) << "x base"
        << qSetFieldWidth(9) << QStringLiteral("x %1").arg(thousands(smallestSize))
        << qSetFieldWidth(9) << QStringLiteral("x %1").arg(thousands(TargetSize))
        << qSetFieldWidth(0) << '\n';
    // Gives "-" when either figure is missing or the divisor is not positive, so no row divides by
    // zero.
    const auto ratio = [](std::optional<double> value, std::optional<double> to) {
        return value && to && *to > 0 ? fixed(*value / *to, 2) : QStringLiteral("-");
    };
    // previous marks that a figure has printed rows, so a blank line separates figure groups but
    // none comes before the first.
    std::optional<Figure> previous;
    // Walks the enum from its first value to ModelSave, which depends on the values being
    // consecutive and ModelSave staying last.
    for (int f = int(Figure::ReadAndSplit); f <= int(Figure::ModelSave); ++f) {
        const Figure figure = Figure(f);
        bool any = false;
        for (int size : all) {
            const std::optional<double> value = ms(figure, size);
            if (!value)
                continue;
            if (!any && previous)
                out << '\n';
            any = true;
            const std::optional<Figure> baseline = baselineOf(figure);
            // The baseline is looked up at the same size as the figure, so one missing at that
            // size gives "-".
            const QString base = baseline ? ratio(value, ms(*baseline, size)) : QStringLiteral("-");
            const QString grow = ratio(value, ms(figure, smallestSize));
            // The column to 10,000 is filled only for larger sizes.
            const QString fromTarget =
                size > TargetSize ? ratio(value, ms(figure, TargetSize)) : QStringLiteral("-");
            // Times under 10 ms keep three decimals and others one: 4.2 prints as 4.200, 123.46 as
            // 123.5.
            out << qSetFieldWidth(36) << Qt::left << name(figure) << qSetFieldWidth(10) << Qt::right
                << thousands(size) << qSetFieldWidth(11) << fixed(*value, *value < 10 ? 3 : 1)
                << qSetFieldWidth(9) << base << qSetFieldWidth(9) << grow << qSetFieldWidth(9)
                << fromTarget << qSetFieldWidth(0) << '\n';
        }
        if (any)
            previous = figure;
    }
}

void BenchReport::printMemory(QTextStream &out) const
{
    if (memory.isEmpty())
        return;
    out << "Peak resident memory (VmHWM, median of several child processes) of one session per "
           "size, less the same session on an empty folder, per byte of the two files\n\n";
    out << qSetFieldWidth(10) << Qt::right << "vehicles" << qSetFieldWidth(12) << "data MB"
        << qSetFieldWidth(12) << "peak MB" << qSetFieldWidth(12) << "empty MB" << qSetFieldWidth(16)
        << "MB per data MB" << qSetFieldWidth(0) << '\n';
    // Rows print in the order they were added, not sorted by size; bytes become MB by dividing by
    // 1,048,576.
    for (const Memory &m : memory) {
        out << qSetFieldWidth(10) << thousands(m.vehicles) << qSetFieldWidth(12)
            << fixed(m.dataBytes / 1048576.0, 2) << qSetFieldWidth(12)
            << fixed(m.peakBytes / 1048576.0, 1) << qSetFieldWidth(12)
            << fixed(m.emptyPeakBytes / 1048576.0, 1) << qSetFieldWidth(16)
            << fixed(m.perDataByte(), 2) << qSetFieldWidth(0) << '\n';
    }
}

void BenchReport::printTargets(QTextStream &out) const
{
    const QList<int> all = sizes();
    // Every target is set at TargetSize, so without a time there only this notice is printed.
    if (!all.contains(TargetSize)) {
        out << "No targets: they are set at " << thousands(TargetSize) << " vehicles.\n";
        return;
    }
    // A ratio equal to its limit counts as met; a whole limit prints without decimals, 20 as "20"
    // and 1.5 as "1.5".
    const auto ratioLine = [&](const QString &what, double ratio, double limit) {
        out << "  " << verdict(ratio <= limit) << ": " << what << ": " << fixed(ratio, 2)
            << "x (limit " << fixed(limit, limit == qRound(limit) ? 0 : 1) << "x)\n";
    };
    // Holds a figure at TargetSize to its baseline at the same size, e.g. start-up at 300 ms over
    // reading and splitting at 20 ms is 15.00x, met under 20; a missing value prints nothing.
    const auto toBaseline = [&](Figure figure, double limit) {
        const std::optional<double> value = ms(figure, TargetSize);
        const std::optional<double> base = ms(*baselineOf(figure), TargetSize);
        if (!value || !base || *base <= 0)
            return;
        ratioLine(name(figure) + QStringLiteral(" / ") + name(*baselineOf(figure)), *value / *base,
                  limit);
        // The baseline taken before start-up, for comparison.
        const std::optional<double> startBase = ms(Figure::ReadAndSplit, TargetSize);
        // For the table's and chart's figures, whose baselines come from the same process, the
        // ratio to the start-up baseline is printed as well, without a verdict.
        const bool sameProcess = *baselineOf(figure) == Figure::TableReadAndSplit ||
                                 *baselineOf(figure) == Figure::ChartReadAndSplit;
        if (sameProcess && startBase && *startBase > 0)
            out << "        (" << fixed(*value / *startBase, 2) << "x "
                << name(Figure::ReadAndSplit) << ")\n";
    };

    out << "Targets at " << thousands(TargetSize) << " vehicles\n\n";
    for (Figure figure :
         {Figure::StartUp, Figure::TableOpen, Figure::TableSort, Figure::TableFilter,
          Figure::TableScale, Figure::TableUndoScale, Figure::ChartOpen, Figure::ChartSwitch,
          Figure::ChartTwoValues, Figure::ChartScale})
        toBaseline(figure, BaselineLimit);
    for (Figure figure :
         {Figure::ChooseFirst, Figure::ChooseMiddle, Figure::ChooseLast, Figure::ValueKeystroke,
          Figure::WheelKeystroke, Figure::HistoryKeystroke, Figure::FlagsOk, Figure::HistoryUndo}) {
        // One vehicle's work is held to its own figure at SmallSize, not to a baseline.
        const std::optional<double> value = ms(figure, TargetSize);
        const std::optional<double> small = ms(figure, SmallSize);
        if (value && small && *small > 0)
            ratioLine(name(figure) + QStringLiteral(" / at ") + thousands(SmallSize),
                      *value / *small, FlatLimit);
    }
    toBaseline(Figure::Save, SaveLimit);
    const std::optional<double> save = ms(Figure::Save, TargetSize);
    const std::optional<double> copy = ms(Figure::Copy, TargetSize);
    // Saving is also shown against the plain copy, with no verdict.
    if (save && copy && *copy > 0)
        out << "        (" << fixed(*save / *copy, 2) << "x " << name(Figure::Copy) << ")\n";
    const auto memoryAt = [this](int vehicles) -> std::optional<Memory> {
        for (const Memory &m : memory) {
            if (m.vehicles == vehicles)
                return m;
        }
        return std::nullopt;
    };
    const std::optional<Memory> targetMemory = memoryAt(TargetSize);
    // The memory verdict needs a memory row at TargetSize as well as a time there.
    if (targetMemory) {
        out << "  " << verdict(targetMemory->perDataByte() <= MemoryLimit)
            << ": peak memory: " << fixed(targetMemory->perDataByte(), 2)
            << " bytes per data byte (limit " << fixed(MemoryLimit, 0) << ")\n";
    }

    // Each size above TargetSize gets its own growth section, in ascending order.
    for (int size : all) {
        if (size <= TargetSize)
            continue;
        out << "\nGrowth from " << thousands(TargetSize) << " to " << thousands(size)
            << " vehicles\n\n";
        for (int f = int(Figure::ReadAndSplit); f <= int(Figure::ModelSave); ++f) {
            const Figure figure = Figure(f);
            if (isBaseline(figure))
                continue;
            const std::optional<double> value = ms(figure, size);
            const std::optional<double> before = ms(figure, TargetSize);
            if (value && before && *before > 0)
                ratioLine(name(figure), *value / *before, GrowthLimit);
        }
        const std::optional<Memory> large = memoryAt(size);
        // Memory growth compares peaks above the empty program and is skipped when the row at
        // TargetSize has none above it, which would make the divisor zero or negative: 40 MB above
        // empty at 10,000 and 400 MB at 100,000 give 10.00x, met under 12.
        if (large && targetMemory && targetMemory->peakBytes > targetMemory->emptyPeakBytes) {
            ratioLine(QStringLiteral("peak memory above the empty program"),
                      double(large->peakBytes - large->emptyPeakBytes) /
                          double(targetMemory->peakBytes - targetMemory->emptyPeakBytes),
                      GrowthLimit);
        }
    }
}
