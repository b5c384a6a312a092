#include "ChartBench.h"

#include "Baselines.h"
#include "ChartPlot.h"
#include "ChartWindow.h"
#include "EditHistory.h"
#include "FakePlatform.h"
#include "GameData.h"
#include "Session.h"
#include "Stopwatch.h"
#include "TableText.h"
#include "VehicleTableModel.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QUndoStack>

#include <memory>

namespace {

constexpr int Mass = 0;
constexpr int MaxVelocity = 12;

// Lets the window lay itself out and paints it, as its first showing does.
void settle(QWidget &window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window.repaint();
}

// Every mass times 1.1 as one step, as the table's Scale by... writes it:
// read from the bytes, written back in the shape each had.
void scaleMasses(EditHistory &history)
{
    const GameData &data = history.model().gameData();
    QList<EditHistory::Value> values;
    for (int row = 0; row < data.VehicleCount(); ++row) {
        const QByteArray bytes = data.Value(row, Mass);
        if (const std::optional<double> number = TableText::number(bytes))
            values.append(
                {row, Mass, TableText::written(*number * 1.1, TableText::shapeOf(bytes))});
    }
    history.setValues(values, QStringLiteral("Scale"));
}

} // namespace

ChartBench::Figures ChartBench::Run(const QString &gameDir, int repetitions)
{
    Figures figures;
    Session session;
    session.load(gameDir);
    VehicleTableModel &vehicles = session.vehicles();
    EditHistory &history = session.history();
    if (vehicles.rowCount() == 0) {
        figures.error = QStringLiteral("no vehicles in %1").arg(gameDir);
        return figures;
    }
    const Baselines baselines(gameDir);
    QList<double> splitTimes;
    const auto baseline = [&] {
        Baselines::Split split;
        splitTimes << Stopwatch::MedianMs(repetitions, [&] { split = baselines.ReadAndSplit(); });
    };
    FakePlatform platform;

    // For the chart's share of a scale: the same step with no window.
    figures.scaleAlone = Stopwatch::MedianMs(
        repetitions, [&] { scaleMasses(history); },
        [&] {
            history.stack()->undo();
            history.clear();
        });
    history.stack()->undo();
    history.clear();

    baseline();
    std::unique_ptr<ChartWindow> window;
    figures.open = Stopwatch::MedianMs(
        repetitions,
        [&] {
            window = std::make_unique<ChartWindow>(session, platform);
            window->show();
            settle(*window);
        },
        [&] { window.reset(); });
    const size_t bars = window->plot()->marks().size();
    if (bars == 0) {
        figures.error = QStringLiteral("the chart drew no bar");
        return figures;
    }

    auto *column = window->findChild<QComboBox *>(QStringLiteral("cmbValue"));
    baseline();
    figures.switchColumn = Stopwatch::MedianMs(
        repetitions,
        [&] {
            column->setCurrentIndex(column->findData(MaxVelocity));
            settle(*window);
        },
        [&] {
            column->setCurrentIndex(column->findData(Mass));
            settle(*window);
        });
    column->setCurrentIndex(column->findData(Mass));

    auto *oneValue = window->findChild<QRadioButton *>(QStringLiteral("optOneValue"));
    auto *twoValues = window->findChild<QRadioButton *>(QStringLiteral("optTwoValues"));
    baseline();
    figures.twoValues = Stopwatch::MedianMs(
        repetitions,
        [&] {
            twoValues->setChecked(true);
            settle(*window);
        },
        [&] {
            oneValue->setChecked(true);
            settle(*window);
        });
    oneValue->setChecked(true);
    settle(*window);

    const double firstBar = window->plot()->marks().front().up;
    baseline();
    QList<double> scaleTimes;
    for (int run = 0; run < repetitions; ++run) {
        scaleTimes << Stopwatch::MedianMs(1, [&] {
            scaleMasses(history);
            settle(*window);
        });
        if (window->plot()->marks().front().up == firstBar || history.stack()->count() != 1) {
            figures.error = QStringLiteral("scaling did not reach the chart");
            return figures;
        }
        history.stack()->undo();
        history.clear();
        settle(*window);
    }
    figures.scaleColumn = Stopwatch::Median(scaleTimes);

    // A different value each time, so that no edit merges with another.
    const int middle = vehicles.rowCount() / 2;
    int edit = 0;
    baseline();
    figures.oneEdit = Stopwatch::MedianMs(repetitions, [&] {
        history.setValue(middle, Mass, QString::number(1000 + ++edit));
        settle(*window);
    });
    history.clear();

    figures.readAndSplit = Stopwatch::Median(splitTimes);
    figures.ok = platform.messages.isEmpty();
    if (!figures.ok)
        figures.error = platform.messages.front().text;
    return figures;
}
