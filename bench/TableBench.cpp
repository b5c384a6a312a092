/*
 * Drives the real VehicleTableWindow with simulated mouse and key input through QTest, timing each
 * action with Stopwatch and settling the window after it so that layout and painting fall inside
 * the timing. A Session loads the folder once, the window is built fresh for each opening run, and
 * the last one built stays for the sort, filter and scale measurements that follow. Before each
 * figure's runs the read-and-split baseline is timed again, and readAndSplit is the median of
 * those baselines. FakePlatform answers the scale factor question and collects messages; any
 * message left at the end fails the run.
 */
#include "TableBench.h"

#include "Baselines.h"
#include "EditHistory.h"
#include "FakePlatform.h"
#include "GameData.h"
#include "Session.h"
#include "Stopwatch.h"
#include "VehicleTableModel.h"
#include "VehicleTableWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

// The first value of a handling line.
constexpr int MassColumn = 0;

// Lets the window lay itself out and paints it, as its first showing does.
void settle(QWidget &window)
{
    // Posted events such as deferred layout requests are delivered first, then pending events are
    // processed, and repaint paints at once instead of scheduling a later paint, so the painting
    // is counted.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window.repaint();
}

} // namespace

TableBench::Figures TableBench::Run(const QString &gameDir, int repetitions)
{
    Figures figures;
    Session session;
    VehicleTableModel &vehicles = session.vehicles();
    EditHistory &history = session.history();
    session.load(gameDir);
    const int rows = vehicles.rowCount();
    if (rows == 0) {
        figures.error = QStringLiteral("no vehicles in %1").arg(gameDir);
        return figures;
    }
    const Baselines baselines(gameDir);
    const auto baseline = [&] {
        Baselines::Split split;
        return Stopwatch::MedianMs(repetitions, [&] { split = baselines.ReadAndSplit(); });
    };
    QList<double> splitTimes;
    // Every question for a text (the scale factor) is answered at once.
    FakePlatform platform;

    splitTimes << baseline();
    std::unique_ptr<VehicleTableWindow> window;
    figures.open = Stopwatch::MedianMs(
        repetitions,
        [&] {
            window = std::make_unique<VehicleTableWindow>(session, platform);
            window->show();
            settle(*window);
        },
        [&] { window.reset(); });
    // Needs repetitions of at least one, so that the last opening run has left a window here.
    QTableView *table = window->table();
    window->activateWindow();

    // A click on the column's header, as a user sorts: QTableView's
    // sortByColumn() sorts twice when the sort indicator moves (once for
    // the indicator's signal, once itself).
    QHeaderView *header = table->horizontalHeader();
    // The click point is the middle of the Mass header section in viewport coordinates, which is
    // what a click on header->viewport() takes.
    const QPoint massHeader(header->sectionViewportPosition(MassColumn) +
                                header->sectionSize(MassColumn) / 2,
                            header->height() / 2);
    splitTimes << baseline();
    // Each untimed prepare asks for sort column -1, the unsorted order, so every timed click sorts
    // afresh from list order.
    figures.sortNumeric = Stopwatch::MedianMs(
        repetitions,
        [&] {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, massHeader);
            settle(*window);
        },
        [&] {
            // Back to list order.
            table->sortByColumn(-1, Qt::AscendingOrder);
            settle(*window);
        });
    // Checked after the runs, because a click that missed the header would otherwise yield a
    // figure for a sort that never happened.
    if (header->sortIndicatorSection() != MassColumn) {
        figures.error = QStringLiteral("a click on the mass header did not sort by it");
        return figures;
    }
    // Leaves the table sorted ascending by Mass, so the keystrokes below filter a sorted table.
    table->sortByColumn(MassColumn, Qt::AscendingOrder);

    // The filter box is found by its object name, so renaming it in the window breaks this lookup.
    auto *filter = window->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    filter->setFocus();
    splitTimes << baseline();
    figures.filterKeystroke = Stopwatch::MedianMs(
        repetitions,
        [&] {
            QTest::keyClick(filter, Qt::Key_A);
            settle(*window);
        },
        [&] {
            // Clearing between runs makes each timed key take the box from empty to one character.
            filter->clear();
            settle(*window);
        });
    filter->clear();
    settle(*window);

    // firstMass is read from the model's row 0, not the view's, so the sorting does not change
    // which vehicle it names.
    const QString firstMass = vehicles.index(0, MassColumn).data().toString();
    splitTimes << baseline();
    QList<double> scaleTimes;
    QList<double> undoTimes;
    // Scale and undo are each timed once per iteration and their medians taken afterwards, because
    // each run needs a fresh selection, a fresh text answer and an emptied history, none of which
    // may be timed.
    for (int run = 0; run < repetitions; ++run) {
        platform.textAnswers = QStringList{QStringLiteral("1.1")};
        table->clearSelection();
        table->selectColumn(MassColumn);
        settle(*window);
        scaleTimes << Stopwatch::MedianMs(1, [&] {
            window->scaleSelected();
            settle(*window);
        });
        // One scale must change row 0's mass and leave exactly one step on the stack, otherwise
        // the answer or the column selection did not take.
        if (vehicles.index(0, MassColumn).data().toString() == firstMass ||
            history.stack()->count() != 1) {
            figures.error = QStringLiteral("scaling changed nothing: %1")
                                .arg(platform.messageTexts().join(u' '));
            return figures;
        }
        undoTimes << Stopwatch::MedianMs(1, [&] {
            history.stack()->undo();
            settle(*window);
        });
        if (vehicles.index(0, MassColumn).data().toString() != firstMass) {
            figures.error = QStringLiteral("undoing the scale left another mass");
            return figures;
        }
        // Emptying the history keeps the count at one for the next iteration's check.
        history.clear();
    }
    figures.scaleColumn = Stopwatch::Median(scaleTimes);
    figures.undoScale = Stopwatch::Median(undoTimes);
    figures.readAndSplit = Stopwatch::Median(splitTimes);
    // Any message the platform collected, such as an error box, turns the whole result into a
    // failure that carries those texts.
    figures.ok = platform.messages.isEmpty();
    if (!figures.ok)
        figures.error = platform.messageTexts().join(u' ');
    return figures;
}
