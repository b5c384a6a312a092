// The All Vehicles window's operations on many cells at once: set, scale,
// revert, copy and paste, each one step of the undo history.
#include "VehicleTableWindow.h"

#include "Cp1252.h"
#include "Platform.h"
#include "TableText.h"
#include "VehicleSortProxy.h"
#include "VehicleTableModel.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace {

// "1 cell", "3 cells".
QString counted(qsizetype count, const char *noun)
{
    // The plural is a bare "s", so only nouns that take one fit; zero reads "0 cells".
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(noun),
                                                    count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

// Returns the vehicle model's row and column of each selected cell, once each, in the table's
// shown order (row, then column), with empty text for the caller to fill. Callers rely on one
// vehicle's cells lying next to each other.
QList<EditHistory::Cell> VehicleTableWindow::selectedCells() const
{
    // The selection's ranges are walked rather than its list of indexes,
    // which asks the models for every cell's flags and has to be sorted;
    // a batch may take in every vehicle.
    std::vector<std::pair<int, int>> selected; // (table row, column)
    // A range's top to bottom and left to right are inclusive, in the proxy's shown rows.
    for (const QItemSelectionRange &range : tblVehicles->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            for (int column = range.left(); column <= range.right(); ++column)
                selected.emplace_back(row, column);
        }
    }
    // Ranges may overlap, or come in any order; one range, the common case,
    // comes sorted.
    if (!std::is_sorted(selected.begin(), selected.end()))
        std::sort(selected.begin(), selected.end());
    // Overlapping ranges leave duplicates side by side once sorted, so unique removes every one.
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());

    QList<EditHistory::Cell> cells;
    cells.reserve(qsizetype(selected.size()));
    const GameData &data = m_vehicles.gameData();
    // Each shown row is mapped to its source row only once, since the sorted pairs give a row's
    // columns together; the proxy keeps the columns as they are, so a column needs no mapping.
    int tableRow = -1;
    int row = -1;
    for (const auto &[shownRow, column] : selected) {
        if (shownRow != tableRow) {
            tableRow = shownRow;
            row = m_proxy->mapToSource(m_proxy->index(shownRow, 0)).row();
        }
        // Cells for which the game data's HasColumn is false are left out of every batch.
        if (data.HasColumn(row, column))
            cells.append({row, column, QString()});
    }
    return cells;
}

QString VehicleTableWindow::cellName(int row, int column) const
{
    return QStringLiteral("%1, %2").arg(m_vehicles.headerData(row, Qt::Vertical).toString(),
                                        VehicleColumn::name(column));
}

void VehicleTableWindow::warn(const QString &text)
{
    m_platform.showMessage(this, Platform::MessageIcon::Warning, title(), text);
}

// On refusal the history names the refused cell, which is described to the user; the result tells
// the caller whether the step was taken.
bool VehicleTableWindow::apply(const QList<EditHistory::Cell> &cells, const QString &description)
{
    EditHistory::Cell refused;
    if (m_history.setValues(cells, description, &refused))
        return true;
    warnRefused(refused.row, refused.column, refused.text);
    return false;
}

// The same for values held as the files' bytes, decoded from Cp1252 for the message.
bool VehicleTableWindow::apply(const QList<EditHistory::Value> &values, const QString &description)
{
    EditHistory::Value refused;
    if (m_history.setValues(values, description, &refused))
        return true;
    warnRefused(refused.row, refused.column, Cp1252::decode(refused.bytes));
    return false;
}

// An empty reason from whyRefused means the text itself is acceptable for the column, so for a
// real cell the vehicle lacking a line is the reason given; a cell outside the model gets no
// reason.
void VehicleTableWindow::warnRefused(int row, int column, const QString &text)
{
    const QModelIndex index = m_vehicles.index(row, column);
    QString why = VehicleTableModel::whyRefused(column, text);
    if (why.isEmpty() && index.isValid())
        why = QStringLiteral("The vehicle has no line to hold it.");
    warn(QStringLiteral("Nothing was changed: \"%1\" cannot stand in %2.\n%3")
             .arg(text,
                  index.isValid() ? cellName(row, column)
                                  : QStringLiteral("a cell past the table's end"),
                  why));
}

// The question starts from the current cell's text, which need not be one of the selected cells;
// cancelling changes nothing, while an empty answer is applied.
void VehicleTableWindow::setSelectedTo()
{
    QList<EditHistory::Cell> cells = selectedCells();
    if (cells.isEmpty())
        return;
    const QModelIndex current = tblVehicles->currentIndex();
    const QString start = current.isValid() ? current.data(Qt::EditRole).toString() : QString();
    const std::optional<QString> text = m_platform.askText(
        this, title(), QStringLiteral("Set %1 to:").arg(counted(cells.size(), "cell")), start);
    if (!text)
        return;
    for (EditHistory::Cell &cell : cells)
        cell.text = *text;
    apply(cells, QStringLiteral("Set %1 to %2").arg(counted(cells.size(), "cell"), *text));
}

// Values are scaled from their bytes and written back in their own shape, so "2.50" times 2
// becomes "5.00" and "5." times 2 becomes "10.".
void VehicleTableWindow::scaleSelected()
{
    // The numbers are picked out before asking, so that the question can say
    // how many there are: read once each, from the vehicles' bytes directly
    // (asking the item model cell by cell costs more than the change
    // itself).
    struct Number
    {
        int row;
        int column;
        double value;
        TableText::Shape shape;
    };
    std::vector<Number> numbers;
    {
        const GameData &data = m_vehicles.gameData();
        for (const EditHistory::Cell &cell : selectedCells()) {
            // Only quantity columns are scaled; other selected cells are skipped without a word.
            if (!VehicleColumn::isQuantity(cell.column))
                continue;
            const QByteArray bytes = data.Value(cell.row, cell.column);
            // Quantity cells whose bytes read as no number are skipped too.
            if (const std::optional<double> number = TableText::number(bytes))
                numbers.push_back({cell.row, cell.column, *number, TableText::shapeOf(bytes)});
        }
    }
    // The warning comes before any question, so the user is never asked for a factor with nothing
    // to scale.
    if (numbers.empty()) {
        warn(QStringLiteral("None of the selected cells holds a number to scale."));
        return;
    }
    const std::optional<QString> answer = m_platform.askText(
        this, title(),
        QStringLiteral("Multiply %1 by (1.1 is 10% more):").arg(counted(numbers.size(), "number")),
        QStringLiteral("1.1"));
    if (!answer)
        return;
    // A comma counts as a full stop, so "1,1" gives 1.1; surrounding spaces are dropped.
    const std::optional<double> factor = TableText::factor(*answer);
    if (!factor) {
        warn(QStringLiteral("\"%1\" is not a number.").arg(*answer));
        return;
    }
    QList<EditHistory::Value> values;
    values.reserve(qsizetype(numbers.size()));
    for (const Number &number : numbers) {
        values.append(
            {number.row, number.column, TableText::written(number.value * *factor, number.shape)});
    }
    // The description shows the factor as the user typed it.
    apply(values, QStringLiteral("Scale %1 by %2").arg(counted(values.size(), "cell"), *answer));
}

// Only cells that differ from their saved value are reverted; with none, no step enters the
// history and nothing is said.
void VehicleTableWindow::revertSelected()
{
    const GameData &data = m_vehicles.gameData();
    QList<EditHistory::Value> values;
    for (const EditHistory::Cell &cell : selectedCells()) {
        if (data.IsChanged(cell.row, cell.column))
            values.append({cell.row, cell.column, data.SavedValue(cell.row, cell.column)});
    }
    if (values.isEmpty())
        return;
    apply(values, QStringLiteral("Revert %1").arg(counted(values.size(), "cell")));
}

// Copies in the table's shown order, proxy rows and columns, not the vehicle list's.
void VehicleTableWindow::copySelected()
{
    const QModelIndexList indexes = tblVehicles->selectionModel()->selectedIndexes();
    if (indexes.isEmpty())
        return;
    // The rectangle around the selection; cells in it that are not selected
    // are copied empty, as a spreadsheet copies them.
    int top = indexes.front().row(), bottom = top;
    int left = indexes.front().column(), right = left;
    for (const QModelIndex &index : indexes) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    // Each row starts as that many empty strings, so unselected cells need no writing.
    QList<QStringList> rows(bottom - top + 1, QStringList(right - left + 1));
    for (const QModelIndex &index : indexes)
        rows[index.row() - top][index.column() - left] = index.data(Qt::EditRole).toString();
    QGuiApplication::clipboard()->setText(TableText::toTabSeparated(rows));
}

// The clipboard's rows are laid out from the current cell rightwards and downwards in the shown
// order, so a sorted or filtered table pastes into the rows as they appear.
void VehicleTableWindow::paste()
{
    const QList<QStringList> rows =
        TableText::fromTabSeparated(QGuiApplication::clipboard()->text());
    const QModelIndex current = tblVehicles->currentIndex();
    if (rows.isEmpty() || !current.isValid())
        return;
    // One value onto a selection of many cells fills them all.
    if (rows.size() == 1 && rows.front().size() == 1) {
        QList<EditHistory::Cell> cells = selectedCells();
        if (cells.size() > 1) {
            for (EditHistory::Cell &cell : cells)
                cell.text = rows.front().front();
            apply(cells, QStringLiteral("Paste into %1").arg(counted(cells.size(), "cell")));
            return;
        }
    }
    QList<EditHistory::Cell> cells;
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            // A shown row or column beyond the proxy's counts gives an invalid index, which stops
            // the whole paste before anything is applied.
            const QModelIndex target = m_proxy->index(current.row() + r, current.column() + c);
            if (!target.isValid()) {
                // The message counts the widest row, since rows of tab-separated text may differ
                // in length.
                qsizetype widest = 0;
                for (const QStringList &row : rows)
                    widest = std::max(widest, row.size());
                warn(
                    QStringLiteral("Nothing was pasted: %1 of %2 %3 past the table from %4 on.")
                        .arg(counted(rows.size(), "row"), counted(widest, "cell"),
                             rows.size() == 1 ? QStringLiteral("reaches") : QStringLiteral("reach"),
                             cellName(m_proxy->mapToSource(current).row(), current.column())));
                return;
            }
            const QModelIndex source = m_proxy->mapToSource(target);
            // Each target is mapped back to the vehicle model, as the history takes its rows and
            // columns.
            cells.append({source.row(), source.column(), rows[r][c]});
        }
    }
    apply(cells, QStringLiteral("Paste %1").arg(counted(cells.size(), "cell")));
}
