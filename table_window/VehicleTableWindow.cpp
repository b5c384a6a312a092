#include "VehicleTableWindow.h"

#include "HistoryKeys.h"

#include "CellDelegate.h"
#include "Cp1252.h"
#include "QtTableDialogs.h"
#include "TableText.h"
#include "VehicleSortProxy.h"
#include "VehicleTableModel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString Title = QStringLiteral("All Vehicles");

// Beside the game folder's setting, in a group of its own.
QSettings windowSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("TarvikLumo"));
}
const QString SizeKey = QStringLiteral("AllVehicles/Size");
// The width of each column that the user set, 0 for a column left as the
// window fitted it. Earlier versions kept every width under another key,
// the fitted ones too, which were too narrow for a sorted header; those are
// dropped.
const QString WidthsKey = QStringLiteral("AllVehicles/ColumnWidthsSet");
const QString EveryWidthKey = QStringLiteral("AllVehicles/ColumnWidths");

// Columns whose numbers name a choice or an object rather than a quantity:
// scaling them would make nonsense of them.
bool holdsQuantity(int column)
{
    switch (column) {
    case VehicleColumn::DriveType:
    case VehicleColumn::EngineType:
    case VehicleColumn::Flags:
    case VehicleColumn::FrontLights:
    case VehicleColumn::RearLights:
    case VehicleColumn::WheelModel:
        return false;
    default:
        return true;
    }
}

// "1 cell", "3 cells".
QString counted(qsizetype count, const char *noun)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(noun),
                                                    count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

VehicleTableWindow::VehicleTableWindow(VehicleTableModel &vehicles, EditHistory &history,
                                       QWidget *parent)
    : QWidget(parent, Qt::Window), m_vehicles(vehicles), m_history(history),
      m_ownDialogs(std::make_unique<QtTableDialogs>()), m_dialogs(m_ownDialogs.get()),
      m_proxy(new VehicleSortProxy(this))
{
    setObjectName(QStringLiteral("frmAllVehicles"));
    // Marked while edits wait to be saved, as the editor window is.
    setWindowTitle(Title + QStringLiteral("[*]"));
    m_proxy->setSourceModel(&m_vehicles);
    buildWindow();
    addActions();
    addUndoKeys();
    restoreSettings();
    updateCount();
}

VehicleTableWindow::~VehicleTableWindow()
{
    if (isVisible())
        saveSettings();
}

void VehicleTableWindow::buildWindow()
{
    auto *layout = new QVBoxLayout(this);
    auto *filterRow = new QHBoxLayout;
    auto *filterLabel = new QLabel(QStringLiteral("&Filter:"), this);
    filterLabel->setObjectName(QStringLiteral("lblFilter"));
    txtFilter = new QLineEdit(this);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    txtFilter->setPlaceholderText(QStringLiteral("Part of a vehicle's name (Ctrl+F)"));
    txtFilter->setClearButtonEnabled(true);
    filterLabel->setBuddy(txtFilter);
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(txtFilter, 1);
    filterRow->addWidget(lblCount);
    layout->addLayout(filterRow);

    tblVehicles = new QTableView(this);
    tblVehicles->setObjectName(QStringLiteral("tblVehicles"));
    tblVehicles->setModel(m_proxy);
    tblVehicles->setItemDelegate(new CellDelegate(m_history, tblVehicles));
    tblVehicles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tblVehicles->setSelectionBehavior(QAbstractItemView::SelectItems);
    tblVehicles->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    tblVehicles->setWordWrap(false);
    // Every row is one line high: measuring a hundred thousand rows for
    // their heights would take longer than reading the files.
    QHeaderView *rows = tblVehicles->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + 6);
    // A bold name marks a changed vehicle, not the current one.
    rows->setHighlightSections(false);
    QHeaderView *columns = tblVehicles->horizontalHeader();
    columns->setSectionsMovable(false);
    columns->setHighlightSections(true);
    // List order until a header is clicked.
    columns->setSortIndicator(-1, Qt::AscendingOrder);
    tblVehicles->setSortingEnabled(true);
    // Each column as wide as its header needs, in bold with the sort
    // indicator, which any column may get (sizes are measured so once sorting
    // is on), and as its widest value among the first thousand vehicles
    // (QHeaderView::resizeContentsPrecision), so that nothing is cut short.
    tblVehicles->resizeColumnsToContents();
    for (int column = 0; column < VehicleColumn::Count; ++column)
        m_fittedWidths.append(columns->sectionSize(column));
    layout->addWidget(tblVehicles, 1);
    resize(900, 520);
    tblVehicles->setFocus();

    connect(txtFilter, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_proxy->setNameFilter(text);
        updateCount();
    });
    connect(tblVehicles->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &VehicleTableWindow::currentChanged);
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &VehicleTableWindow::updateCount);
    connect(&m_history, &EditHistory::aboutToChange, this, &VehicleTableWindow::stepAboutToChange);
    connect(&m_history, &EditHistory::changed, this, &VehicleTableWindow::stepChanged);
    setWindowModified(m_history.hasUnsavedChanges());
    connect(&m_history, &EditHistory::unsavedChanged, this, &QWidget::setWindowModified);
}

void VehicleTableWindow::addActions()
{
    struct Entry
    {
        const char *name;
        const char *text;
        QKeySequence keys;
        void (VehicleTableWindow::*run)();
    };
    const Entry entries[] = {
        {"actSetTo", "&Set to...", QKeySequence(Qt::CTRL | Qt::Key_E),
         &VehicleTableWindow::setSelectedTo},
        {"actScaleBy", "S&cale by...", QKeySequence(Qt::CTRL | Qt::Key_M),
         &VehicleTableWindow::scaleSelected},
        {"actRevert", "&Revert", QKeySequence(Qt::CTRL | Qt::Key_R),
         &VehicleTableWindow::revertSelected},
        {nullptr, nullptr, {}, nullptr},
        {"actCopy", "&Copy", QKeySequence::Copy, &VehicleTableWindow::copySelected},
        {"actPaste", "&Paste", QKeySequence::Paste, &VehicleTableWindow::paste},
    };
    for (const Entry &entry : entries) {
        auto *action = new QAction(tblVehicles);
        if (!entry.name) {
            action->setSeparator(true);
        } else {
            action->setObjectName(QLatin1String(entry.name));
            action->setText(QLatin1String(entry.text));
            action->setShortcut(entry.keys);
            // The keys belong to the table, so that a cell being edited
            // keeps its own Ctrl+C and Ctrl+V.
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            connect(action, &QAction::triggered, this, entry.run);
        }
        tblVehicles->addAction(action);
    }
    auto *separator = new QAction(tblVehicles);
    separator->setSeparator(true);
    tblVehicles->addAction(separator);
    // The chart's key works anywhere in the window.
    auto *chart = new QAction(QStringLiteral("Show c&hart"), tblVehicles);
    chart->setObjectName(QStringLiteral("actShowChart"));
    chart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(chart, &QAction::triggered, this, &VehicleTableWindow::chartRequested);
    tblVehicles->addAction(chart);
    tblVehicles->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        txtFilter->setFocus(Qt::ShortcutFocusReason);
        txtFilter->selectAll();
    });
}

void VehicleTableWindow::addUndoKeys()
{
    // The history's own actions carry its keys, in this window as in the
    // editor window; the filter box leaves them to the history.
    addAction(m_history.undoAction());
    addAction(m_history.redoAction());
    m_history.keys().watch(txtFilter);
}

// --- Settings ----------------------------------------------------------------

void VehicleTableWindow::restoreSettings()
{
    const QSettings settings = windowSettings();
    const QSize size = settings.value(SizeKey).toSize();
    if (size.isValid())
        resize(size);
    const QVariantList widths = settings.value(WidthsKey).toList();
    QHeaderView *columns = tblVehicles->horizontalHeader();
    for (int column = 0; column < std::min(int(widths.size()), VehicleColumn::Count); ++column) {
        const int width = widths.at(column).toInt();
        if (width > 0)
            columns->resizeSection(column, width);
    }
}

void VehicleTableWindow::saveSettings() const
{
    QSettings settings = windowSettings();
    settings.setValue(SizeKey, size());
    QVariantList widths;
    for (int column = 0; column < VehicleColumn::Count; ++column) {
        const int width = tblVehicles->horizontalHeader()->sectionSize(column);
        widths << (width == m_fittedWidths.at(column) ? 0 : width);
    }
    settings.setValue(WidthsKey, widths);
    settings.remove(EveryWidthKey);
}

void VehicleTableWindow::hideEvent(QHideEvent *event)
{
    saveSettings();
    QWidget::hideEvent(event);
}

// --- Following the editor window ----------------------------------------------

void VehicleTableWindow::updateCount()
{
    lblCount->setText(
        QStringLiteral("%1 of %2 vehicles").arg(m_proxy->rowCount()).arg(m_vehicles.rowCount()));
}

void VehicleTableWindow::currentChanged(const QModelIndex &current)
{
    if (m_following || !current.isValid())
        return;
    emit rowChosen(m_proxy->mapToSource(current).row());
}

void VehicleTableWindow::showRow(int row)
{
    const QModelIndex shown = m_proxy->mapFromSource(m_vehicles.index(row, 0));
    if (!shown.isValid())
        return;
    const QModelIndex current = tblVehicles->currentIndex();
    if (current.isValid() && current.row() == shown.row())
        return;
    const QModelIndex cell = shown.siblingAtColumn(current.isValid() ? current.column() : 0);
    m_following = true;
    tblVehicles->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
    m_following = false;
    tblVehicles->scrollTo(cell);
}

void VehicleTableWindow::stepAboutToChange(const QList<int> &rows)
{
    m_stepRow = -1;
    int first = m_proxy->rowCount();
    for (const int row : rows) {
        const QModelIndex shown = m_proxy->mapFromSource(m_vehicles.index(row, 0));
        if (shown.isValid() && shown.row() < first) {
            first = shown.row();
            m_stepRow = row;
        }
    }
    m_stepValues = valuesOf(m_stepRow);
}

void VehicleTableWindow::stepChanged()
{
    const int row = std::exchange(m_stepRow, -1);
    const QStringList before = std::exchange(m_stepValues, QStringList());
    if (row < 0)
        return;
    const QStringList after = valuesOf(row);
    // A row whose step changed only its blanks keeps the current column.
    int column =
        int(std::mismatch(before.cbegin(), before.cend(), after.cbegin()).first - before.cbegin());
    if (column >= after.size())
        column = std::max(tblVehicles->currentIndex().column(), 0);
    tblVehicles->scrollTo(m_proxy->mapFromSource(m_vehicles.index(row, column)));
}

QStringList VehicleTableWindow::valuesOf(int row) const
{
    QStringList values;
    if (row < 0)
        return values;
    for (int column = 0; column < VehicleColumn::Count; ++column)
        values << m_vehicles.index(row, column).data().toString();
    return values;
}

// --- Many cells at once ---------------------------------------------------------

QList<EditHistory::Cell> VehicleTableWindow::selectedCells() const
{
    // The selection's ranges are walked rather than its list of indexes,
    // which asks the models for every cell's flags and has to be sorted;
    // a batch may take in every vehicle.
    std::vector<std::pair<int, int>> selected; // (table row, column)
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
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());

    QList<EditHistory::Cell> cells;
    cells.reserve(qsizetype(selected.size()));
    const GameData &data = m_vehicles.gameData();
    int tableRow = -1;
    int row = -1;
    for (const auto &[shownRow, column] : selected) {
        if (shownRow != tableRow) {
            tableRow = shownRow;
            row = m_proxy->mapToSource(m_proxy->index(shownRow, 0)).row();
        }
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
    m_dialogs->showMessage(this, Title, text);
}

bool VehicleTableWindow::apply(const QList<EditHistory::Cell> &cells, const QString &description)
{
    EditHistory::Cell refused;
    if (m_history.setValues(cells, description, &refused))
        return true;
    warnRefused(refused.row, refused.column, refused.text);
    return false;
}

bool VehicleTableWindow::apply(const QList<EditHistory::Value> &values, const QString &description)
{
    EditHistory::Value refused;
    if (m_history.setValues(values, description, &refused))
        return true;
    warnRefused(refused.row, refused.column, Cp1252::decode(refused.bytes));
    return false;
}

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

void VehicleTableWindow::setSelectedTo()
{
    QList<EditHistory::Cell> cells = selectedCells();
    if (cells.isEmpty())
        return;
    const QModelIndex current = tblVehicles->currentIndex();
    const QString start = current.isValid() ? current.data(Qt::EditRole).toString() : QString();
    const std::optional<QString> text = m_dialogs->askText(
        this, Title, QStringLiteral("Set %1 to:").arg(counted(cells.size(), "cell")), start);
    if (!text)
        return;
    for (EditHistory::Cell &cell : cells)
        cell.text = *text;
    apply(cells, QStringLiteral("Set %1 to %2").arg(counted(cells.size(), "cell"), *text));
}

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
            if (!holdsQuantity(cell.column))
                continue;
            const QByteArray bytes = data.Value(cell.row, cell.column);
            if (const std::optional<double> number = TableText::number(bytes))
                numbers.push_back({cell.row, cell.column, *number, TableText::shapeOf(bytes)});
        }
    }
    if (numbers.empty()) {
        warn(QStringLiteral("None of the selected cells holds a number to scale."));
        return;
    }
    const std::optional<QString> answer = m_dialogs->askText(
        this, Title,
        QStringLiteral("Multiply %1 by (1.1 is 10% more):").arg(counted(numbers.size(), "number")),
        QStringLiteral("1.1"));
    if (!answer)
        return;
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
    apply(values, QStringLiteral("Scale %1 by %2").arg(counted(values.size(), "cell"), *answer));
}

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
    QList<QStringList> rows(bottom - top + 1, QStringList(right - left + 1));
    for (const QModelIndex &index : indexes)
        rows[index.row() - top][index.column() - left] = index.data(Qt::EditRole).toString();
    QGuiApplication::clipboard()->setText(TableText::toTabSeparated(rows));
}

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
            const QModelIndex target = m_proxy->index(current.row() + r, current.column() + c);
            if (!target.isValid()) {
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
            cells.append({source.row(), source.column(), rows[r][c]});
        }
    }
    apply(cells, QStringLiteral("Paste %1").arg(counted(cells.size(), "cell")));
}
