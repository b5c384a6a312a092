// Any mix of picks and changes, made through the calls the windows make, keeps
// the editor's three rules:
// - the order of the picks in a run of them changes no byte of the lines
//   to be saved, as long as the last stays last (it chooses the vehicle the
//   next typing goes to);
// - undoing every step, one at a time, gives back the exact lines as they
//   stood before each, and redoing them gives back the lines after each;
// - every cell whose text a step changes lies in a range the model announced.
//
// The input builds a small game folder from lines of a few shapes (tabs, runs
// of blanks, a blank at the end, short lines, definition lines naming two
// vehicles, identifiers in two spellings), then the steps.

#include "EditHistory.h"
#include "GameData.h"
#include "ModelChanges.h"
#include "Require.h"
#include "TextFile.h"
#include "VehicleColumns.h"
#include "VehicleTableModel.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

constexpr int MaxSteps = 40;

QGuiApplication &application()
{
    static int argc = 1;
    static char name[] = "fuzz_edit_rules";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

const QByteArrayList Names{"CAR", "car", "VAN", "BUS", "TAB", "Z"};
const QByteArrayList Values{"1", "2.5", "-0.1", "F", "1e3", "0200002", "x"};
const QByteArrayList Gaps{" ", "  ", "\t", " \t "};

QByteArray handlingLine(FuzzedDataProvider &input)
{
    QByteArray line = Names.at(input.ConsumeIntegralInRange<int>(0, int(Names.size()) - 1));
    const int values = input.ConsumeBool() ? 32 : input.ConsumeIntegralInRange<int>(0, 33);
    for (int k = 0; k < values; ++k) {
        line += Gaps.at(input.ConsumeIntegralInRange<int>(0, int(Gaps.size()) - 1));
        line += Values.at(input.ConsumeIntegralInRange<int>(0, int(Values.size()) - 1));
    }
    if (input.ConsumeIntegralInRange<int>(0, 3) == 0)
        line += ' ';
    return line;
}

QByteArray definitionLine(FuzzedDataProvider &input)
{
    QByteArray line = QByteArray::number(input.ConsumeIntegralInRange<int>(1, 99));
    const int names = input.ConsumeIntegralInRange<int>(0, 2);
    for (int k = 0; k < names; ++k) {
        line += ',' + Gaps.at(input.ConsumeIntegralInRange<int>(0, int(Gaps.size()) - 1));
        line += Names.at(input.ConsumeIntegralInRange<int>(0, int(Names.size()) - 1));
    }
    if (input.ConsumeBool())
        line += ",  250,\t0.7";
    if (input.ConsumeIntegralInRange<int>(0, 3) == 0)
        line += ' ';
    return line;
}

struct Lines2
{
    Lines handling;
    Lines ide;
    bool operator==(const Lines2 &other) const
    {
        return handling == other.handling && ide == other.ide;
    }
    bool operator!=(const Lines2 &other) const { return !(*this == other); }
    QByteArray joined() const { return JoinLines(handling) + "\n---\n" + JoinLines(ide); }
};

// The editor as the windows drive it, on one game folder.
struct Editor
{
    explicit Editor(const QString &dir)
    {
        model.load(dir);
        // The editor window brings the vehicle of an undo or redo on show,
        // which changes no line.
        QObject::connect(&history, &EditHistory::aboutToChange, &model,
                         [this](const QList<int> &rows) { shown = rows.front(); });
    }
    Lines2 lines() const { return {data.HandlingLines(), data.IDELines()}; }

    GameData data;
    VehicleTableModel model{data};
    EditHistory history{model};
    // The vehicle on show in the editor window, -1 before the first pick.
    int shown = -1;
};

struct Step
{
    int kind = 0;
    int row = 0;
    int column = 0;
    QString text;
    int other = 0;
};

const QStringList Texts{QStringLiteral("7"), QStringLiteral("0.5"), QString(),
                        QStringLiteral("R"), QStringLiteral("1e3"), QStringLiteral("x y")};

// Makes one step; a pick is kind 0.
void make(Editor &editor, const Step &step)
{
    const int rows = editor.model.rowCount();
    const int row = step.row % rows;
    const int other = step.other % rows;
    switch (step.kind) {
    case 0:
        editor.data.ShowVehicle(row);
        editor.shown = row;
        break;
    case 1: // typing into a field of the vehicle on show
        if (editor.shown >= 0)
            editor.history.setValue(editor.shown, step.column, step.text, true);
        break;
    case 2: // a choice list, the flags editor, a wheel field
        if (editor.shown >= 0)
            editor.history.setValue(editor.shown, step.column, step.text);
        break;
    case 3: // a batch of two vehicles
        editor.history.setValues(QList<EditHistory::Cell>{{row, step.column, step.text},
                                                          {other, step.column, step.text}},
                                 QStringLiteral("Paste"));
        break;
    case 4:
        editor.history.revertValue(row, step.column);
        break;
    case 5:
        editor.history.revertAllVehicles(QStringLiteral("Revert"));
        break;
    case 6:
        editor.history.stack()->undo();
        break;
    default:
        editor.history.stack()->redo();
        break;
    }
}

struct Done
{
    Lines2 before;
    Lines2 after;
};

// Every line the step changed holds its bytes from before the step (undone)
// or after it (done).
void requireTouched(const Done &step, const Lines2 &now, bool undone)
{
    const auto check = [undone](const Lines &before, const Lines &after, const Lines &lines) {
        require(lines.size() == before.size(), "the number of lines changed");
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (before.at(i) != after.at(i))
                require(lines.at(i) == (undone ? before : after).at(i),
                        undone ? "undo gave other bytes" : "redo gave other bytes");
        }
    };
    check(step.before.handling, step.after.handling, now.handling);
    check(step.before.ide, step.after.ide, now.ide);
}

// Typing merged into the step before: the lines it changed now end as they
// are.
void mergeInto(Done &step, const Lines2 &before, const Lines2 &now)
{
    for (qsizetype i = 0; i < now.handling.size(); ++i) {
        if (before.handling.at(i) != now.handling.at(i))
            step.after.handling[i] = now.handling.at(i);
    }
    for (qsizetype i = 0; i < now.ide.size(); ++i) {
        if (before.ide.at(i) != now.ide.at(i))
            step.after.ide[i] = now.ide.at(i);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    application();
    FuzzedDataProvider input(bytes, size);
    Lines handling;
    Lines ide;
    for (int n = input.ConsumeIntegralInRange<int>(1, 6); n > 0; --n)
        handling.append(handlingLine(input));
    for (int n = input.ConsumeIntegralInRange<int>(0, 5); n > 0; --n)
        ide.append(definitionLine(input));
    const QString dir = workDir().filePath(QStringLiteral("game"));
    require(QDir(dir).mkpath(QStringLiteral("data")), "no data folder");
    require(WriteTextFile(dir + QStringLiteral("/data/handling.cfg"), JoinLines(handling)).ok &&
                WriteTextFile(dir + QStringLiteral("/data/default.ide"), JoinLines(ide)).ok,
            "writing the game files failed");

    QList<Step> steps;
    while (steps.size() < MaxSteps && input.remaining_bytes() > 0) {
        Step step;
        // Picks come often, so that runs of them are common.
        step.kind = std::max(0, input.ConsumeIntegralInRange<int>(-3, 7));
        step.row = input.ConsumeIntegralInRange<int>(0, 7);
        step.other = input.ConsumeIntegralInRange<int>(0, 7);
        step.column = input.ConsumeIntegralInRange<int>(0, VehicleColumn::Count - 1);
        step.text = Texts.at(input.ConsumeIntegralInRange<int>(0, int(Texts.size()) - 1));
        steps.append(step);
    }

    Editor editor(dir);
    if (editor.model.rowCount() == 0)
        return 0;
    // Each step the history holds: the lines before and after it.
    QList<Done> done;
    QUndoStack *stack = editor.history.stack();
    for (const Step &step : std::as_const(steps)) {
        QSignalSpy spy(&editor.model, &VehicleTableModel::dataChanged);
        const QList<QStringList> before = cellTexts(editor.model);
        const Lines2 linesBefore = editor.lines();
        const int depth = stack->index();
        make(editor, step);
        const QList<QStringList> after = cellTexts(editor.model);
        for (int row = 0; row < after.size(); ++row) {
            for (int column = 0; column < after[row].size(); ++column) {
                if (after[row][column] != before[row][column])
                    require(isAnnounced(spy, row, column), "a changed cell was not announced");
            }
        }
        const int now = stack->index();
        if (step.kind == 6) {
            if (now < depth)
                requireTouched(done.at(now), editor.lines(), true);
        } else if (step.kind == 7) {
            if (now > depth)
                requireTouched(done.at(depth), editor.lines(), false);
        } else if (now == depth + 1) {
            done = done.mid(0, depth) << Done{linesBefore, editor.lines()};
        } else {
            // A step pushed and merged into the one before, or dropped as
            // changing nothing, still cuts off what could be redone.
            done = done.mid(0, stack->count());
            if (step.kind == 1 && now == depth && depth > 0)
                mergeInto(done[depth - 1], linesBefore, editor.lines());
        }
    }
    require(done.size() == stack->count(), "steps lost count");

    // Back to the start one step at a time, and forward again. (A pick made
    // after a step does not survive undoing and redoing the step, which
    // puts back the bytes the step wrote.)
    const int end = stack->index();
    const Lines2 atEnd = editor.lines();
    while (stack->canUndo()) {
        stack->undo();
        requireTouched(done.at(stack->index()), editor.lines(), true);
    }
    while (stack->index() < end) {
        stack->redo();
        requireTouched(done.at(stack->index() - 1), editor.lines(), false);
    }

    // The same steps with each run of picks in another order, its last pick
    // kept last, give the same bytes.
    QList<Step> reordered;
    for (qsizetype k = 0; k < steps.size();) {
        qsizetype end = k;
        while (end < steps.size() && steps.at(end).kind == 0)
            ++end;
        if (end - k > 1) {
            for (qsizetype pick = end - 2; pick >= k; --pick)
                reordered.append(steps.at(pick));
            reordered.append(steps.at(end - 1));
            k = end;
        } else {
            reordered.append(steps.at(k++));
        }
    }
    Editor again(dir);
    for (const Step &step : std::as_const(reordered))
        make(again, step);
    requireEqual(again.lines().joined(), atEnd.joined(), "picks in another order gave other bytes");
    return 0;
}
