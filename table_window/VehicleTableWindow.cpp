#include "VehicleTableWindow.h"

#include "HistoryKeys.h"

#include "CellDelegate.h"
#include "ElsewhereMenu.h"
#include "Platform.h"
#include "ProgramSettings.h"
#include "Session.h"
#include "VehicleSortProxy.h"
#include "VehicleTableModel.h"
#include "VehicleValues.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// In a group of the program's settings of its own.
const QString SizeKey = QStringLiteral("AllVehicles/Size");
// The width of each column that the user set, 0 for a column left as the
// window fitted it. Earlier versions kept every width under another key,
// the fitted ones too, which were too narrow for a sorted header; those are
// dropped.
const QString WidthsKey = QStringLiteral("AllVehicles/ColumnWidthsSet");
const QString EveryWidthKey = QStringLiteral("AllVehicles/ColumnWidths");

} // namespace

VehicleTableWindow::VehicleTableWindow(Session &session, Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window), m_vehicles(session.vehicles()), m_history(session.history()),
      m_platform(platform), m_proxy(new VehicleSortProxy(this))
{
    setObjectName(QStringLiteral("frmAllVehicles"));
    // Marked while edits wait to be saved, as the editor window is.
    setWindowTitle(title() + QStringLiteral("[*]"));
    m_proxy->setSourceModel(&m_vehicles);
    buildWindow();
    addActions();
    // Values from elsewhere, for the selected vehicles in the table's order.
    auto *elsewhere = new ElsewhereMenu(
        session, platform,
        [this] {
            QList<int> rows;
            for (const EditHistory::Cell &cell : selectedCells()) {
                if (rows.isEmpty() || rows.back() != cell.row)
                    rows << cell.row;
            }
            return rows;
        },
        [this] { return m_proxy->mapToSource(tblVehicles->currentIndex()).row(); }, this);
    elsewhere->addTo(tblVehicles, ElsewhereMenu::Keys::Yes);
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
    fitColumns();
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

void VehicleTableWindow::fitColumns()
{
    // Each column as wide as its header needs, in bold with the sort
    // indicator, which any column may get (sizes are measured so once sorting
    // is on), and as its longest value among the first thousand vehicles, so
    // that nothing is cut short. Only that value is measured:
    // resizeColumnsToContents() measured every cell of the thousand, which
    // took some 120 ms at any size, 90 to 140 times reading and splitting the
    // files of 10,000 vehicles against a target of 20 times.
    QHeaderView *columns = tblVehicles->horizontalHeader();
    const int rows = std::min(m_proxy->rowCount(), columns->resizeContentsPrecision());
    std::array<qsizetype, VehicleColumn::Count> longest{};
    std::array<int, VehicleColumn::Count> longestRow{};
    longestRow.fill(-1);
    for (int row = 0; row < rows; ++row) {
        const int source = m_proxy->mapToSource(m_proxy->index(row, 0)).row();
        const VehicleValues::All values = VehicleValues::of(m_vehicles.gameData(), source);
        for (int column = 0; column < VehicleColumn::Count; ++column) {
            if (values[size_t(column)].size() > longest[size_t(column)]) {
                longest[size_t(column)] = values[size_t(column)].size();
                longestRow[size_t(column)] = row;
            }
        }
    }
    m_fittedWidths.clear();
    // A cell's width holds its grid line too, as QTableView counts it.
    const int grid = tblVehicles->showGrid() ? 1 : 0;
    for (int column = 0; column < VehicleColumn::Count; ++column) {
        int width = columns->sectionSizeHint(column);
        if (longestRow[size_t(column)] >= 0) {
            const QModelIndex cell = m_proxy->index(longestRow[size_t(column)], column);
            width = std::max(width, tblVehicles->sizeHintForIndex(cell).width() + grid);
        }
        columns->resizeSection(column, width);
        m_fittedWidths.append(width);
    }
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
    const QSettings settings = ProgramSettings::open();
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
    QSettings settings = ProgramSettings::open();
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
