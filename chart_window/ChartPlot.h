// The marks of a chart (a bar or a point for each vehicle), drawn in one go
// over the plot area of a QChart whose value axes give the scale: marks as
// they stand in the files, marks of changed values in the tint that marks
// them in the fields, and the vehicle on show in the editor window in a
// colour of its own, on top. Resting on a mark sets the item's tooltip to
// that vehicle's (through toolTipOf); clicking it reports its row.
//
// Qt's own bar and scatter series make a graphics item of every bar and
// point: at 10,000 vehicles opening a chart of them took 270 ms (bars) and
// 650 ms (points), and changing every value 70 and 130 ms, where the target
// for the whole window is about 30 ms (20 times reading and splitting both
// files). One item that paints every mark takes a few milliseconds.
#pragma once

#include "ChartSeries.h"

#include <QGraphicsObject>

#include <functional>
#include <vector>

class QChart;
class QValueAxis;

class ChartPlot : public QGraphicsObject
{
    Q_OBJECT

public:
    enum class Kind { Bars, Points };

    // The chart is put in a scene before the item.
    explicit ChartPlot(QChart &chart);

    // The chart's axes that place the marks; set before any is drawn.
    void setAxes(QValueAxis &across, QValueAxis &up);

    void setMarks(Kind kind, std::vector<ChartSeries::Mark> marks);
    const std::vector<ChartSeries::Mark> &marks() const { return m_marks; }
    Kind kind() const { return m_kind; }

    // The vehicle drawn highlighted (a model row), or -1.
    void setCurrentRow(int row);
    int currentRow() const { return m_currentRow; }

    // The tooltip of a vehicle (a model row).
    void setToolTipSource(std::function<QString(int row)> toolTipOf)
    {
        m_toolTipOf = std::move(toolTipOf);
    }

    // The index in marks() of the mark at a point of the scene, or -1.
    int markAt(const QPointF &point) const;
    // A point of the scene on the mark, for pointing at it.
    QPointF pointOn(int index) const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    // The user clicked the mark of a vehicle (a model row).
    void rowClicked(int row);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // The chart's plot area in the scene, where the marks stand.
    QRectF area() const { return m_area; }
    QPointF place(double across, double up) const;
    // The bar's rectangle, from zeroUp() to its value.
    QRectF barOf(const ChartSeries::Mark &mark) const;
    double slotWidth() const;
    // Where bars start: zero, or the end of the up axis nearest to it.
    double zeroUp() const;
    void paintBars(QPainter &painter) const;
    void paintDenseBars(QPainter &painter) const;
    void paintPoints(QPainter &painter) const;
    // The tooltip and the pointer's shape where it rests.
    void pointerAt(const QPointF &point);
    int barAt(const QPointF &point) const;
    int pointAt(const QPointF &point) const;
    const ChartSeries::Mark *current() const;

    QChart &m_chart;
    // The plot area as last announced by the chart.
    QRectF m_area;
    QValueAxis *m_across = nullptr;
    QValueAxis *m_up = nullptr;
    QList<QMetaObject::Connection> m_axisConnections;
    Kind m_kind = Kind::Bars;
    std::vector<ChartSeries::Mark> m_marks;
    int m_currentRow = -1;
    std::function<QString(int)> m_toolTipOf;
    int m_pressed = -1;
};
