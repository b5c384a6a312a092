// What the editor window offers beyond its visible controls: the undo
// history's keys, the marks on the fields, and the context menus of the
// fields and of the vehicle list. None of it adds a control to the window.
#include "frmTarvik.h"

#include "EditHistory.h"
#include "FieldMarks.h"
#include "HistoryKeys.h"
#include "VehicleTableModel.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include <numeric>

void frmTarvik::buildFieldMarks()
{
    m_marks = new FieldMarks(*m_vehicles, this);
    for (int column = 0; column < ValueCount; ++column)
        m_marks->addField(column, txtValue[column]);
    m_marks->addField(VehicleColumn::WheelModel, cmbRims);
    m_marks->addField(VehicleColumn::WheelScale, txtWheelSize);
}

void frmTarvik::buildContextMenus()
{
    // The history's keys work wherever the focus is in this window.
    addAction(m_history->undoAction());
    addAction(m_history->redoAction());

    auto fieldMenu = [this](int column, QWidget *widget, QLineEdit *field) {
        m_history->keys().watch(widget);
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, column, widget, field](const QPoint &pos) {
                    showFieldMenu(column, field, field->mapFromGlobal(widget->mapToGlobal(pos)));
                });
    };
    for (int column = 0; column < ValueCount; ++column)
        fieldMenu(column, txtValue[column], txtValue[column]);
    fieldMenu(VehicleColumn::WheelModel, cmbRims, cmbRims->lineEdit());
    fieldMenu(VehicleColumn::WheelModel, cmbRims->lineEdit(), cmbRims->lineEdit());
    fieldMenu(VehicleColumn::WheelScale, txtWheelSize, txtWheelSize);

    vehicleListMenu = new QMenu(cmbVehicles);
    vehicleListMenu->setObjectName(QStringLiteral("vehicleListMenu"));
    QAction *revertVehicle = vehicleListMenu->addAction(QStringLiteral("Revert this vehicle"), this,
                                                        &frmTarvik::revertShownVehicle);
    revertVehicle->setObjectName(QStringLiteral("actRevertVehicle"));
    QAction *revertAll = vehicleListMenu->addAction(QStringLiteral("Revert all vehicles"), this,
                                                    &frmTarvik::revertAllVehicles);
    revertAll->setObjectName(QStringLiteral("actRevertAllVehicles"));
    // Asking one vehicle costs little; asking every vehicle whether it
    // changed would cost a scan of all at every opening.
    connect(vehicleListMenu, &QMenu::aboutToShow, this, [this, revertVehicle] {
        const int row = CurrentRow();
        revertVehicle->setEnabled(
            row >= 0 &&
            m_vehicles->headerData(row, Qt::Vertical, VehicleTableModel::RowChangedRole).toBool());
    });
    cmbVehicles->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmbVehicles, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { vehicleListMenu->popup(cmbVehicles->mapToGlobal(pos)); });
}

void frmTarvik::showFieldMenu(int column, QLineEdit *field, const QPoint &pos)
{
    QMenu *menu = field->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("fieldMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The field's own undo would compete with the one history.
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-undo") ||
            action->objectName() == QLatin1String("edit-redo"))
            menu->removeAction(action);
    }
    QAction *first = menu->actions().value(0);
    if (first && first->isSeparator())
        menu->removeAction(first);

    const int row = CurrentRow();
    auto *revert = new QAction(QStringLiteral("Revert to saved value"), menu);
    revert->setObjectName(QStringLiteral("actRevertValue"));
    revert->setEnabled(
        row >= 0 && m_vehicles->index(row, column).data(VehicleTableModel::ChangedRole).toBool());
    connect(revert, &QAction::triggered, this, [this, row, column] {
        if (row == CurrentRow())
            m_history->revertValue(row, column);
    });
    QAction *before = menu->actions().value(0);
    menu->insertActions(before, {m_history->undoAction(), m_history->redoAction()});
    menu->insertSeparator(before);
    menu->insertAction(before, revert);
    menu->insertSeparator(before);
    menu->popup(field->mapToGlobal(pos));
}

void frmTarvik::revertShownVehicle()
{
    const int row = CurrentRow();
    if (row >= 0)
        m_history->revertVehicles({row}, QStringLiteral("Revert Vehicle"));
}

void frmTarvik::revertAllVehicles()
{
    QList<int> rows(m_vehicles->rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    m_history->revertVehicles(rows, QStringLiteral("Revert All Vehicles"));
}
