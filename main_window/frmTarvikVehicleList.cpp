// What the editor window offers beyond its own controls, with no control of
// its own on show: the vehicle list's context menu and the keys that open
// the other windows.
#include "frmTarvik.h"

#include "VehicleTableWindow.h"

#include <QMenu>
#include <QShortcut>

void frmTarvik::addVehicleListAccess()
{
    auto *allVehicles = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(allVehicles, &QShortcut::activated, this, &frmTarvik::ShowAllVehicles);
    // On the vehicle list's context menu, after the reverts.
    vehicleListMenu->addSeparator();
    QAction *showAll = vehicleListMenu->addAction(QStringLiteral("Show all vehicles"), this,
                                                  &frmTarvik::ShowAllVehicles);
    showAll->setObjectName(QStringLiteral("actShowAllVehicles"));
    showAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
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
