// The chart window: one value of every vehicle as a bar each, or two values
// as a point each (one across, one up), for the vehicles the All Vehicles
// window shows and in its order; every vehicle in list order until that
// window is first opened. Only columns that hold numbers are offered, and a
// vehicle whose value is not a number is left out and counted under the
// chart.
//
// A view of the vehicle model like the other windows: it follows every
// change, undo and revert at once, draws changed values in the tint that
// marks them in the fields and the vehicle on show in the editor window in a
// colour of its own, and a click on a mark chooses that vehicle. It saves
// the chart as a PNG image at the screen's resolution or twice it.
//
// It knows nothing of the other windows: followRows, showRow and rowChosen
// are how the editor window connects it to them.
#pragma once

#include "ChartSeries.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class ChartAxes;
class ChartPlot;
class EditHistory;
class Platform;
class QAbstractItemModel;
class QAbstractProxyModel;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Session;
class VehicleTableModel;

class ChartWindow : public QWidget
{
    Q_OBJECT

public:
    ChartWindow(Session &session, Platform &platform, QWidget *parent = nullptr);
    ~ChartWindow() override;

    // Charts the rows of a view of the vehicle model (the All Vehicles
    // window's sorting and filtering proxy) in its order; nullptr charts
    // every vehicle in list order.
    void followRows(QAbstractProxyModel *rows);

    // Draws the vehicle of a model row highlighted; -1 for none.
    void showRow(int row);

    // Asks for a file and writes the chart into it as a PNG image, at the
    // resolution chosen in the window; a failure is reported by a message.
    void saveImage();

    QChartView *view() const { return m_view; }
    ChartPlot *plot() const { return m_plot; }

signals:
    // The user clicked the mark of a vehicle (a model row).
    void rowChosen(int row);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    QLayout *buildChoices();
    QLayout *buildFooter();
    void buildChart();
    void addUndoKeys();
    void kindChanged();

    bool twoValues() const;
    int firstColumn() const;
    int secondColumn() const;
    std::vector<int> rowsOnShow() const;
    void refresh();
    void vehiclesChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    // The vehicles' names for under the bars; none when too many to read.
    QStringList namesOf(const std::vector<ChartSeries::Mark> &marks) const;
    QString vehiclesText(int shown) const;
    QString leftOutText(int leftOut) const;

    QString toolTipOf(int row) const;
    // The help text of the column of the axis at a point of the view's
    // viewport; empty off the axes.
    QString axisHelpAt(const QPoint &point) const;
    QString suggestedFileName() const;

    VehicleTableModel &m_vehicles;
    EditHistory &m_history;
    Platform &m_platform;
    // The model whose rows are charted: the vehicle model or a view of it;
    // null once the vehicle model is gone, as the program ends.
    QPointer<QAbstractItemModel> m_rows;
    QList<QMetaObject::Connection> m_rowConnections;

    QRadioButton *optOneValue = nullptr;
    QRadioButton *optTwoValues = nullptr;
    QLabel *lblValue = nullptr;
    QComboBox *cmbValue = nullptr;
    QLabel *lblUp = nullptr;
    QComboBox *cmbUp = nullptr;
    QChartView *m_view = nullptr;
    QChart *m_chart = nullptr;
    std::unique_ptr<ChartAxes> m_axes;
    ChartPlot *m_plot = nullptr;
    QLabel *lblVehicles = nullptr;
    QLabel *lblLeftOut = nullptr;
    QComboBox *cmbImageScale = nullptr;
    QPushButton *cmdSaveImage = nullptr;
};
