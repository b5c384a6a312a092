// Collects the benchmark's figures and prints them: one row per figure and
// size with its ratio to its baseline, to the same figure at the smallest
// size and to the same at 10,000 vehicles, the peak memory per byte of data,
// and whether each target is met: at 10,000 vehicles, whole-folder work
// within 20x reading and splitting the files, one vehicle's work within 1.5x
// its figure at 1,000, saving within 1.5x a copy through QSaveFile and the
// peak memory at most 4 bytes per data byte; at any larger size, every
// figure within 12x its figure at 10,000.
#pragma once

#include <QList>
#include <QString>
#include <QTextStream>

#include <optional>

class BenchReport
{
public:
    enum class Figure {
        ReadAndSplit, // baseline of start-up
        Copy,         // baseline of saving
        SafeCopy,     // for reference: a copy that is flushed to disk and renamed into place
        StartUp,
        ChooseFirst,
        ChooseMiddle,
        ChooseLast,
        ValueKeystroke,
        WheelKeystroke,
        FlagsOk,
        Save,
        ModelLoad,
        ModelShowFirst,
        ModelShowMiddle,
        ModelShowLast,
        ModelValueEdit,
        ModelWheelEdit,
        ModelSetData,
        HistoryKeystroke,
        HistoryUndo,
        HistoryRedo,
        RevertAll,
        TableReadAndSplit, // baseline of the table's figures, measured beside them
        TableOpen,
        TableSort,
        TableFilter,
        TableScale,
        TableUndoScale,
        ChartReadAndSplit, // baseline of the chart's figures, measured beside them
        ChartOpen,
        ChartSwitch,
        ChartTwoValues,
        ChartScale,
        ChartScaleAlone, // the same scale with no chart window, for the chart's share
        ChartEdit,
        ChartSeriesBars, // for reference: the charts module's own series
        ChartSeriesPoints,
        ModelSave,
    };

    void AddTime(Figure figure, int vehicles, double ms);
    void AddMemory(int vehicles, qint64 dataBytes, qint64 peakBytes, qint64 emptyPeakBytes);
    void AddNote(const QString &note);

    void Print(QTextStream &out) const;

private:
    struct Time
    {
        Figure figure;
        int vehicles;
        double ms;
    };
    struct Memory
    {
        int vehicles;
        qint64 dataBytes;
        qint64 peakBytes;
        qint64 emptyPeakBytes;
        double perDataByte() const;
    };

    static QString name(Figure figure);
    static std::optional<Figure> baselineOf(Figure figure);
    // Whether the figure is a baseline: what the least work costs.
    static bool isBaseline(Figure figure);
    std::optional<double> ms(Figure figure, int vehicles) const;
    QList<int> sizes() const;
    void printTimes(QTextStream &out) const;
    void printMemory(QTextStream &out) const;
    void printTargets(QTextStream &out) const;

    QList<Time> times;
    QList<Memory> memory;
    QStringList notes;
};
