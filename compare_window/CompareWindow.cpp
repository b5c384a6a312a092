/*
 * Builds and runs the compare window, which sets this folder's vehicles against another game
 * folder or against the kept originals and takes the other's values into this folder. The static
 * entry points check that the other side can be read before a window is built; the constructor
 * builds the controls, connects them, adds the context actions, then fills in the count and the
 * list of vehicles found in only one folder. Every take goes through take, which keeps only the
 * cells ComparisonModel calls takeable and hands them to the shared EditHistory as a single step.
 * A failed step shows a message instead. The window holds no copy of the vehicles: it reads the
 * session's vehicle model through ComparisonModel, so its rows and counts follow each edit made
 * elsewhere.
 */
#include "CompareWindow.h"

#include "ComparisonModel.h"
#include "Cp1252.h"
#include "EditHistory.h"
#include "HistoryKeys.h"
#include "Platform.h"
#include "Session.h"
#include "VehicleTableModel.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

const QString Title = QStringLiteral("Compare");

// Joins a count and a noun, adding "s" for any count but one: counted(1, "value") gives "1 value",
// and counted(0, "value") gives "0 values".
QString counted(qsizetype count, const char *noun)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(noun),
                                                    count == 1 ? QString() : QStringLiteral("s"));
}

// The window that owns the others, so that a compare window outlives the
// window it was opened from.
QWidget *topWindow(QWidget *owner)
{
    // window() is the owner's top-level widget. Any top-level widget that still has a parent, such
    // as a dialog, climbs on to that parent's window until it reaches one with no parent. A null
    // owner gives null, and the compare window then has no parent.
    QWidget *top = owner ? owner->window() : nullptr;
    while (top && top->parentWidget())
        top = top->parentWidget()->window();
    return top;
}

} // namespace

// m_model is built in the initializer list from m_vehicles, which works only because m_vehicles is
// declared before m_model. Building it there also means readText and the table have a model by the
// time buildWindow runs.
CompareWindow::CompareWindow(Session &session, Platform &platform, FolderComparison comparison,
                             QWidget *parent)
    : QWidget(parent, Qt::Window), m_session(session), m_history(session.history()),
      m_vehicles(session.vehicles()), m_platform(platform),
      m_model(new ComparisonModel(m_vehicles, std::move(comparison), this))
{
    setObjectName(QStringLiteral("frmCompare"));
    // Closing the window deletes it, and with it the ComparisonModel that is parented to it. The
    // "[*]" in the title is where setWindowModified shows its mark.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Compare with %1[*]").arg(m_model->comparison().name()));
    // The order matters: connectWindow and addActions use the widgets that buildWindow creates,
    // and updateCount and showOnlyInOne write into those widgets.
    buildWindow();
    connectWindow();
    addActions();
    updateCount();
    showOnlyInOne();
}

CompareWindow *CompareWindow::compareWithFolder(Session &session, Platform &platform,
                                                QWidget *owner)
{
    // chooseDirectory returning an empty path is treated as the user cancelling.
    const QString dir =
        platform.chooseDirectory(owner, QStringLiteral("Choose the game folder to compare with"));
    if (dir.isEmpty())
        return nullptr;
    return open(session, platform, FolderComparison::ofFolder(dir), owner);
}

CompareWindow *CompareWindow::compareWithOriginals(Session &session, Platform &platform,
                                                   QWidget *owner)
{
    const GameData &data = session.data();
    // When there are no originals, the user gets an information message instead of an empty
    // window.
    if (!FolderComparison::hasOriginals(data)) {
        platform.showMessage(owner, Platform::MessageIcon::Information, Title,
                             QStringLiteral("The editor has kept no originals of this folder's "
                                            "files: it keeps them when it first saves over "
                                            "them."));
        return nullptr;
    }
    return open(session, platform, FolderComparison::ofOriginals(data), owner);
}

CompareWindow *CompareWindow::open(Session &session, Platform &platform,
                                   FolderComparison comparison, QWidget *owner)
{
    // If the handling file cannot be read there is nothing to compare, so no window is built. The
    // message lists each unread file with its native path and its reason, one per line.
    if (!comparison.handlingRead()) {
        QStringList reasons;
        for (const FolderComparison::Unread &unread : comparison.unread())
            reasons << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(unread.path),
                                                    unread.reason);
        platform.showMessage(owner, Platform::MessageIcon::Warning, Title,
                             QStringLiteral("Nothing to compare with: the handling file of %1 "
                                            "cannot be read.\n\n%2")
                                 .arg(comparison.name(), reasons.join(u'\n')));
        return nullptr;
    }
    // The Qt::Window flag makes this a separate top-level window, yet it is parented to the
    // topmost window. That lets it outlive a dialog it was opened from. raise and activateWindow
    // bring it to the front even when it opens behind other windows.
    auto *window = new CompareWindow(session, platform, std::move(comparison), topWindow(owner));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void CompareWindow::buildWindow()
{
    auto *layout = new QVBoxLayout(this);
    lblComparedWith = new QLabel(readText(), this);
    lblComparedWith->setObjectName(QStringLiteral("lblComparedWith"));
    lblComparedWith->setWordWrap(true);
    lblComparedWith->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblComparedWith);

    auto *optionRow = new QHBoxLayout;
    chkOnlyDiffering = new QCheckBox(QStringLiteral("&Only the columns that differ"), this);
    chkOnlyDiffering->setObjectName(QStringLiteral("chkOnlyDiffering"));
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    optionRow->addWidget(chkOnlyDiffering);
    optionRow->addStretch(1);
    optionRow->addWidget(lblCount);
    layout->addLayout(optionRow);

    tblDifferences = new QTableView(this);
    tblDifferences->setObjectName(QStringLiteral("tblDifferences"));
    tblDifferences->setModel(m_model);
    tblDifferences->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tblDifferences->setSelectionBehavior(QAbstractItemView::SelectItems);
    tblDifferences->setWordWrap(false);
    // One line a row, as in the All Vehicles window: measuring every row
    // would take longer than comparing them.
    tblDifferences->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets a fixed height of the font's line height plus 6 pixels of padding.
    tblDifferences->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    tblDifferences->horizontalHeader()->setSectionsMovable(false);
    // Each column as wide as its header and its widest value among the first
    // hundred vehicles: measuring the first thousand, as views do unless
    // told, took 180 to 250 ms of the 270 ms that opening the window on
    // 10,000 vehicles, half of them differing, took on a busy machine.
    tblDifferences->horizontalHeader()->setResizeContentsPrecision(100);
    // The columns are sized once, here, after the model and the sampling precision are set.
    // Columns shown later by the column filter are not sized again.
    tblDifferences->resizeColumnsToContents();
    layout->addWidget(tblDifferences, 1);

    auto *takeRow = new QHBoxLayout;
    // Creates a named push button and adds it to the take row. The buttons appear in the order of
    // the calls, with the stretch after them.
    const auto button = [this, takeRow](const char *name, const QString &text) {
        auto *push = new QPushButton(text, this);
        push->setObjectName(QLatin1String(name));
        takeRow->addWidget(push);
        return push;
    };
    cmdTakeCells = button("cmdTakeCells", QStringLiteral("Take for the selected &cells"));
    cmdTakeVehicles = button("cmdTakeVehicles", QStringLiteral("Take for the selected &vehicles"));
    cmdTakeAll = button("cmdTakeAll", QStringLiteral("Take &everything"));
    takeRow->addStretch(1);
    layout->addLayout(takeRow);

    txtOnlyInOne = new QPlainTextEdit(this);
    txtOnlyInOne->setObjectName(QStringLiteral("txtOnlyInOne"));
    txtOnlyInOne->setReadOnly(true);
    // The only-in-one list is capped at about five lines of text, so that the table keeps most of
    // the height.
    txtOnlyInOne->setMaximumHeight(fontMetrics().height() * 5);
    layout->addWidget(txtOnlyInOne);
    resize(960, 560);
}

void CompareWindow::connectWindow()
{
    // The check box drives the model directly; the window keeps no copy of the setting.
    connect(chkOnlyDiffering, &QCheckBox::toggled, m_model,
            &ComparisonModel::setOnlyDifferingColumns);
    connect(cmdTakeCells, &QPushButton::clicked, this, &CompareWindow::takeSelectedCells);
    connect(cmdTakeVehicles, &QPushButton::clicked, this, &CompareWindow::takeSelectedVehicles);
    connect(cmdTakeAll, &QPushButton::clicked, this, &CompareWindow::takeEverything);
    // The rows on show follow every change of the vehicles.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &CompareWindow::updateCount);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &CompareWindow::updateCount);
    // A reset means every vehicle has been matched and compared again, so the lists of vehicles
    // found in only one folder may have changed as well as the count.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        updateCount();
        showOnlyInOne();
    });
    // The title's mark starts from the history's current state and then follows each change to it.
    setWindowModified(m_history.hasUnsavedChanges());
    connect(&m_history, &EditHistory::unsavedChanged, this, &QWidget::setWindowModified);
}

void CompareWindow::addActions()
{
    const auto add = [this](const char *name, const QString &text, void (CompareWindow::*run)()) {
        // The actions are parented to the table and added to it, so with ActionsContextMenu they
        // make up the table's right-click menu. They run the same slots as the buttons.
        auto *action = new QAction(text, tblDifferences);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, run);
        tblDifferences->addAction(action);
    };
    add("actTakeCells", QStringLiteral("Take for the selected cells"),
        &CompareWindow::takeSelectedCells);
    add("actTakeVehicles", QStringLiteral("Take for the selected vehicles"),
        &CompareWindow::takeSelectedVehicles);
    add("actTakeAll", QStringLiteral("Take everything"), &CompareWindow::takeEverything);
    tblDifferences->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The shared undo and redo actions are added to this window so that their shortcuts also work
    // while it has focus.
    addAction(m_history.undoAction());
    addAction(m_history.redoAction());
}

QString CompareWindow::readText() const
{
    const FolderComparison &comparison = m_model->comparison();
    QStringList read;
    for (const QString &path : comparison.readPaths())
        read << QDir::toNativeSeparators(path);
    // Example: comparing with folder D, which has two readable files A and B, gives "This folder
    // compared with D (A, B, only read)…". Each unreadable file then adds its own line.
    QString text = QStringLiteral("This folder compared with %1 (%2, only read). A marked cell "
                                  "shows this folder's value, then the other's in brackets.")
                       .arg(comparison.name(), read.join(QStringLiteral(", ")));
    for (const FolderComparison::Unread &unread : comparison.unread()) {
        text += QStringLiteral("\n%1 cannot be read (%2): its values are not compared.")
                    .arg(QDir::toNativeSeparators(unread.path), unread.reason);
    }
    return text;
}

void CompareWindow::updateCount()
{
    const int rows = m_model->rowCount();
    // With one row this reads "1 vehicle differs"; with 3 rows, counted adds the plural and the
    // verb loses its s, giving "3 vehicles differ".
    lblCount->setText(rows == 0 ? QStringLiteral("No vehicle differs")
                                : QStringLiteral("%1 differ%2")
                                      .arg(counted(rows, "vehicle"),
                                           rows == 1 ? QStringLiteral("s") : QString()));
}

void CompareWindow::showOnlyInOne()
{
    const FolderComparison &comparison = m_model->comparison();
    // The rows index different lists. onlyHere indexes this folder's vehicles and onlyThere
    // indexes the other's, so each list is passed with its own vehicles. Keys are decoded from
    // Cp1252.
    const auto names = [](const QList<VehicleEntry> &vehicles, const QList<int> &rows) {
        QStringList list;
        for (const int row : rows)
            list << Cp1252::decode(vehicles.at(row).key);
        return list.join(QStringLiteral(", "));
    };
    QStringList lines;
    if (!comparison.onlyHere().isEmpty()) {
        lines << QStringLiteral("Only in this folder (%1): %2")
                     .arg(comparison.onlyHere().size())
                     .arg(names(m_vehicles.gameData().Vehicles(), comparison.onlyHere()));
    }
    if (!comparison.onlyThere().isEmpty()) {
        lines << QStringLiteral("Only in %1 (%2): %3")
                     .arg(comparison.name())
                     .arg(comparison.onlyThere().size())
                     .arg(names(comparison.otherVehicles(), comparison.onlyThere()));
    }
    // Shows a line even when both lists are empty, so the box never appears blank.
    if (lines.isEmpty())
        lines << QStringLiteral("Every vehicle is found in both.");
    txtOnlyInOne->setPlainText(lines.join(u'\n'));
}

QList<int> CompareWindow::selectedRows() const
{
    QList<int> rows;
    // Each selection range covers rows of the table, which is the proxy. Each row is mapped to a
    // vehicle-model row through column 0, which is enough because the column does not change the
    // row.
    for (const QItemSelectionRange &range : tblDifferences->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows << m_model->mapToSource(m_model->index(row, 0)).row();
    }
    // A vehicle selected in several cells or ranges appears once. For example, cells in columns 1
    // and 4 of the same table row give its model row once.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CompareWindow::takeSelectedCells()
{
    QList<QPair<int, int>> cells;
    for (const QModelIndex &index : tblDifferences->selectionModel()->selectedIndexes()) {
        const QModelIndex source = m_model->mapToSource(index);
        // The cells are stored as vehicle-model coordinates, which is what takeable, otherValue
        // and the history use.
        cells.append({source.row(), source.column()});
    }
    // Sorting by row, then column, puts the values into model order whatever order the selection
    // was made in.
    std::sort(cells.begin(), cells.end());
    take(cells);
}

void CompareWindow::takeSelectedVehicles()
{
    QList<QPair<int, int>> cells;
    for (const int row : selectedRows()) {
        // Every column is offered; take drops the columns that do not differ or cannot take a
        // value.
        for (int column = 0; column < VehicleColumn::Count; ++column)
            cells.append({row, column});
    }
    take(cells);
}

void CompareWindow::takeEverything()
{
    QList<QPair<int, int>> cells;
    // The loop runs over the vehicle model's rows, not the table's, so the result does not depend
    // on the current column filter. Rows beyond the compared ones have no differences and are
    // skipped.
    for (int row = 0; row < m_vehicles.rowCount(); ++row) {
        if (m_model->differences(row).none())
            continue;
        for (int column = 0; column < VehicleColumn::Count; ++column)
            cells.append({row, column});
    }
    take(cells);
}

void CompareWindow::take(const QList<QPair<int, int>> &cells)
{
    const FolderComparison &comparison = m_model->comparison();
    QList<EditHistory::Value> values;
    for (const auto &[row, column] : cells) {
        // Only cells where taking would change something are kept. If none remain, the method
        // returns without adding a history step or showing a message.
        if (m_model->takeable(row, column))
            values.append({row, column, comparison.otherValue(row, column)});
    }
    if (values.isEmpty())
        return;
    EditHistory::Value refused;
    // Example: 3 takeable values from a folder named D give the undo step "Take 3 values from D".
    const QString description =
        QStringLiteral("Take %1 from %2").arg(counted(values.size(), "value"), comparison.name());
    // The whole set is one history step, so a single undo reverses it. When setValues returns
    // false, nothing has been taken and the message below is built from refused.
    if (m_history.setValues(values, description, &refused))
        return;
    m_platform.showMessage(
        this, Platform::MessageIcon::Warning, Title,
        QStringLiteral("Nothing was taken: \"%1\" cannot stand in %2 of %3.\n%4")
            .arg(Cp1252::decode(refused.bytes), VehicleColumn::name(refused.column),
                 Cp1252::decode(m_vehicles.gameData().Vehicles().at(refused.row).key),
                 VehicleTableModel::whyRefused(refused.column, refused.bytes)));
}
