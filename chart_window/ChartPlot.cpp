#include "ChartPlot.h"

#include "ValueMarks.h"

#include <QChart>
#include <QCursor>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>

using ChartSeries::Mark;

namespace {

const QColor PlainFill(70, 120, 190);
const QColor PlainEdge(35, 65, 115);
// Changed values in the tint of the fields, edged dark enough to stand out
// on the white plot.
const QColor ChangedFill = ValueMarks::ChangedTint;
const QColor ChangedEdge(150, 115, 0);
const QColor CurrentFill(25, 25, 25);

// Bars narrower than this many pixels stand side by side without a gap or
// an edge, a pixel column at a time.
constexpr double NarrowestBar = 3;
constexpr double PointRadius = 4;
constexpr double CurrentRadius = 6;
// How far from a mark the pointer may rest and still be on it, in pixels.
constexpr double Reach = 3;

// A point's marker, drawn once for a whole paint at the device's pixel ratio
// and then copied for each point: drawing 10,000 antialiased circles one by
// one took 78 ms, copying the image 6 ms.
QImage marker(double radius, const QColor &fill, const QColor &edge, qreal ratio)
{
    const int side = int(std::ceil((radius + 1) * 2 * ratio));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(edge, 1.2));
    painter.setBrush(fill);
    const double centre = side / ratio / 2;
    painter.drawEllipse(QPointF(centre, centre), radius, radius);
    return image;
}

} // namespace

ChartPlot::ChartPlot(QChart &chart) : m_chart(chart)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // The view is painted twice after most changes (again once the chart has
    // laid its axes out anew); the second time the marks come from Qt's item
    // cache instead of another 2 ms of painting 10,000 points.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    // Above the chart, whose own items would otherwise take the pointer.
    setZValue(m_chart.zValue() + 1);
    m_area = m_chart.mapRectToScene(m_chart.plotArea());
    // The scene is told before the item's bounds move with the plot area.
    connect(&m_chart, &QChart::plotAreaChanged, this, [this](const QRectF &plotArea) {
        prepareGeometryChange();
        m_area = m_chart.mapRectToScene(plotArea);
        update();
    });
}

void ChartPlot::setAxes(QValueAxis &across, QValueAxis &up)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_axisConnections))
        disconnect(connection);
    m_axisConnections.clear();
    m_across = &across;
    m_up = &up;
    for (QValueAxis *axis : {m_across, m_up})
        m_axisConnections << connect(axis, &QValueAxis::rangeChanged, this, [this] { update(); });
    update();
}

void ChartPlot::setMarks(Kind kind, std::vector<Mark> marks)
{
    m_kind = kind;
    m_marks = std::move(marks);
    m_pressed = -1;
    setToolTip(QString());
    update();
}

void ChartPlot::setCurrentRow(int row)
{
    if (row == m_currentRow)
        return;
    m_currentRow = row;
    update();
}

const Mark *ChartPlot::current() const
{
    if (m_currentRow < 0)
        return nullptr;
    const auto found = std::find_if(m_marks.cbegin(), m_marks.cend(),
                                    [this](const Mark &mark) { return mark.row == m_currentRow; });
    return found == m_marks.cend() ? nullptr : &*found;
}

QRectF ChartPlot::boundingRect() const
{
    constexpr double Margin = CurrentRadius + 2;
    return area().adjusted(-Margin, -Margin, Margin, Margin);
}

QPointF ChartPlot::place(double across, double up) const
{
    const QRectF a = area();
    if (!m_across || !m_up)
        return a.bottomLeft();
    // Halves all round, so that no difference of two numbers a file may
    // hold overflows.
    const auto share = [](double value, const QValueAxis &axis) {
        const double span = axis.max() / 2 - axis.min() / 2;
        return span > 0 ? (value / 2 - axis.min() / 2) / span : 0.0;
    };
    return {a.left() + share(across, *m_across) * a.width(),
            a.bottom() - share(up, *m_up) * a.height()};
}

double ChartPlot::zeroUp() const
{
    return m_up ? std::clamp(0.0, m_up->min(), m_up->max()) : 0.0;
}

double ChartPlot::slotWidth() const
{
    return area().width() / double(std::max<size_t>(m_marks.size(), 1));
}

QRectF ChartPlot::barOf(const Mark &mark) const
{
    const double zero = zeroUp();
    const QPointF top = place(mark.across, mark.up);
    const double base = place(mark.across, zero).y();
    const double slot = slotWidth();
    const double width = slot >= NarrowestBar ? slot * 0.8 : slot;
    return QRectF(top.x() - width / 2, std::min(top.y(), base), width, std::abs(base - top.y()));
}

void ChartPlot::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (area().isEmpty() || !m_across || !m_up)
        return;
    painter->save();
    // Points at the ends of the axes are drawn whole, over the axes.
    painter->setClipRect(m_kind == Kind::Points ? boundingRect() : area());
    // Bars stand on whole pixels; smoothing their edges took four times as
    // long for 1,000 bars (2.9 ms against 0.65 ms).
    painter->setRenderHint(QPainter::Antialiasing, m_kind == Kind::Points);
    if (m_kind == Kind::Points)
        paintPoints(*painter);
    else if (slotWidth() >= NarrowestBar)
        paintBars(*painter);
    else
        paintDenseBars(*painter);
    painter->restore();
}

void ChartPlot::paintBars(QPainter &painter) const
{
    for (const Mark &mark : m_marks) {
        painter.setPen(QPen(mark.changed ? ChangedEdge : PlainEdge, 1));
        painter.setBrush(mark.changed ? ChangedFill : PlainFill);
        painter.drawRect(barOf(mark));
    }
    if (const Mark *mark = current()) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(CurrentFill);
        painter.drawRect(barOf(*mark));
    }
}

void ChartPlot::paintDenseBars(QPainter &painter) const
{
    // More bars than pixels: each pixel column is filled once, as far up and
    // down as its bars reach, and edged at its ends. Filling 10,000 bars
    // one by one, ten or so in each pixel column, took 22 to 52 ms.
    const QRectF a = area();
    const int columns = std::max(1, int(std::ceil(a.width())));
    const double zero = place(0, zeroUp()).y();
    for (const bool changed : {false, true}) {
        std::vector<std::pair<double, double>> reach(size_t(columns), {zero, zero});
        for (const Mark &mark : m_marks) {
            if (mark.changed != changed)
                continue;
            const QRectF bar = barOf(mark);
            auto &[top, bottom] =
                reach[size_t(std::clamp(int(bar.center().x() - a.left()), 0, columns - 1))];
            top = std::min(top, bar.top());
            bottom = std::max(bottom, bar.bottom());
        }
        const QColor edge = changed ? ChangedEdge : PlainEdge;
        for (int column = 0; column < columns; ++column) {
            const auto [top, bottom] = reach[size_t(column)];
            if (bottom <= top)
                continue;
            const double x = a.left() + column;
            painter.fillRect(QRectF(x, top, 1, bottom - top), changed ? ChangedFill : PlainFill);
            painter.fillRect(QRectF(x, top, 1, 1), edge);
            if (bottom > zero)
                painter.fillRect(QRectF(x, bottom - 1, 1, 1), edge);
        }
    }
    if (const Mark *mark = current()) {
        // Wide enough to be seen among the others.
        QRectF bar = barOf(*mark);
        bar.setLeft(bar.center().x() - NarrowestBar / 2);
        bar.setWidth(NarrowestBar);
        painter.fillRect(bar, CurrentFill);
    }
}

void ChartPlot::paintPoints(QPainter &painter) const
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QImage plain = marker(PointRadius, PlainFill, PlainEdge, ratio);
    const QImage changed = marker(PointRadius, ChangedFill, ChangedEdge, ratio);
    const QPointF offset(plain.width() / ratio / 2, plain.height() / ratio / 2);
    // Off the plot nothing is drawn (the raster engine fails on images placed
    // far outside it).
    const QRectF shown = area().adjusted(-offset.x(), -offset.y(), offset.x(), offset.y());
    for (const Mark &mark : m_marks) {
        const QPointF centre = place(mark.across, mark.up);
        if (shown.contains(centre))
            painter.drawImage(centre - offset, mark.changed ? changed : plain);
    }
    const Mark *mark = current();
    if (mark && shown.contains(place(mark->across, mark->up))) {
        const QImage highlight = marker(CurrentRadius, CurrentFill, Qt::white, ratio);
        const QPointF middle(highlight.width() / ratio / 2, highlight.height() / ratio / 2);
        painter.drawImage(place(mark->across, mark->up) - middle, highlight);
    }
}

// --- Pointing at marks ---------------------------------------------------------

int ChartPlot::markAt(const QPointF &point) const
{
    if (!area().adjusted(-Reach, -Reach, Reach, Reach).contains(point))
        return -1;
    return m_kind == Kind::Points ? pointAt(point) : barAt(point);
}

int ChartPlot::barAt(const QPointF &point) const
{
    // The bars in the pixel column under the pointer, where many share one;
    // of those that reach the pointer, the one whose end is nearest to it.
    const QRectF a = area();
    const double slot = slotWidth();
    const int last = int(m_marks.size()) - 1;
    const int from = std::clamp(int(std::floor((point.x() - 0.5 - a.left()) / slot)), 0, last);
    const int to = std::clamp(int(std::floor((point.x() + 0.5 - a.left()) / slot)), 0, last);
    int found = -1;
    double nearest = 0;
    for (int index = from; index <= to && last >= 0; ++index) {
        const QRectF bar = barOf(m_marks[size_t(index)]);
        if (point.y() < bar.top() - Reach || point.y() > bar.bottom() + Reach)
            continue;
        const double end = m_marks[size_t(index)].up >= 0 ? bar.top() : bar.bottom();
        const double distance = std::abs(end - point.y());
        if (found < 0 || distance < nearest) {
            found = index;
            nearest = distance;
        }
    }
    return found;
}

int ChartPlot::pointAt(const QPointF &point) const
{
    // The nearest point within reach; of points at the same place, the one
    // drawn last, which is on top.
    int found = -1;
    double nearest = (PointRadius + Reach) * (PointRadius + Reach);
    for (size_t index = 0; index < m_marks.size(); ++index) {
        const QPointF d = place(m_marks[index].across, m_marks[index].up) - point;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance <= nearest) {
            found = int(index);
            nearest = distance;
        }
    }
    return found;
}

QPointF ChartPlot::pointOn(int index) const
{
    if (index < 0 || size_t(index) >= m_marks.size())
        return {};
    const Mark &mark = m_marks[size_t(index)];
    if (m_kind == Kind::Points)
        return place(mark.across, mark.up);
    const QRectF bar = barOf(mark);
    return {bar.center().x(), mark.up >= 0 ? bar.top() + 0.5 : bar.bottom() - 0.5};
}

void ChartPlot::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    pointerAt(event->scenePos());
}

void ChartPlot::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    pointerAt(event->scenePos());
}

void ChartPlot::pointerAt(const QPointF &point)
{
    const int index = markAt(point);
    if (index < 0) {
        setToolTip(QString());
        unsetCursor();
        return;
    }
    setToolTip(m_toolTipOf ? m_toolTipOf(m_marks[size_t(index)].row) : QString());
    setCursor(Qt::PointingHandCursor);
}

void ChartPlot::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    setToolTip(QString());
    unsetCursor();
}

void ChartPlot::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_pressed = markAt(event->scenePos());
    if (m_pressed < 0)
        event->ignore();
}

void ChartPlot::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const int pressed = std::exchange(m_pressed, -1);
    if (pressed >= 0 && markAt(event->scenePos()) == pressed)
        emit rowClicked(m_marks[size_t(pressed)].row);
}
