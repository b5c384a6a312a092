// What the editor window offers beyond its own controls, with no control of
// its own on show: the vehicle list's context menu and the keys that open
// the other windows.
#include "frmTarvik.h"

#include "VehicleTableWindow.h"

#include <QComboBox>
#include <QMenu>
#include <QShortcut>

void frmTarvik::addVehicleListAccess()
{
    auto *allVehicles = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(allVehicles, &QShortcut::activated, this, &frmTarvik::ShowAllVehicles);
    cmbVehicles->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmbVehicles, &QWidget::customContextMenuRequested, this,
            &frmTarvik::showVehicleListMenu);
}

void frmTarvik::showVehicleListMenu(const QPoint &position)
{
    QMenu menu(cmbVehicles);
    menu.setObjectName(QStringLiteral("mnuVehicles"));
    QAction *allVehicles =
        menu.addAction(QStringLiteral("Show all vehicles"), this, &frmTarvik::ShowAllVehicles);
    allVehicles->setObjectName(QStringLiteral("actShowAllVehicles"));
    allVehicles->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    menu.exec(cmbVehicles->mapToGlobal(position));
}

void frmTarvik::ShowAllVehicles()
{
    if (!m_allVehicles) {
        m_allVehicles = new VehicleTableWindow(*m_vehicles, *m_history, this);
        connect(m_allVehicles, &VehicleTableWindow::rowChosen, this, &frmTarvik::ShowRow);
        connect(this, &frmTarvik::currentRowChanged, m_allVehicles, &VehicleTableWindow::showRow);
        m_allVehicles->showRow(CurrentRow());
    }
    m_allVehicles->show();
    m_allVehicles->raise();
    m_allVehicles->activateWindow();
}
