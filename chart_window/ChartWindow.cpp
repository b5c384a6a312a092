/*
 * Builds a row of choices, a chart view holding a ChartPlot and its ChartAxes, and a footer, then
 * keeps the chart in step with the vehicle model. Every trigger leads to refresh: toggling the
 * kind, choosing a column, any change in which rows m_rows shows or their order, an edit of a
 * charted column, and showing the window. refresh takes the rows on show, derives marks through
 * ChartSeries, fits the axes to them, hands them to the plot and updates the counts under the
 * chart. It does nothing while the window is hidden or m_rows is null, so nothing is drawn until
 * the window is shown.
 */
#include "ChartWindow.h"

#include "ChartAxes.h"
#include "ChartImage.h"
#include "ChartPlot.h"
#include "EditHistory.h"
#include "Platform.h"
#include "Session.h"
#include "ValueMarks.h"
#include "VehicleColumns.h"
#include "VehicleTableModel.h"

#include <QAbstractProxyModel>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStandardPaths>
#include <QToolTip>
#include <QVBoxLayout>

#include <numeric>

namespace {

const QString Title = QStringLiteral("Chart");

// The columns charted at first: mass, and mass against top speed.
constexpr int Mass = 0;
constexpr int MaxVelocity = 12;

// A list of the columns that hold numbers, each with its help as tooltip.
QComboBox *columnList(QWidget *parent, const char *name, int chosen)
{
    // Each item carries its column index as data; firstColumn and secondColumn read it back.
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    for (int column = 0; column < VehicleColumn::Count; ++column) {
        if (!VehicleColumn::holdsNumber(column))
            continue;
        list->addItem(VehicleColumn::name(column), column);
        list->setItemData(list->count() - 1, VehicleColumn::helpText(column), Qt::ToolTipRole);
    }
    // If the chosen column is not in the list, findData gives -1 and the list starts with nothing
    // chosen.
    list->setCurrentIndex(list->findData(chosen));
    // Every column shows at once, with no scrolling.
    list->setMaxVisibleItems(list->count());
    return list;
}

} // namespace

ChartWindow::ChartWindow(Session &session, Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window), m_vehicles(session.vehicles()), m_history(session.history()),
      m_platform(platform)
{
    setObjectName(QStringLiteral("frmChart"));
    // Marked while edits wait to be saved, as the other windows are.
    setWindowTitle(Title + QStringLiteral("[*]"));
    // The widgets must exist before the connections and followRows below, since both lead to
    // refresh, which reads them.
    buildWindow();
    addUndoKeys();
    connect(&m_vehicles, &QAbstractItemModel::dataChanged, this, &ChartWindow::vehiclesChanged);
    // Drops the row connections and clears m_rows so that refresh returns early from then on.
    connect(&m_vehicles, &QObject::destroyed, this, [this] {
        for (const QMetaObject::Connection &connection : std::as_const(m_rowConnections))
            disconnect(connection);
        m_rows = nullptr;
    });
    // Starts with the vehicle model itself: every vehicle in list order.
    followRows(nullptr);
    resize(900, 560);
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::buildWindow()
{
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buildChoices());
    buildChart();
    layout->addWidget(m_view, 1);
    layout->addLayout(buildFooter());
    // Sets the labels for the kind checked at first; its refresh returns because the window is not
    // yet shown.
    kindChanged();
}

QLayout *ChartWindow::buildChoices()
{
    optOneValue = new QRadioButton(QStringLiteral("&One value"), this);
    optOneValue->setObjectName(QStringLiteral("optOneValue"));
    optOneValue->setToolTip(QStringLiteral("A bar for each vehicle"));
    // The two buttons share a parent, so they are exclusive and one value is the default.
    optOneValue->setChecked(true);
    optTwoValues = new QRadioButton(QStringLiteral("&Two values"), this);
    optTwoValues->setObjectName(QStringLiteral("optTwoValues"));
    optTwoValues->setToolTip(QStringLiteral("A point for each vehicle, one value across, one up"));
    lblValue = new QLabel(this);
    lblValue->setObjectName(QStringLiteral("lblValue"));
    cmbValue = columnList(this, "cmbValue", Mass);
    lblValue->setBuddy(cmbValue);
    lblUp = new QLabel(QStringLiteral("&Up:"), this);
    lblUp->setObjectName(QStringLiteral("lblUp"));
    cmbUp = columnList(this, "cmbUp", MaxVelocity);
    lblUp->setBuddy(cmbUp);

    auto *row = new QHBoxLayout;
    row->addWidget(optOneValue);
    row->addWidget(optTwoValues);
    // A gap of one line's height between the choice of kind and the column lists.
    row->addSpacing(fontMetrics().height());
    row->addWidget(lblValue);
    row->addWidget(cmbValue);
    row->addWidget(lblUp);
    row->addWidget(cmbUp);
    row->addStretch(1);
    // Only the second button is connected: checking either one toggles it.
    connect(optTwoValues, &QRadioButton::toggled, this, &ChartWindow::kindChanged);
    for (QComboBox *list : {cmbValue, cmbUp})
        connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this, &ChartWindow::refresh);
    return row;
}

void ChartWindow::buildChart()
{
    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->setBackgroundRoundness(0);
    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(QStringLiteral("chtVehicles"));
    m_view->setFrameShape(QFrame::NoFrame);
    // The view is painted without smoothing: the frame's lines are upright
    // or level, text is smoothed anyway, and the points' markers are made
    // smooth. Smoothing everything made opening on 10,000 bars a third
    // slower.
    m_view->viewport()->installEventFilter(this);
    // The chart is already in the view's scene, which ChartPlot needs before it is made.
    m_plot = new ChartPlot(*m_chart);
    m_view->scene()->addItem(m_plot);
    // The plot asks this window for a tooltip text when the pointer rests on a mark.
    m_plot->setToolTipSource([this](int row) { return toolTipOf(row); });
    connect(m_plot, &ChartPlot::rowClicked, this, &ChartWindow::rowChosen);
    // Made last, since it needs both the chart and the plot.
    m_axes = std::make_unique<ChartAxes>(*m_chart, *m_plot);
}

QLayout *ChartWindow::buildFooter()
{
    lblVehicles = new QLabel(this);
    lblVehicles->setObjectName(QStringLiteral("lblVehicles"));
    lblLeftOut = new QLabel(this);
    lblLeftOut->setObjectName(QStringLiteral("lblLeftOut"));
    auto *scaleLabel = new QLabel(QStringLiteral("Image &resolution:"), this);
    scaleLabel->setObjectName(QStringLiteral("lblImageScale"));
    cmbImageScale = new QComboBox(this);
    cmbImageScale->setObjectName(QStringLiteral("cmbImageScale"));
    // The item data is the scale that saveImage passes to ChartImage::render.
    cmbImageScale->addItem(QStringLiteral("The screen's"), 1);
    cmbImageScale->addItem(QStringLiteral("Twice the screen's"), 2);
    scaleLabel->setBuddy(cmbImageScale);
    cmdSaveImage = new QPushButton(QStringLiteral("&Save chart as image..."), this);
    cmdSaveImage->setObjectName(QStringLiteral("cmdSaveImage"));
    connect(cmdSaveImage, &QPushButton::clicked, this, &ChartWindow::saveImage);

    auto *counts = new QVBoxLayout;
    counts->addWidget(lblVehicles);
    counts->addWidget(lblLeftOut);
    auto *row = new QHBoxLayout;
    // The counts take the spare width, keeping the image controls together on the right.
    row->addLayout(counts, 1);
    row->addWidget(scaleLabel);
    row->addWidget(cmbImageScale);
    row->addWidget(cmdSaveImage);
    return row;
}

void ChartWindow::addUndoKeys()
{
    // The history's own actions carry its keys, as in the other windows.
    addAction(m_history.undoAction());
    addAction(m_history.redoAction());
    // Shows the current state at once; after that the history's signal keeps the title's mark up
    // to date.
    setWindowModified(m_history.hasUnsavedChanges());
    connect(&m_history, &EditHistory::unsavedChanged, this, &QWidget::setWindowModified);
}

void ChartWindow::kindChanged()
{
    // The ampersand gives the label a shortcut key that moves focus to cmbValue, its buddy.
    lblValue->setText(twoValues() ? QStringLiteral("&Across:") : QStringLiteral("&Value:"));
    lblUp->setVisible(twoValues());
    cmbUp->setVisible(twoValues());
    refresh();
}

bool ChartWindow::twoValues() const
{
    return optTwoValues->isChecked();
}

int ChartWindow::firstColumn() const
{
    return cmbValue->currentData().toInt();
}

int ChartWindow::secondColumn() const
{
    return cmbUp->currentData().toInt();
}

// --- Following the vehicles -------------------------------------------------------

void ChartWindow::followRows(QAbstractProxyModel *rows)
{
    // Disconnecting first stops a model that is no longer followed from calling refresh.
    for (const QMetaObject::Connection &connection : std::as_const(m_rowConnections))
        disconnect(connection);
    m_rowConnections.clear();
    QAbstractItemModel *model = rows ? static_cast<QAbstractItemModel *>(rows) : &m_vehicles;
    m_rows = model;
    // Whatever changes which rows are on show, or their order.
    m_rowConnections
        << connect(model, &QAbstractItemModel::modelReset, this, &ChartWindow::refresh)
        << connect(model, &QAbstractItemModel::layoutChanged, this, &ChartWindow::refresh)
        << connect(model, &QAbstractItemModel::rowsInserted, this, &ChartWindow::refresh)
        << connect(model, &QAbstractItemModel::rowsRemoved, this, &ChartWindow::refresh)
        << connect(model, &QAbstractItemModel::rowsMoved, this, &ChartWindow::refresh);
    if (rows) {
        // When the proxy is destroyed, the window falls back to the vehicle model. This connection
        // is stored too, so a later call drops it.
        m_rowConnections << connect(rows, &QObject::destroyed, this,
                                    [this] { followRows(nullptr); });
    }
    refresh();
}

void ChartWindow::showRow(int row)
{
    m_plot->setCurrentRow(row);
}

void ChartWindow::vehiclesChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // True if the column lies within the changed range. For example, with columns 3 to 5 changed
    // and the chart on column 0 alone, nothing is redrawn.
    const auto touched = [&](int column) {
        return column >= topLeft.column() && column <= bottomRight.column();
    };
    // The second column matters only when two values are charted.
    if (touched(firstColumn()) || (twoValues() && touched(secondColumn())))
        refresh();
}

std::vector<int> ChartWindow::rowsOnShow() const
{
    const int count = m_vehicles.rowCount();
    std::vector<int> rows;
    const auto *proxy = qobject_cast<const QAbstractProxyModel *>(m_rows.data());
    // With no proxy, the rows are simply 0 to count - 1; a count of 3 gives 0, 1 and 2.
    if (!proxy) {
        rows.resize(size_t(count));
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }
    rows.reserve(size_t(proxy->rowCount()));
    for (int shown = 0; shown < proxy->rowCount(); ++shown) {
        // The proxy's row is turned into a row of the vehicle model.
        const int row = proxy->mapToSource(proxy->index(shown, 0)).row();
        // Rows that do not map to a row of the vehicle model, such as -1 from an invalid index,
        // are skipped.
        if (row >= 0 && row < count)
            rows.push_back(row);
    }
    return rows;
}

void ChartWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A refresh skipped while the window was hidden is made up here.
    refresh();
}

void ChartWindow::refresh()
{
    // A hidden window is brought up to date when it is shown again.
    if (!isVisible() || !m_rows)
        return;
    const std::vector<int> rows = rowsOnShow();
    const GameData &data = m_vehicles.gameData();
    const int first = firstColumn();
    ChartSeries::Marks series;
    if (twoValues()) {
        // The axes are fitted to the same marks before the plot receives them.
        series = ChartSeries::points(data, rows, first, secondColumn());
        m_axes->fitPoints(series.marks, VehicleColumn::name(first),
                          VehicleColumn::name(secondColumn()));
    } else {
        series = ChartSeries::bars(data, rows, first);
        m_axes->fitBars(series.marks, namesOf(series.marks), vehiclesText(int(rows.size())),
                        VehicleColumn::name(first));
    }
    // The marks move into the plot; after this, only series.leftOut is read.
    m_plot->setMarks(twoValues() ? ChartPlot::Kind::Points : ChartPlot::Kind::Bars,
                     std::move(series.marks));
    cmbValue->setToolTip(VehicleColumn::helpText(first));
    cmbUp->setToolTip(VehicleColumn::helpText(secondColumn()));
    lblVehicles->setText(vehiclesText(int(rows.size())));
    lblLeftOut->setText(leftOutText(series.leftOut));
    // The line under the chart is hidden when no vehicle is left out.
    lblLeftOut->setVisible(series.leftOut > 0);
}

QStringList ChartWindow::namesOf(const std::vector<ChartSeries::Mark> &marks) const
{
    QStringList names;
    // Past ChartAxes::MostNames bars, no names are given at all.
    if (marks.size() > size_t(ChartAxes::MostNames))
        return names;
    for (const ChartSeries::Mark &mark : marks)
        names << m_vehicles.headerData(mark.row, Qt::Vertical).toString();
    // The axis takes each name once.
    if (QSet<QString>(names.cbegin(), names.cend()).size() != names.size())
        names.clear();
    return names;
}

QString ChartWindow::vehiclesText(int shown) const
{
    // When a proxy is followed, the text reads "x of y vehicles"; otherwise it gives the total.
    if (qobject_cast<const QAbstractProxyModel *>(m_rows.data())) {
        return QStringLiteral("%1 of %2 vehicles, as the All Vehicles window shows them")
            .arg(shown)
            .arg(m_vehicles.rowCount());
    }
    return QStringLiteral("All %1 vehicles, in list order").arg(shown);
}

QString ChartWindow::leftOutText(int leftOut) const
{
    if (leftOut == 0)
        return QString();
    QString values = VehicleColumn::name(firstColumn());
    // The second column is named only when it differs, so charting a column against itself names
    // it once.
    if (twoValues() && secondColumn() != firstColumn())
        values += QStringLiteral(" or ") + VehicleColumn::name(secondColumn());
    if (leftOut == 1)
        return QStringLiteral("1 vehicle left out: its %1 is not a number").arg(values);
    return QStringLiteral("%1 vehicles left out: their %2 is not a number")
        .arg(leftOut)
        .arg(values);
}

// --- Tooltips --------------------------------------------------------------------

QString ChartWindow::toolTipOf(int row) const
{
    // The tooltip starts with the vehicle's name, then gives one line per charted column, each
    // followed by the value's own marks text when there is one.
    QStringList lines{m_vehicles.headerData(row, Qt::Vertical).toString()};
    QList<int> columns{firstColumn()};
    if (twoValues())
        columns << secondColumn();
    for (const int column : std::as_const(columns)) {
        const QModelIndex index = m_vehicles.index(row, column);
        lines << QStringLiteral("%1: %2").arg(VehicleColumn::name(column), index.data().toString());
        if (const QString marks = ValueMarks::toolTip(index); !marks.isEmpty())
            lines << marks;
    }
    return lines.join(u'\n');
}

QString ChartWindow::axisHelpAt(const QPoint &point) const
{
    // The plot area is mapped from chart to scene to viewport; boundingRect turns the mapped
    // polygon back into a rectangle.
    const QRect area =
        m_view->mapFromScene(m_chart->mapRectToScene(m_chart->plotArea())).boundingRect();
    // Left of the plot area, within its height, is the up axis: the second column for points, or
    // the bars' value otherwise.
    if (point.x() < area.left() && point.y() >= area.top() && point.y() <= area.bottom())
        return VehicleColumn::helpText(twoValues() ? secondColumn() : firstColumn());
    // The axis below explains a column only for points; with bars, that axis holds the vehicles'
    // places, not a column.
    if (twoValues() && point.y() > area.bottom() && point.x() >= area.left() &&
        point.x() <= area.right())
        return VehicleColumn::helpText(firstColumn());
    return QString();
}

bool ChartWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString text = axisHelpAt(help->pos());
        if (!text.isEmpty()) {
            QToolTip::showText(help->globalPos(), text, m_view->viewport());
            // Returning true keeps the default tooltip from showing; other tooltip events go on to
            // the scene and the plot.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- The image -----------------------------------------------------------------------

QString ChartWindow::suggestedFileName() const
{
    QString name = VehicleColumn::name(firstColumn());
    if (twoValues())
        name += QStringLiteral(" and ") + VehicleColumn::name(secondColumn());
    // In the pictures folder, or the home folder where there is none.
    QDir folder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    // If there is no pictures folder, the file goes in the home folder.
    if (!folder.exists())
        folder = QDir::home();
    return folder.filePath(name + QStringLiteral(".png"));
}

void ChartWindow::saveImage()
{
    const QString path =
        m_platform.chooseSaveFile(this, QStringLiteral("Save chart as image"), suggestedFileName(),
                                  QStringLiteral("PNG images (*.png)"));
    // An empty path means the user cancelled.
    if (path.isEmpty())
        return;
    const QImage image = ChartImage::render(*m_view, cmbImageScale->currentData().toInt());
    // writePng returns an empty text on success, and otherwise the reason, which is shown in the
    // message.
    const QString why = ChartImage::writePng(image, path);
    if (!why.isEmpty()) {
        m_platform.showMessage(this, Platform::MessageIcon::Warning, Title,
                               QStringLiteral("The chart was not saved as \"%1\".\n%2")
                                   .arg(QDir::toNativeSeparators(path), why));
    }
}
