/*
 * Measures comparing a game folder with an altered copy of it, and pasting handling lines, on the
 * real windows of one session. Run writes the copy, loads the session, then runs the comparison
 * figures and, only if they succeed, the paste figures. Both share the session's undo history, and
 * each timed change must leave exactly one undo step, which is undone and cleared before the next
 * run. Each figure has a read-and-split baseline. Print lays out every size's figures with their
 * ratios, checks the 20-times target at 10,000 vehicles, and applies the 12-times growth limit to
 * each larger size.
 */
#include "CompareBench.h"

#include "Baselines.h"
#include "CompareWindow.h"
#include "ComparisonModel.h"
#include "EditHistory.h"
#include "FakePlatform.h"
#include "FolderComparison.h"
#include "HandlingLineClipboard.h"
#include "PastePreview.h"
#include "Session.h"
#include "Stopwatch.h"
#include "VehicleTableWindow.h"
#include "VehicleValues.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QUndoStack>

#include <memory>
#include <optional>

namespace {

// PastedLines is the most lines pasted, TargetSize is the vehicle count at which targets are
// judged, BaselineLimit is the largest allowed ratio to a baseline, and GrowthLimit is the largest
// allowed ratio to the same figure at TargetSize.
constexpr int PastedLines = 1000;
constexpr int TargetSize = 10000;
constexpr double BaselineLimit = 20;
constexpr double GrowthLimit = 12;

// Delivers posted events, then processes the rest, then repaints synchronously, so each timing
// ends with the widget painted.
void settle(QWidget &window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window.repaint();
}

// A copy of the folder beside it in which every second vehicle of the list
// has another mass and traction multiplier; the copy's path, or nothing.
std::optional<QString> writeOther(const QString &gameDir, int *differing, QString *error)
{
    // For a folder /games/x the copy is /games/x-other; each target file is removed first because
    // QFile::copy does not overwrite an existing file.
    const QString otherDir = gameDir + QStringLiteral("-other");
    QDir().mkpath(otherDir + QStringLiteral("/data"));
    for (const char *name : {"data/handling.cfg", "data/default.ide"}) {
        const QString to = QDir(otherDir).filePath(QLatin1String(name));
        QFile::remove(to);
        if (!QFile::copy(QDir(gameDir).filePath(QLatin1String(name)), to)) {
            *error = QStringLiteral("cannot copy %1").arg(QLatin1String(name));
            return std::nullopt;
        }
    }
    GameData other;
    // Appending '5' to the raw bytes makes each touched value differ, so "1500.0" becomes
    // "1500.05". Columns 0 and 8 change on rows 0, 2, 4 and so on; with 5 vehicles, rows 0, 2 and
    // 4 change and differing ends at 3.
    other.Load(otherDir);
    *differing = 0;
    for (int row = 0; row < other.VehicleCount(); row += 2) {
        for (const int column : {0, 8})
            other.SetValue(row, column, other.Value(row, column) + '5', GameData::Show::Not);
        ++*differing;
    }
    const SaveResult saved = other.Save();
    // Any backups the save made are deleted whether or not it succeeded, before its result is
    // checked.
    for (const QString &backup : saved.backupPaths)
        QFile::remove(backup);
    if (!saved.ok()) {
        *error = QStringLiteral("cannot write the copy: %1").arg(saved.reason);
        return std::nullopt;
    }
    return otherDir;
}

// Handling lines of vehicles spread over the list, each with another mass,
// traction multiplier and top speed.
QString pastedText(const GameData &data, int lines)
{
    QStringList text;
    // The step spreads the lines over the list: 10,000 vehicles / 1000 lines gives rows 0, 10, …
    // 9990. With 500 vehicles the step is 1 and only 500 lines are written; with 1,500 vehicles
    // the first 1,000 rows are used.
    const int step = std::max(1, data.VehicleCount() / lines);
    for (int row = 0; row < data.VehicleCount() && text.size() < lines; row += step) {
        VehicleValues::All values = VehicleValues::of(data, row);
        QByteArray line = data.Vehicles().at(row).key;
        for (int field = 0; field < HandlingLine::ValueCount; ++field) {
            QByteArray &value = values[size_t(field)];
            // Fields 0, 8 and 12 get a '5' appended so that each pasted line changes three values,
            // as writeOther does to the bytes.
            if (field == 0 || field == 8 || field == 12)
                value += '5';
            line += ' ' + value;
        }
        // The line is built from raw bytes, so it is taken as Latin-1.
        text << QString::fromLatin1(line);
    }
    return text.join(u'\n');
}

// Every vehicle compared once, on the model alone.
double timeComparison(const GameData &data, const QString &otherDir, int repetitions,
                      CompareBench::Figures *figures)
{
    // Reading the copy and matching it happen once, outside the timing; only the loop over the
    // differences is timed.
    FolderComparison comparison = FolderComparison::ofFolder(otherDir);
    comparison.match(data);
    return Stopwatch::MedianMs(repetitions, [&] {
        int differ = 0;
        for (int row = 0; row < data.VehicleCount(); ++row)
            differ += comparison.differences(data, row).any() ? 1 : 0;
        // A wrong count records an error but timing goes on; runCompare reports failure at its end
        // through the non-empty error.
        if (differ != figures->differing)
            figures->error =
                QStringLiteral("%1 vehicles differ, not %2").arg(differ).arg(figures->differing);
    });
}

bool runCompare(Session &session, const QString &gameDir, const QString &otherDir, int repetitions,
                CompareBench::Figures *figures)
{
    const Baselines mine(gameDir);
    const Baselines theirs(otherDir);
    QList<double> splitTimes;
    // Each call appends one median of reading and splitting both folders' files, and readBoth is
    // the median over all of them.
    const auto baseline = [&] {
        Baselines::Split a;
        Baselines::Split b;
        splitTimes << Stopwatch::MedianMs(repetitions, [&] {
            a = mine.ReadAndSplit();
            b = theirs.ReadAndSplit();
        });
    };
    FakePlatform platform;
    baseline();
    figures->compareRows = timeComparison(session.data(), otherDir, repetitions, figures);
    std::unique_ptr<CompareWindow> window;
    baseline();
    figures->open = Stopwatch::MedianMs(
        repetitions,
        [&] {
            // Set before each opening, so that the fake platform has the copy as its directory
            // answer every time.
            platform.directoryAnswers = QStringList{otherDir};
            // The window can come back null; this is checked after the timing, together with its
            // row count.
            window.reset(CompareWindow::compareWithFolder(session, platform, nullptr));
            if (window)
                settle(*window);
        },
        [&] { window.reset(); });
    // The compare window must list exactly the vehicles that writeOther changed.
    if (!window || window->model()->rowCount() != figures->differing) {
        figures->error = QStringLiteral("the compare window shows %1 vehicles, not %2")
                             .arg(window ? window->model()->rowCount() : -1)
                             .arg(figures->differing);
        return false;
    }
    baseline();
    QList<double> takeTimes;
    QList<double> undoTimes;
    // Each take is timed as a one-run median so that it can be checked and undone before the next.
    for (int run = 0; run < repetitions; ++run) {
        takeTimes << Stopwatch::MedianMs(1, [&] {
            window->takeEverything();
            settle(*window);
        });
        // After taking everything no vehicle may still differ, and the history must hold exactly
        // one step.
        if (window->model()->rowCount() != 0 || session.history().stack()->count() != 1) {
            figures->error = QStringLiteral("taking everything left %1 vehicles differing")
                                 .arg(window->model()->rowCount());
            return false;
        }
        undoTimes << Stopwatch::MedianMs(1, [&] {
            session.history().stack()->undo();
            settle(*window);
        });
        // Clearing after the undo lets the next take again be the only step on the stack.
        session.history().clear();
    }
    figures->takeAll = Stopwatch::Median(takeTimes);
    figures->undoTake = Stopwatch::Median(undoTimes);
    figures->readBoth = Stopwatch::Median(splitTimes);
    return figures->error.isEmpty();
}

bool runPaste(Session &session, const QString &gameDir, int repetitions,
              CompareBench::Figures *figures)
{
    FakePlatform platform;
    // The table window stays open through the paste, so the OK timing includes its update.
    VehicleTableWindow table(session, platform);
    table.show();
    settle(table);
    const QString text = pastedText(session.data(), PastedLines);
    // The text is put on the system clipboard once; every preview and the baseline read it from
    // there.
    QGuiApplication::clipboard()->setText(text);
    const Baselines mine(gameDir);
    figures->readPasted = Stopwatch::MedianMs(repetitions, [&] {
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        const Baselines::Split split = mine.ReadAndSplit();
        if (lines.size() + split.handling.size() == 0)
            figures->error = QStringLiteral("nothing read");
    });
    QList<double> previewTimes;
    QList<double> applyTimes;
    for (int run = 0; run < repetitions; ++run) {
        PastePreview *preview = nullptr;
        previewTimes << Stopwatch::MedianMs(1, [&] {
            // A null preview means the paste produced nothing, and the fake platform's messages
            // become the error.
            preview = HandlingLineClipboard::paste(session.history(), -1, platform, &table);
            if (preview)
                settle(*preview);
        });
        if (!preview) {
            figures->error =
                QStringLiteral("no preview: %1").arg(platform.messageTexts().join(u' '));
            return false;
        }
        // With 1,000 lines joined by 999 newlines this counts 1,000.
        figures->pastedLines = int(text.count(u'\n')) + 1;
        figures->pastedValues = int(preview->plan().changes.size());
        applyTimes << Stopwatch::MedianMs(1, [&] {
            preview->accept();
            settle(table);
        });
        // Delivers pending DeferredDelete events so that objects scheduled with deleteLater are
        // destroyed before the undo check and the next run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (session.history().stack()->count() != 1) {
            figures->error = QStringLiteral("the paste made no undo step");
            return false;
        }
        // Undo and clear return the data to the loaded values, so every paste changes the same
        // values.
        session.history().stack()->undo();
        session.history().clear();
    }
    figures->preview = Stopwatch::Median(previewTimes);
    figures->apply = Stopwatch::Median(applyTimes);
    return figures->error.isEmpty();
}

} // namespace

CompareBench::Figures CompareBench::Run(const QString &gameDir, int repetitions)
{
    Figures figures;
    // The copy is written before the session loads; if that fails, Run returns with ok false and
    // writeOther's error.
    const std::optional<QString> otherDir = writeOther(gameDir, &figures.differing, &figures.error);
    if (!otherDir)
        return figures;
    Session session;
    session.load(gameDir);
    if (session.data().VehicleCount() == 0) {
        figures.error = QStringLiteral("no vehicles in %1").arg(gameDir);
        return figures;
    }
    Baselines::SettleDisk();
    // The short-circuit skips the paste figures once the comparison has failed.
    figures.ok = runCompare(session, gameDir, *otherDir, repetitions, &figures) &&
                 runPaste(session, gameDir, repetitions, &figures);
    // The copy folder is removed after both figure sets have been taken.
    QDir(*otherDir).removeRecursively();
    return figures;
}

namespace {

// A line of the printed table: value selects the figure through a member pointer, baseline selects
// the figure it is divided by, and target marks the lines judged at TargetSize.
struct Row
{
    const char *name;
    double CompareBench::Figures::*value;
    double CompareBench::Figures::*baseline; // nullptr for a baseline
    bool target;
};

// The order here is the order of the printed table; the combined preview-plus-OK line is printed
// after the "paste: OK" line.
const Row Rows[] = {
    {"baseline: read + split both folders", &CompareBench::Figures::readBoth, nullptr, false},
    {"compare: every vehicle, model only", &CompareBench::Figures::compareRows,
     &CompareBench::Figures::readBoth, false},
    {"compare: open the window", &CompareBench::Figures::open, &CompareBench::Figures::readBoth,
     true},
    {"compare: take everything", &CompareBench::Figures::takeAll, &CompareBench::Figures::readBoth,
     true},
    {"compare: undo that", &CompareBench::Figures::undoTake, &CompareBench::Figures::readBoth,
     true},
    {"baseline: read + split pasted + files", &CompareBench::Figures::readPasted, nullptr, false},
    {"paste: preview", &CompareBench::Figures::preview, &CompareBench::Figures::readPasted, false},
    {"paste: OK", &CompareBench::Figures::apply, &CompareBench::Figures::readPasted, false},
};

// Fixed-point text with the given number of decimals, such as fixed(2.345, 2) giving "2.35" or
// "2.34" depending on the double's binary value.
QString fixed(double value, int places)
{
    return QString::number(value, 'f', places);
}

// At or under the limit counts as met: 18.4 against 20 is met, and 25 is MISSED.
QString verdict(double ratio, double limit)
{
    return ratio <= limit ? QStringLiteral("met") : QStringLiteral("MISSED");
}

} // namespace

namespace {

using Runs = QList<QPair<int, CompareBench::Figures>>;

// The first run with exactly that vehicle count, or null if none was measured.
const CompareBench::Figures *figuresAt(const Runs &runs, int size)
{
    for (const auto &run : runs) {
        if (run.first == size)
            return &run.second;
    }
    return nullptr;
}

void printTable(QTextStream &out, const Runs &runs)
{
    // Without a run at TargetSize, every growth column prints "-".
    const CompareBench::Figures *target = figuresAt(runs, TargetSize);
    const auto line = [&out](const QString &name, int size, double ms, const QString &base,
                             const QString &grown) {
        // Times under 10 ms get three decimals and others one, so 4.5678 prints "4.568" and 123.46
        // prints "123.5".
        out << qSetFieldWidth(40) << Qt::left << name << qSetFieldWidth(10) << Qt::right << size
            << qSetFieldWidth(11) << fixed(ms, ms < 10 ? 3 : 1) << qSetFieldWidth(9) << base
            << qSetFieldWidth(9) << grown << qSetFieldWidth(0) << '\n';
    };
    // Growth is shown only for sizes above TargetSize: 50 ms at 100,000 vehicles against 5 ms at
    // 10,000 prints "10.00".
    const auto grownFrom = [target](int size, double ms, double atTarget) {
        return size > TargetSize && target ? fixed(ms / atTarget, 2) : QStringLiteral("-");
    };
    for (const Row &row : Rows) {
        for (const auto &[size, figures] : runs) {
            // Baseline rows have no baseline member and print "-"; other rows print their figure
            // divided by the baseline of the same size.
            const double ms = figures.*row.value;
            const QString base =
                row.baseline ? fixed(ms / (figures.*row.baseline), 2) : QStringLiteral("-");
            line(QLatin1String(row.name), size, ms, base,
                 grownFrom(size, ms, target ? (*target).*row.value : 0));
        }
        // Only the OK row is followed by the combined line.
        if (row.value != &CompareBench::Figures::apply)
            continue;
        // The paste's target is on the preview and its OK together.
        for (const auto &[size, figures] : runs) {
            // The combined line divides preview plus OK by the paste baseline of the same size.
            const double ms = figures.preview + figures.apply;
            line(QStringLiteral("paste: preview + OK"), size, ms, fixed(ms / figures.readPasted, 2),
                 grownFrom(size, ms, target ? target->preview + target->apply : 0));
        }
    }
    // One note per size records how many vehicles differ and how many values the paste changes,
    // which the ratios alone do not show.
    for (const auto &[size, figures] : runs) {
        out << "note: " << size << " vehicles: " << figures.differing << " differ in the copy; "
            << figures.pastedLines << " pasted lines change " << figures.pastedValues
            << " values\n";
    }
}

void printTargets(QTextStream &out, const Runs &runs)
{
    const CompareBench::Figures *target = figuresAt(runs, TargetSize);
    if (!target) {
        out << "No targets: they are set at " << TargetSize << " vehicles.\n";
        return;
    }
    out << "\nTargets at " << TargetSize << " vehicles\n";
    for (const Row &row : Rows) {
        if (!row.target)
            continue;
        // Each target ratio is taken at TargetSize: 150 ms opening against a 10 ms baseline gives
        // 15.00x, which is met under 20x.
        const double ratio = (*target).*row.value / ((*target).*row.baseline);
        out << "  " << verdict(ratio, BaselineLimit) << ": " << row.name << ": " << fixed(ratio, 2)
            << "x its baseline (limit " << BaselineLimit << "x)\n";
    }
    // The paste target is judged on preview plus OK together, not on either alone.
    const double paste = (target->preview + target->apply) / target->readPasted;
    out << "  " << verdict(paste, BaselineLimit) << ": paste: preview + OK: " << fixed(paste, 2)
        << "x its baseline (limit " << BaselineLimit << "x)\n";
    // Sizes at or below TargetSize have no growth section.
    for (const auto &[size, figures] : runs) {
        if (size <= TargetSize)
            continue;
        out << "\nGrowth from " << TargetSize << " to " << size << " vehicles\n";
        for (const Row &row : Rows) {
            // Baseline rows are skipped; every other row, targeted or not, is held to GrowthLimit
            // against its own figure at TargetSize.
            if (!row.baseline)
                continue;
            const double grown = figures.*row.value / ((*target).*row.value);
            out << "  " << verdict(grown, GrowthLimit) << ": " << row.name << ": "
                << fixed(grown, 2) << "x (limit " << GrowthLimit << "x)\n";
        }
    }
}

} // namespace

// The header line explains the columns; the table and the verdicts follow in that order.
void CompareBench::Print(QTextStream &out, const QList<QPair<int, Figures>> &runs)
{
    out << "\nTaking values from elsewhere: median ms; x base = ratio to the baseline above it, "
           "x 10000 = ratio to the same figure at 10000 vehicles\n\n";
    printTable(out, runs);
    printTargets(out, runs);
}
