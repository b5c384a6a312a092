/*
 * Measures the undo history on a full frmTarvik window: keystrokes in the first value field,
 * Ctrl+Z and Ctrl+Shift+Z there, the revert-all action, and the heap that a long history takes.
 * The window gets the game folder through FakePlatform's stored directory, and its start-up is
 * awaited by processing events until the vehicle list fills or two minutes pass. For revert-all
 * and the memory figure, steps are made directly through EditHistory rather than through the
 * widgets. A check after each measurement turns an action that silently did nothing into an error
 * instead of a figure.
 */
#include "UndoBench.h"

#include "EditHistory.h"
#include "FakePlatform.h"
#include "Stopwatch.h"
#include "VehicleTableModel.h"
#include "frmTarvik.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>

#include <malloc.h>

namespace {

constexpr qint64 StartUpTimeoutMs = 120000;

qint64 heapInUse()
{
#if defined(__GLIBC__)
    // uordblks is the number of bytes glibc counts as allocated; other C libraries give -1, which
    // leaves historyBytes at its default.
    return qint64(mallinfo2().uordblks);
#else
    return -1;
#endif
}

bool startWindow(frmTarvik &window, QComboBox *list)
{
    window.show();
    window.activateWindow();
    QElapsedTimer waited;
    waited.start();
    // A filled list is the sign of a finished start-up, and two minutes without it counts as
    // failure.
    while (list->count() == 0 && waited.elapsed() < StartUpTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return list->count() > 0;
}

} // namespace

UndoBench::Figures UndoBench::Run(const QString &gameDir, int repetitions)
{
    Figures figures;
    FakePlatform platform;
    platform.stored = gameDir;
    Session session;
    frmTarvik window(session, platform);
    auto *list = window.findChild<QComboBox *>(QStringLiteral("cmbVehicles"));
    auto *mass = window.findChild<QLineEdit *>(QStringLiteral("txtValue_0"));
    auto *revertAll = window.findChild<QAction *>(QStringLiteral("actRevertAllVehicles"));
    // Every control is found by its object name, and a missing one ends the run before anything is
    // timed.
    if (!list || !mass || !revertAll) {
        figures.error = QStringLiteral("a control was not found by its name");
        return figures;
    }
    if (!startWindow(window, list)) {
        figures.error = QStringLiteral("the window did not start up");
        return figures;
    }
    QUndoStack *stack = window.History().stack();
    const int quick = repetitions * 3 + 1;
    mass->setFocus();
    // The cursor moves to the end without selecting, so the first digit is appended and Backspace
    // removes just that digit.
    mass->end(false);

    // Alternately a digit and Backspace: each keystroke merges into the step
    // before it, or ends it where it began.
    int run = 0;
    figures.keystroke = Stopwatch::MedianMs(
        quick, [&] { QTest::keyClick(mass, run++ % 2 == 0 ? Qt::Key_5 : Qt::Key_Backspace); });

    // Each undo takes back a step typed before it (untimed), and each redo
    // makes again a step undone before it.
    const QString before = mass->text();
    bool followed = true;
    figures.undo = Stopwatch::MedianMs(
        quick, [&] { QTest::keyClick(mass, Qt::Key_Z, Qt::ControlModifier); },
        [&] {
            // Each prepare first checks that the previous undo restored the text, outside the
            // timing, and then types a 7 for the timed Ctrl+Z to take back.
            followed = followed && mass->text() == before;
            QTest::keyClick(mass, Qt::Key_7);
        });
    figures.redo = Stopwatch::MedianMs(
        quick, [&] { QTest::keyClick(mass, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
        [&] { QTest::keyClick(mass, Qt::Key_Z, Qt::ControlModifier); });
    // After the last redo the field must hold the starting text with the typed 7 back on it.
    if (!followed || mass->text() != before + QLatin1Char('7')) {
        figures.error = QStringLiteral("Ctrl+Z or Ctrl+Shift+Z did not change the field");
        return figures;
    }

    // A few vehicles spread over the list changed, then all reverted.
    const int count = list->count();
    EditHistory &history = window.History();
    VehicleTableModel &vehicles = window.Vehicles();
    bool reverted = true;
    figures.revertAll = Stopwatch::MedianMs(
        repetitions, [&] { revertAll->trigger(); },
        [&] {
            reverted = reverted && stack->count() > 0;
            // The changed rows are spread from first to last: with 91 vehicles, i * 90 / 9 gives
            // rows 0, 10, 20 up to 90.
            for (int i = 0; i < RevertedVehicles; ++i)
                history.setValue(i * (count - 1) / (RevertedVehicles - 1), 0,
                                 QStringLiteral("123%1").arg(i));
        });
    // Afterwards each of those rows must no longer report ChangedRole.
    for (int i = 0; i < RevertedVehicles; ++i) {
        const int row = i * (count - 1) / (RevertedVehicles - 1);
        reverted =
            reverted && !vehicles.index(row, 0).data(VehicleTableModel::ChangedRole).toBool();
    }
    if (!reverted) {
        figures.error = QStringLiteral("Revert all vehicles left a vehicle changed");
        return figures;
    }

    // Steps as a user makes them over a long session: a value of one vehicle
    // after another, each a step of its own.
    stack->clear();
    // The stack was cleared just before, so the heap difference and the step count cover only the
    // steps made below.
    const qint64 heapBefore = heapInUse();
    for (int step = 0; step < HistorySteps; ++step)
        history.setValue(step % count, step % 2 == 0 ? 0 : 12, QString::number(1000 + step));
    const qint64 heapAfter = heapInUse();
    if (stack->count() != HistorySteps) {
        figures.error = QStringLiteral("the history holds %1 steps, not %2")
                            .arg(stack->count())
                            .arg(HistorySteps);
        return figures;
    }
    // If either reading is -1, historyBytes stays at -1.
    if (heapBefore >= 0 && heapAfter >= 0)
        figures.historyBytes = heapAfter - heapBefore;
    figures.ok = true;
    return figures;
}
