// What the tests of taking values from elsewhere share: the entries of the
// vehicle list's context menu, the paste preview and the compare window as a
// user reaches them, and a second game folder that differs from the
// standard one (see WindowKit).
#pragma once

#include "CompareWindow.h"
#include "ComparisonModel.h"
#include "MenuKit.h"
#include "PastePreview.h"
#include "TempGame.h"
#include "WindowKit.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>

namespace CompareKit {

// Model rows of the standard game's list.
enum Row { AbcOne, AbcTwo, Bus, Buster, Sedan };

// Chooses an entry of the vehicle list's context menu.
inline bool chooseListEntry(frmTarvik &window, const char *action)
{
    QMenu *menu = MenuKit::openContextMenu(
        WindowKit::child<QComboBox>(window, QStringLiteral("cmbVehicles")));
    return menu && MenuKit::clickEntry(menu, QLatin1String(action));
}

// The preview on show, if any.
inline PastePreview *preview()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<PastePreview *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

inline QPushButton *previewButton(const PastePreview &dialog,
                                  QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttons"))->button(which);
}

// The rows of a view's model as text, a row each, cells joined by " | ".
inline QStringList rowTexts(const QAbstractItemModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// The compare windows open, newest last.
inline QList<CompareWindow *> compareWindows()
{
    QList<CompareWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<CompareWindow *>(widget); window && window->isVisible())
            windows << window;
    }
    return windows;
}

using Cell = QPair<int, int>; // a row and a column of the vehicle model
using Cells = QList<Cell>;

// The names of the vehicles the compare window shows, top to bottom.
inline QStringList shownNames(const CompareWindow &window)
{
    QStringList names;
    const QAbstractItemModel *model = window.table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->headerData(row, Qt::Vertical).toString();
    return names;
}

// The vehicle model's cells that the compare window marks as differing.
inline Cells markedCells(const CompareWindow &window)
{
    Cells cells;
    const ComparisonModel *model = window.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (index.data(ComparisonModel::DiffersRole).toBool()) {
                const QModelIndex source = model->mapToSource(index);
                cells << Cell{source.row(), source.column()};
            }
        }
    }
    return cells;
}

// Selects the cells in the compare window with Ctrl+clicks, the first a
// plain click.
inline void selectCells(const CompareWindow &window, const Cells &cells)
{
    QTableView *view = window.table();
    const QAbstractItemModel *vehicles = window.model()->sourceModel();
    bool first = true;
    for (const Cell &cell : cells) {
        const QModelIndex index =
            window.model()->mapFromSource(vehicles->index(cell.first, cell.second));
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton,
                          first ? Qt::NoModifier : Qt::ControlModifier,
                          view->visualRect(index).center());
        first = false;
    }
}

// The other folder. Its ABC1 is spelt abc1 and weighs 1150.0; it lacks
// ABC2; its BUS weighs 8100.0 and has engine type P; its BUSTER has the same
// bytes; its SEDAN1 has the same values, spaced with single blanks, and a
// wheel scale of 0.8; and it has a VAN, which the standard game lacks.
inline QList<QByteArray> otherHandling()
{
    using WindowKit::handlingLine;
    QList<QByteArray> sedanValues = WindowKit::defaultValues();
    sedanValues[0] = "1600.0";
    return {
        "; the other copy",
        handlingLine("abc1", {{0, "1150.0"}}),
        handlingLine("BUSTER", {{0, "9000.0"}, {14, "4"}}),
        handlingLine("BUS", {{0, "8100.0"}, {15, "P"}, {25, "-0.1"}}),
        "SEDAN1 " + sedanValues.join(' '),
        handlingLine("VAN", {{0, "2100.0"}}),
        "",
    };
}

inline QList<QByteArray> otherIDE()
{
    return {
        "cars",
        "90, abc1, abc1, car, 250, 0.7",
        "92, BUSTER, buster, car, 239, 0.9",
        "93, BUS, bus, car, 238, 1.0",
        "94, SEDAN1, sedan1, car, 252, 0.8",
        "95, VAN, van, car, 253, 0.9",
        "end",
        "",
    };
}

inline bool writeOther(const TempGame &other)
{
    return other.writeBoth(WindowKit::joinLines(otherHandling()), WindowKit::joinLines(otherIDE()));
}

// Every file below a folder with its bytes and its time of last change, to
// tell that nothing there was written, created or removed.
inline QStringList snapshot(const QString &dir)
{
    QStringList entries;
    QDir folder(dir);
    for (const QFileInfo &info :
         folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (info.isDir()) {
            entries << snapshot(info.filePath());
            continue;
        }
        entries << QStringLiteral("%1 %2 %3")
                       .arg(info.filePath(), info.lastModified().toString(Qt::ISODateWithMs),
                            QString::fromLatin1(TempGame::read(info.filePath()).toHex()));
    }
    return entries;
}

} // namespace CompareKit
