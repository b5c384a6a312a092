// What the editor window offers beyond its own controls, with no control of
// its own on show: the vehicle list's context menu and the keys that open
// the other windows.
#include "frmTarvik.h"

#include "ChartWindow.h"
#include "ElsewhereMenu.h"
#include "VehicleSortProxy.h"
#include "VehicleTableWindow.h"

#include <QAction>
#include <QMenu>

void frmTarvik::addVehicleListAccess()
{
    // One action: its key works anywhere in the window, and it stands on
    // the vehicle list's context menu, after the reverts.
    auto *showAll = new QAction(QStringLiteral("Show all vehicles"), this);
    showAll->setObjectName(QStringLiteral("actShowAllVehicles"));
    showAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(showAll, &QAction::triggered, this, &frmTarvik::ShowAllVehicles);
    addAction(showAll);
    auto *showChart = new QAction(QStringLiteral("Show chart"), this);
    showChart->setObjectName(QStringLiteral("actShowChart"));
    showChart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(showChart, &QAction::triggered, this, &frmTarvik::ShowChart);
    addAction(showChart);
    vehicleListMenu->addSeparator();
    vehicleListMenu->addAction(showAll);
    vehicleListMenu->addAction(showChart);
    // Values from elsewhere, for the vehicle on show.
    auto *elsewhere = new ElsewhereMenu(
        m_session, m_platform, [this] { return QList<int>{CurrentRow()}; },
        [this] { return CurrentRow(); }, this);
    elsewhere->copyLines()->setText(QStringLiteral("Copy handling line"));
    elsewhere->addTo(vehicleListMenu, ElsewhereMenu::Keys::No);
}

void frmTarvik::ShowAllVehicles()
{
    if (!m_allVehicles) {
        m_allVehicles = new VehicleTableWindow(m_session, m_platform, this);
        connect(m_allVehicles, &VehicleTableWindow::rowChosen, this, &frmTarvik::ShowRow);
        connect(this, &frmTarvik::currentRowChanged, m_allVehicles, &VehicleTableWindow::showRow);
        connect(m_allVehicles, &VehicleTableWindow::chartRequested, this, &frmTarvik::ShowChart);
        m_allVehicles->showRow(CurrentRow());
        if (m_chart)
            m_chart->followRows(m_allVehicles->proxy());
    }
    m_allVehicles->show();
    m_allVehicles->raise();
    m_allVehicles->activateWindow();
}

void frmTarvik::ShowChart()
{
    if (!m_chart) {
        m_chart = new ChartWindow(m_session, m_platform, this);
        connect(m_chart, &ChartWindow::rowChosen, this, &frmTarvik::ShowRow);
        connect(this, &frmTarvik::currentRowChanged, m_chart, &ChartWindow::showRow);
        m_chart->showRow(CurrentRow());
        // The vehicles the All Vehicles window shows, once there is one.
        if (m_allVehicles)
            m_chart->followRows(m_allVehicles->proxy());
    }
    m_chart->show();
    m_chart->raise();
    m_chart->activateWindow();
}
