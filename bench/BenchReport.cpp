#include "BenchReport.h"

#include <algorithm>

namespace {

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

} // namespace

void BenchReport::AddTime(Figure figure, int vehicles, double ms)
{
    times.append({figure, vehicles, ms});
}

void BenchReport::AddMemory(int vehicles, qint64 dataBytes, qint64 peakBytes, qint64 emptyPeakBytes)
{
    memory.append({vehicles, dataBytes, peakBytes, emptyPeakBytes});
}

void BenchReport::AddNote(const QString &note)
{
    notes.append(note);
}

double BenchReport::Memory::perDataByte() const
{
    return dataBytes > 0 ? double(peakBytes - emptyPeakBytes) / double(dataBytes) : 0;
}

QString BenchReport::name(Figure figure)
{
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
    case Figure::ModelSave:
        return QStringLiteral("model: save");
    }
    return QString();
}

std::optional<BenchReport::Figure> BenchReport::baselineOf(Figure figure)
{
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
    case Figure::TableSort:
    case Figure::TableFilter:
    case Figure::TableScale:
    case Figure::TableUndoScale:
        return Figure::TableReadAndSplit;
    case Figure::Save:
    case Figure::ModelSave:
        return Figure::Copy;
    default:
        return std::nullopt;
    }
}

std::optional<double> BenchReport::ms(Figure figure, int vehicles) const
{
    for (const Time &time : times) {
        if (time.figure == figure && time.vehicles == vehicles)
            return time.ms;
    }
    return std::nullopt;
}

QList<int> BenchReport::sizes() const
{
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
    const int smallestSize = all.first();
    out << "Median times (ms); x base = ratio to the figure's baseline at the same size, x "
        << thousands(smallestSize) << " = ratio to the same figure at " << thousands(smallestSize)
        << " vehicles\n\n";
    out << qSetFieldWidth(36) << Qt::left << "figure" << qSetFieldWidth(10) << Qt::right
        << "vehicles" << qSetFieldWidth(11) << "median ms" << qSetFieldWidth(9) << "x base"
        << qSetFieldWidth(9) << QStringLiteral("x %1").arg(thousands(smallestSize))
        << qSetFieldWidth(0) << '\n';
    std::optional<Figure> previous;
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
            QString base = QStringLiteral("-");
            if (const std::optional<Figure> baseline = baselineOf(figure)) {
                const std::optional<double> b = ms(*baseline, size);
                if (b && *b > 0)
                    base = fixed(*value / *b, 2);
            }
            QString grow = QStringLiteral("-");
            const std::optional<double> first = ms(figure, smallestSize);
            if (first && *first > 0)
                grow = fixed(*value / *first, 2);
            out << qSetFieldWidth(36) << Qt::left << name(figure) << qSetFieldWidth(10) << Qt::right
                << thousands(size) << qSetFieldWidth(11) << fixed(*value, *value < 10 ? 3 : 1)
                << qSetFieldWidth(9) << base << qSetFieldWidth(9) << grow << qSetFieldWidth(0)
                << '\n';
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
    if (all.isEmpty())
        return;
    const int small = all.first();
    const int large = all.last();
    out << "Targets (at " << thousands(large) << " vehicles where no size is named)\n\n";

    auto ratioLine = [&](const QString &what, double ratio, double limit) {
        out << "  " << verdict(ratio <= limit) << ": " << what << ": " << fixed(ratio, 2)
            << "x (limit " << fixed(limit, limit == qRound(limit) ? 0 : 1) << "x)\n";
    };
    auto toBaseline = [&](Figure figure, double limit) {
        const std::optional<double> value = ms(figure, large);
        const std::optional<double> base = ms(*baselineOf(figure), large);
        if (!value || !base || *base <= 0)
            return;
        ratioLine(name(figure) + QStringLiteral(" / ") + name(*baselineOf(figure)), *value / *base,
                  limit);
        // The baseline taken before start-up, for comparison.
        const std::optional<double> startBase = ms(Figure::ReadAndSplit, large);
        if (*baselineOf(figure) != Figure::ReadAndSplit && startBase && *startBase > 0)
            out << "        (" << fixed(*value / *startBase, 2) << "x "
                << name(Figure::ReadAndSplit) << ")\n";
    };
    toBaseline(Figure::StartUp, 5);
    for (Figure figure : {Figure::TableSort, Figure::TableFilter})
        toBaseline(figure, 3);
    for (Figure figure : {Figure::TableScale, Figure::TableUndoScale})
        toBaseline(figure, 5);
    // Saving is held to a copy made the same safe way (through QSaveFile,
    // which waits for the disk); the plain copy shows what that wait costs.
    for (int size : all) {
        const std::optional<double> save = ms(Figure::Save, size);
        const std::optional<double> copy = ms(Figure::Copy, size);
        const std::optional<double> safeCopy = ms(Figure::SafeCopy, size);
        if (!save || !safeCopy || *safeCopy <= 0)
            continue;
        ratioLine(name(Figure::Save) + QStringLiteral(" at ") + thousands(size) +
                      QStringLiteral(" / ") + name(Figure::SafeCopy),
                  *save / *safeCopy, 1.5);
        if (copy && *copy > 0)
            out << "        (" << fixed(*save / *copy, 2) << "x " << name(Figure::Copy) << ")\n";
    }
    for (Figure figure :
         {Figure::ChooseFirst, Figure::ChooseMiddle, Figure::ChooseLast, Figure::ValueKeystroke,
          Figure::WheelKeystroke, Figure::FlagsOk, Figure::ModelSetData, Figure::HistoryKeystroke,
          Figure::HistoryUndo, Figure::TableOpen}) {
        const std::optional<double> value = ms(figure, large);
        const std::optional<double> first = ms(figure, small);
        if (value && first && *first > 0)
            ratioLine(name(figure) + QStringLiteral(" at ") + thousands(large) +
                          QStringLiteral(" / at ") + thousands(small),
                      *value / *first, 2);
    }
    for (const Memory &m : memory) {
        out << "  " << verdict(m.perDataByte() < 4) << ": peak memory at " << thousands(m.vehicles)
            << " vehicles: " << fixed(m.perDataByte(), 2) << " bytes per data byte (limit 4)\n";
    }
}
