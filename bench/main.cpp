// The benchmark: generates game folders of several sizes, measures start-up,
// choosing vehicles, keystrokes, the flags editor, saving, the All Vehicles
// window and the chart window on the real windows, and the same operations on the model alone,
// beside the baselines of reading and copying the files; then prints the table.
//
//   tarvik_bench [--sizes 1000,10000,100000] [--repetitions 9]
//
// It runs on Qt's offscreen platform unless QT_QPA_PLATFORM names another, so
// no window appears and no display is needed.
#include "Baselines.h"
#include "BenchApplication.h"
#include "BenchReport.h"
#include "ChartBench.h"
#include "CompareBench.h"
#include "GameFolderGenerator.h"
#include "ModelBench.h"
#include "PeakMemory.h"
#include "Stopwatch.h"
#include "TableBench.h"
#include "UndoBench.h"
#include "WindowBench.h"

#include <QCommandLineParser>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Passed to PeakMemory::InChild alike for the empty folder and for every size, so each peak is
// measured the same way.
constexpr int MemoryRuns = 3;

// One stream on stderr shared by every call, created on first use; it buffers, so progress lines
// are flushed by hand before long steps.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The child process of a memory measurement: one session on one folder.
int peakMemoryChild(const QString &gameDir)
{
    // Reached only in a process started with --peak-memory; a failed session exits with 1 and its
    // reason on stderr.
    QString error;
    if (!WindowBench::Session(gameDir, &error)) {
        err() << "session on " << gameDir << ": " << error << '\n';
        return 1;
    }
    // Taken after the whole session has ended, so the peak covers every step of it; the line goes
    // to stdout, apart from the diagnostics on stderr.
    QTextStream(stdout) << PeakMemory::ReportLine(PeakMemory::OwnPeakBytes()) << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must happen before the application object exists, since the platform is chosen when it is
    // built; a platform the caller named is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Measures the editor on generated game folders."));
    parser.addHelpOption();
    const QCommandLineOption sizesOption(
        QStringLiteral("sizes"), QStringLiteral("Vehicle counts, comma-separated."),
        QStringLiteral("list"), QStringLiteral("1000,10000,100000"));
    const QCommandLineOption repetitionsOption(
        QStringLiteral("repetitions"),
        QStringLiteral("Runs of each slow figure; quick ones run three times as often."),
        QStringLiteral("count"), QStringLiteral("9"));
    // Takes a folder and, when given, turns the process into one memory session and nothing else.
    const QCommandLineOption childOption(
        QStringLiteral("peak-memory"),
        QStringLiteral("Internal: run one session on the folder and print the peak memory."),
        QStringLiteral("folder"));
    parser.addOptions({sizesOption, repetitionsOption, childOption});
    parser.process(app);

    // Checked before sizes and repetitions are parsed, so a child ignores those options and never
    // reports a bad size.
    if (parser.isSet(childOption))
        return peakMemoryChild(parser.value(childOption));

    QList<int> sizes;
    // Each comma-separated entry is trimmed and parsed: "1000, 10000" gives 1000 and 10000, while
    // "abc", an empty entry or "1" stops the run with exit code 2 before anything is generated.
    for (const QString &text : parser.value(sizesOption).split(QLatin1Char(','))) {
        bool ok = false;
        const int size = text.trimmed().toInt(&ok);
        if (!ok || size < 2) {
            err() << "bad size: " << text << '\n';
            return 2;
        }
        sizes.append(size);
    }
    // toInt gives 0 for text that is not a number, so "abc", 0 and negative counts all become 1.
    const int repetitions = std::max(1, parser.value(repetitionsOption).toInt());

    // Removed with everything in it when main returns, including the generated folders and the
    // settings.
    QTemporaryDir temp;
    if (!temp.isValid()) {
        err() << "cannot create a temporary folder\n";
        return 1;
    }
    // The All Vehicles window keeps its size in the settings: not the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       temp.filePath(QStringLiteral("settings")));
    // An empty folder whose session peak is measured once and handed to every size's memory figure
    // beside that size's own peak.
    const QString emptyDir = temp.filePath(QStringLiteral("empty"));
    QDir().mkpath(emptyDir);

    BenchReport report;
    // Each size paired with its comparison figures, printed together after the table.
    QList<QPair<int, CompareBench::Figures>> compareRuns;
    QString error;
    // A negative peak means the child failed, with the reason in error.
    const qint64 emptyPeak =
        PeakMemory::InChild({QStringLiteral("--peak-memory"), emptyDir}, MemoryRuns, &error);
    if (emptyPeak < 0) {
        err() << "empty session: " << error << '\n';
        return 1;
    }

    // Per size the order is: generate, window with interleaved baselines, model, undo, table,
    // chart, comparison, memory. Any failure exits with 1 before the table is printed, so figures
    // of sizes already measured are lost.
    for (int size : sizes) {
        err() << "generating " << size << " vehicles\n";
        err().flush();
        // For example game-10000 for 10,000 vehicles, so each size has its own folder.
        const QString gameDir = temp.filePath(QStringLiteral("game-%1").arg(size));
        const GameFolderGenerator::Written written = GameFolderGenerator::Write(gameDir, size);
        if (!written.ok) {
            err() << written.error << '\n';
            return 1;
        }

        err() << "measuring " << size << " vehicles\n";
        err().flush();
        // Each baseline run goes right before the run of the figure it is
        // compared with, so that both meet the same machine. Writing leaves the
        // system flushing for a while, which would slow whatever is timed
        // next, so every write starts with the disk settled.
        Baselines::SettleDisk();
        const Baselines baselines(gameDir);
        // Each hook call appends one time; the medians of these lists become the baseline figures.
        QList<double> splitTimes;
        QList<double> copyTimes;
        QList<double> safeCopyTimes;
        // ANDed over every run, so a single failed read or copy fails the whole size.
        bool baselinesOk = true;
        WindowBench::Interleaved interleaved;
        // The Split is declared outside the timed lambda so that freeing it falls after the
        // stopwatch stops; a read that yields no handling or no ide text counts as a failure.
        interleaved.beforeStartUp = [&] {
            // What a run builds is freed outside the timing.
            Baselines::Split split;
            splitTimes.append(Stopwatch::MedianMs(1, [&] { split = baselines.ReadAndSplit(); }));
            baselinesOk = baselinesOk && !split.handling.isEmpty() && !split.ide.isEmpty();
        };
        // Each copy starts on a settled disk, so neither is slowed by the flushing left behind by
        // the other or by the previous save.
        interleaved.beforeSave = [&] {
            Baselines::SettleDisk();
            copyTimes.append(
                Stopwatch::MedianMs(1, [&] { baselinesOk = baselines.Copy() && baselinesOk; }));
            Baselines::SettleDisk();
            safeCopyTimes.append(
                Stopwatch::MedianMs(1, [&] { baselinesOk = baselines.SafeCopy() && baselinesOk; }));
        };

        // Run calls the two hooks itself, before each start-up and each save.
        const WindowBench::Figures window = WindowBench::Run(gameDir, repetitions, interleaved);
        // Done before the results are checked, so the copies are removed whether or not the runs
        // succeeded.
        baselines.RemoveCopies();
        if (!window.ok) {
            err() << "window: " << window.error << '\n';
            return 1;
        }
        if (!baselinesOk) {
            err() << "the baselines could not read or copy the files\n";
            return 1;
        }
        // The baseline figures are medians over the per-run times gathered by the hooks.
        report.AddTime(BenchReport::Figure::ReadAndSplit, size, Stopwatch::Median(splitTimes));
        report.AddTime(BenchReport::Figure::Copy, size, Stopwatch::Median(copyTimes));
        report.AddTime(BenchReport::Figure::SafeCopy, size, Stopwatch::Median(safeCopyTimes));
        report.AddTime(BenchReport::Figure::StartUp, size, window.startUp);
        report.AddTime(BenchReport::Figure::ChooseFirst, size, window.chooseFirst);
        report.AddTime(BenchReport::Figure::ChooseMiddle, size, window.chooseMiddle);
        report.AddTime(BenchReport::Figure::ChooseLast, size, window.chooseLast);
        report.AddTime(BenchReport::Figure::ValueKeystroke, size, window.valueKeystroke);
        report.AddTime(BenchReport::Figure::WheelKeystroke, size, window.wheelKeystroke);
        report.AddTime(BenchReport::Figure::FlagsOk, size, window.flagsOk);
        report.AddTime(BenchReport::Figure::Save, size, window.save);

        const ModelBench::Figures model = ModelBench::Run(gameDir, repetitions);
        if (!model.ok) {
            err() << "model: " << model.error << '\n';
            return 1;
        }
        report.AddTime(BenchReport::Figure::ModelLoad, size, model.load);
        report.AddTime(BenchReport::Figure::ModelShowFirst, size, model.showFirst);
        report.AddTime(BenchReport::Figure::ModelShowMiddle, size, model.showMiddle);
        report.AddTime(BenchReport::Figure::ModelShowLast, size, model.showLast);
        report.AddTime(BenchReport::Figure::ModelValueEdit, size, model.valueEdit);
        report.AddTime(BenchReport::Figure::ModelWheelEdit, size, model.wheelEdit);
        report.AddTime(BenchReport::Figure::ModelSave, size, model.save);
        report.AddTime(BenchReport::Figure::ModelSetData, size, model.setData);

        const UndoBench::Figures undo = UndoBench::Run(gameDir, repetitions);
        if (!undo.ok) {
            err() << "undo: " << undo.error << '\n';
            return 1;
        }
        report.AddTime(BenchReport::Figure::HistoryKeystroke, size, undo.keystroke);
        report.AddTime(BenchReport::Figure::HistoryUndo, size, undo.undo);
        report.AddTime(BenchReport::Figure::HistoryRedo, size, undo.redo);
        report.AddTime(BenchReport::Figure::RevertAll, size, undo.revertAll);
        report.AddNote(QStringLiteral("%1 vehicles: an undo history of %2 steps holds %3 KiB")
                           .arg(size)
                           .arg(UndoBench::HistorySteps)
                           .arg(undo.historyBytes / 1024));

        const TableBench::Figures table = TableBench::Run(gameDir, repetitions);
        if (!table.ok) {
            err() << "table: " << table.error << '\n';
            return 1;
        }
        report.AddTime(BenchReport::Figure::TableReadAndSplit, size, table.readAndSplit);
        report.AddTime(BenchReport::Figure::TableOpen, size, table.open);
        report.AddTime(BenchReport::Figure::TableSort, size, table.sortNumeric);
        report.AddTime(BenchReport::Figure::TableFilter, size, table.filterKeystroke);
        report.AddTime(BenchReport::Figure::TableScale, size, table.scaleColumn);
        report.AddTime(BenchReport::Figure::TableUndoScale, size, table.undoScale);

        const ChartBench::Figures chart = ChartBench::Run(gameDir, repetitions);
        if (!chart.ok) {
            err() << "chart: " << chart.error << '\n';
            return 1;
        }
        report.AddTime(BenchReport::Figure::ChartReadAndSplit, size, chart.readAndSplit);
        report.AddTime(BenchReport::Figure::ChartOpen, size, chart.open);
        report.AddTime(BenchReport::Figure::ChartSwitch, size, chart.switchColumn);
        report.AddTime(BenchReport::Figure::ChartTwoValues, size, chart.twoValues);
        report.AddTime(BenchReport::Figure::ChartScale, size, chart.scaleColumn);
        report.AddTime(BenchReport::Figure::ChartScaleAlone, size, chart.scaleAlone);
        report.AddTime(BenchReport::Figure::ChartEdit, size, chart.oneEdit);
        report.AddTime(BenchReport::Figure::ChartSeriesBars, size, chart.seriesBars);
        report.AddTime(BenchReport::Figure::ChartSeriesPoints, size, chart.seriesPoints);

        const CompareBench::Figures compare = CompareBench::Run(gameDir, repetitions);
        if (!compare.ok) {
            err() << "compare: " << compare.error << '\n';
            return 1;
        }
        compareRuns.append({size, compare});

        // Measured in a separate process, so the peak is that of one session alone and not of the
        // benchmarks already run here.
        const qint64 peak =
            PeakMemory::InChild({QStringLiteral("--peak-memory"), gameDir}, MemoryRuns, &error);
        if (peak < 0) {
            err() << "memory at " << size << ": " << error << '\n';
            return 1;
        }
        // The files' size is the sum of the handling and ide bytes the generator reports.
        report.AddMemory(size, written.handlingBytes + written.ideBytes, peak, emptyPeak);
    }

    // Results go to stdout only after every size has passed, apart from the progress on stderr.
    QTextStream out(stdout);
    report.Print(out);
    CompareBench::Print(out, compareRuns);
    return 0;
}
