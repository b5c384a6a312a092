// What a step did to a model's cells and what the model said of it, for the
// tests and fuzz targets that check every change reaches every view.
#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QSignalSpy>
#include <QStringList>

// Every cell's text, row by row, to tell which ones a step changed.
inline QList<QStringList> cellTexts(const QAbstractItemModel &model)
{
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < model.columnCount(); ++column)
            texts << model.index(row, column).data().toString();
        rows << texts;
    }
    return rows;
}

// Whether a dataChanged signal the spy caught covers the cell.
inline bool isAnnounced(const QSignalSpy &dataChanged, int row, int column)
{
    for (const QList<QVariant> &signal : dataChanged) {
        const QModelIndex from = signal.at(0).toModelIndex();
        const QModelIndex to = signal.at(1).toModelIndex();
        if (from.row() <= row && row <= to.row() && from.column() <= column &&
            column <= to.column())
            return true;
    }
    return false;
}
