// Draws every picture and icon of the editor and writes them as PNG files
// with an alpha channel. Each picture is drawn twice, at its natural size and
// at twice the pixels (name@2x.png), from the same vector shapes, so the
// high-density variant is as sharp as the normal one instead of an enlarged
// copy of it.
//
// Usage: make_pictures <resources folder>
// writes <folder>/pictures/*.png, <folder>/icons/tarvik*.png and
// <folder>/icons/hicolor/<N>x<N>/apps/tarvik.png.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTextStream>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

const QColor PanelColour(15, 19, 146);
const QColor PanelLight(132, 136, 238);
const QColor PanelLightSoft(70, 75, 205);
const QColor PanelDark(2, 3, 44);
const QColor PanelDarkSoft(8, 10, 92);

const QColor CarBody(148, 149, 98);
const QColor CarCrease(112, 113, 70);
const QColor CarHighlight(181, 182, 134);
const QColor CarTrim(58, 58, 48);
const QColor CarHeadlight(250, 243, 186);
const QColor CarTailLight(196, 36, 30);

const QColor Tyre(16, 16, 16);
const QColor TyreWall(52, 52, 54);
const QColor Rim(168, 169, 174);
const QColor RimLight(214, 215, 220);
const QColor RimShade(108, 109, 116);
const QColor Hub(40, 40, 44);

QImage blankImage(QSize logical, qreal scale)
{
    QImage image(logical * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Boolean operations on paths flatten curves, so they are done on paths that
// are already at the output's pixel size; otherwise the curves of a 2x picture
// would show the facets of the 1x one.
QPainterPath atScale(const QPainterPath &path, qreal scale)
{
    return QTransform::fromScale(scale, scale).map(path);
}

QPainterPath roundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// The rim of a raised panel lit from the upper left: the strip of the shape
// that a copy shifted down and right does not cover is lit, the strip that a
// copy shifted up and left does not cover is in shadow. The two strips taper
// off at the other two corners as a real bevel does.
void drawBevel(QPainter &painter, const QPainterPath &shape, qreal width, const QColor &light,
               const QColor &dark)
{
    painter.fillPath(shape.subtracted(shape.translated(width, width)), light);
    painter.fillPath(shape.subtracted(shape.translated(-width, -width)), dark);
}

void drawPanel(QPainter &painter, QSizeF size, qreal radius, qreal scale)
{
    const QPainterPath shape = atScale(roundedRect(QRectF(QPointF(0, 0), size), radius), scale);
    painter.fillPath(shape, PanelColour);
    // Two steps of shading make the rim read as rounded rather than as a
    // drawn frame.
    drawBevel(painter, shape, 3 * scale, PanelLightSoft, PanelDarkSoft);
    drawBevel(painter, shape, 1.5 * scale, PanelLight, PanelDark);
}

QImage panelPicture(QSize size, qreal radius, qreal scale)
{
    QImage image = blankImage(size, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPanel(painter, size, radius, scale);
    return image;
}

// The car stands in a 304 x 103 picture with its front to the right. The
// wheel pictures are placed by the window at fixed offsets from the car, so
// the arches are centred on the wheels at rest: rear wheel centre x 57, front
// wheel centre x 249, both at y 93.
constexpr qreal RearAxle = 57;
constexpr qreal FrontAxle = 249;
constexpr qreal AxleHeight = 93;
constexpr qreal ArchRadius = 29.5;

QPainterPath carSilhouette()
{
    QPainterPath body;
    body.moveTo(9, 97);
    body.lineTo(5, 92);
    body.lineTo(4, 72);
    body.cubicTo(4, 60, 7, 53, 17, 51);
    // Boot lid, low enough that the heading over the picture's upper-left
    // corner stays readable.
    body.quadTo(46, 48, 76, 48);
    body.cubicTo(86, 36, 96, 24, 106, 20);
    body.quadTo(140, 14, 170, 16);
    body.cubicTo(180, 17, 186, 20, 194, 27);
    body.lineTo(218, 46);
    body.quadTo(256, 47, 282, 52);
    body.cubicTo(294, 55, 300, 62, 300, 72);
    body.lineTo(300, 88);
    body.lineTo(296, 97);
    body.closeSubpath();
    return body;
}

QPainterPath carWindows()
{
    QPainterPath windows;
    // Behind the centre pillar, following the slope of the rear screen.
    windows.moveTo(86, 45);
    windows.cubicTo(95, 35, 102, 27, 111, 24);
    windows.quadTo(126, 22, 140, 22);
    windows.lineTo(140, 45);
    windows.closeSubpath();
    // Ahead of the centre pillar, following the windscreen.
    windows.moveTo(147, 22);
    windows.quadTo(160, 21, 170, 22);
    windows.cubicTo(177, 23, 181, 25, 187, 30);
    windows.lineTo(206, 45);
    windows.lineTo(147, 45);
    windows.closeSubpath();
    return windows;
}

QPainterPath carArches()
{
    return circle(QPointF(RearAxle, AxleHeight), ArchRadius)
        .united(circle(QPointF(FrontAxle, AxleHeight), ArchRadius));
}

void drawCarDetails(QPainter &painter, qreal scale)
{
    painter.save();
    painter.scale(scale, scale);
    painter.setBrush(Qt::NoBrush);

    // Shoulder highlight and crease along the flank.
    painter.setPen(QPen(CarHighlight, 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(12, 56), QPointF(290, 58));
    painter.setPen(QPen(CarCrease, 1, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(12, 58.2), QPointF(290, 60.2));

    // Door seams: rear door, centre pillar, front door.
    QPainterPath seams;
    seams.moveTo(88, 48);
    seams.quadTo(86, 62, 90, 86);
    seams.moveTo(143.5, 22);
    seams.lineTo(143.5, 90);
    seams.moveTo(206, 47);
    seams.quadTo(212, 66, 207, 86);
    seams.moveTo(90, 86);
    seams.lineTo(207, 88);
    painter.setPen(QPen(CarCrease, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(seams);

    // Door handles.
    painter.setPen(Qt::NoPen);
    painter.setBrush(CarTrim);
    painter.drawRoundedRect(QRectF(126, 62, 10, 2.5), 1, 1);
    painter.drawRoundedRect(QRectF(188, 62, 10, 2.5), 1, 1);

    // Bumpers.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(CarTrim);
    painter.drawRoundedRect(QRectF(3.5, 80, 24, 8), 2.5, 2.5);
    painter.drawRoundedRect(QRectF(279, 80, 22, 8), 2.5, 2.5);

    // Lamps.
    painter.setBrush(CarHeadlight);
    painter.drawRoundedRect(QRectF(287, 60, 12, 7), 2.5, 2.5);
    painter.setBrush(CarTailLight);
    painter.drawRoundedRect(QRectF(4, 58, 7, 8), 2, 2);
    painter.restore();
}

QImage carPicture(qreal scale)
{
    QImage image = blankImage(QSize(304, 103), scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Windows and arches are holes in the body, not painted shapes: the page
    // behind the picture shows through them, and the wheels sit in front.
    const QPainterPath body = atScale(carSilhouette(), scale)
                                  .subtracted(atScale(carWindows(), scale))
                                  .subtracted(atScale(carArches(), scale));
    painter.fillPath(body, CarBody);

    // The details are clipped to the body so that nothing spills into the
    // windows or the arches.
    painter.save();
    painter.setClipPath(body);
    drawCarDetails(painter, scale);
    painter.restore();

    painter.strokePath(body,
                       QPen(Qt::black, 1.3 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return image;
}

void drawWheel(QPainter &painter, QPointF centre, qreal radius)
{
    // Proportions of a 50 pixel wheel, scaled to the radius asked for.
    const qreal unit = radius / 25;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Tyre);
    painter.drawEllipse(centre, 25 * unit, 25 * unit);
    painter.setPen(QPen(TyreWall, 1.5 * unit));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 19.5 * unit, 19.5 * unit);

    painter.setPen(QPen(RimShade, 1 * unit));
    painter.setBrush(Rim);
    painter.drawEllipse(centre, 16 * unit, 16 * unit);
    // Light falls on the upper-left of the rim's lip.
    painter.setPen(QPen(RimLight, 1.6 * unit, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(centre.x() - 14 * unit, centre.y() - 14 * unit, 28 * unit, 28 * unit),
                    70 * 16, 110 * 16);

    painter.setPen(Qt::NoPen);
    painter.setBrush(RimShade);
    for (int i = 0; i < 5; ++i) {
        const qreal angle = qDegreesToRadians(-90.0 + 72 * i);
        const QPointF hole(centre.x() + 9.5 * unit * std::cos(angle),
                           centre.y() + 9.5 * unit * std::sin(angle));
        painter.drawEllipse(hole, 3 * unit, 3 * unit);
    }
    painter.setBrush(Hub);
    painter.drawEllipse(centre, 5 * unit, 5 * unit);
    painter.setBrush(RimShade);
    painter.drawEllipse(centre, 1.8 * unit, 1.8 * unit);
}

QImage wheelPicture(qreal scale)
{
    QImage image = blankImage(QSize(50, 50), scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawWheel(painter, QPointF(25, 25) * scale, 25 * scale);
    return image;
}

// The program's icon: the car of the suspension sample, shortened, on the
// panel blue. It is designed on a 32 unit grid and drawn at each size from
// the same shapes; below 32 pixels the details that would only blur are left
// out.
QImage iconPicture(int pixels)
{
    const qreal scale = pixels / 32.0;
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPainterPath tile = atScale(roundedRect(QRectF(0, 0, 32, 32), 6), scale);
    painter.fillPath(tile, PanelColour);
    if (pixels >= 32)
        drawBevel(painter, tile, 2 * scale, PanelLightSoft, PanelDarkSoft);
    drawBevel(painter, tile, std::max(1.0, scale), PanelLight, PanelDark);

    QPainterPath body;
    body.moveTo(3, 23);
    body.lineTo(2.5, 17.5);
    body.quadTo(2.5, 15, 5, 14.7);
    body.lineTo(8.5, 14.3);
    body.lineTo(11.5, 9.3);
    body.quadTo(12.3, 8.2, 14, 8.1);
    body.lineTo(19.5, 8.1);
    body.quadTo(21, 8.2, 22, 9.3);
    body.lineTo(25, 14);
    body.quadTo(29.5, 14.8, 29.5, 17.5);
    body.lineTo(29.5, 21.5);
    body.lineTo(28.5, 23);
    body.closeSubpath();

    QPainterPath windows;
    windows.addPolygon(QPolygonF(
        {QPointF(10.6, 14), QPointF(12.9, 10.2), QPointF(15.6, 10.2), QPointF(15.6, 14)}));
    windows.closeSubpath();
    windows.addPolygon(
        QPolygonF({QPointF(17.2, 14), QPointF(17.2, 10.2), QPointF(20.6, 10.2), QPointF(23, 14)}));
    windows.closeSubpath();

    const QPointF rear(8.5, 23);
    const QPointF front(23.5, 23);
    const qreal wheelRadius = 3.9;
    const QPainterPath arches =
        circle(rear, wheelRadius + 0.9).united(circle(front, wheelRadius + 0.9));

    const bool small = pixels < 32;
    QPainterPath car = atScale(body, scale).subtracted(atScale(arches, scale));
    if (!small)
        car = car.subtracted(atScale(windows, scale));
    painter.fillPath(car, CarBody);
    if (small) {
        // Openings would close up at this size; dark glass keeps the cabin
        // readable.
        painter.fillPath(atScale(windows, scale), QColor(20, 24, 80));
    }
    painter.save();
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(CarHeadlight);
    painter.drawRect(QRectF(27.6, 16, 1.9, 1.6));
    painter.setBrush(CarTailLight);
    painter.drawRect(QRectF(2.5, 16, 1.4, 1.6));
    painter.restore();
    painter.strokePath(car, QPen(Qt::black, small ? 0.8 : std::max(1.0, 0.7 * scale), Qt::SolidLine,
                                 Qt::RoundCap, Qt::RoundJoin));

    if (small) {
        // A plain disc with a light centre reads as a wheel at this size;
        // the full wheel turns to grey mush.
        for (const QPointF &axle : {rear, front}) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Tyre);
            painter.drawEllipse(axle * scale, wheelRadius * scale, wheelRadius * scale);
            painter.setBrush(Rim);
            painter.drawEllipse(axle * scale, 1.9 * scale, 1.9 * scale);
        }
    } else {
        drawWheel(painter, rear * scale, wheelRadius * scale);
        drawWheel(painter, front * scale, wheelRadius * scale);
    }
    return image;
}

bool writePicture(const QImage &image, const QString &path, QTextStream &err)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        err << "cannot create the folder of " << path << '\n';
        return false;
    }
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
        err << "cannot write " << path << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs the image plugins but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        err << "usage: make_pictures <resources folder>\n";
        return 2;
    }
    const QDir out(args.at(1));

    struct Panel
    {
        const char *name;
        QSize size;
        qreal radius;
    };
    const Panel panels[] = {
        {"imgBox", QSize(350, 350), 12},
        {"imgCombo", QSize(230, 35), 8},
        {"imgControls", QSize(181, 221), 12},
    };

    bool ok = true;
    for (const qreal scale : {1.0, 2.0}) {
        const QString suffix = scale > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png");
        const QString pictures = out.filePath(QStringLiteral("pictures/"));
        for (const Panel &panel : panels) {
            ok &= writePicture(panelPicture(panel.size, panel.radius, scale),
                               pictures + QLatin1String(panel.name) + suffix, err);
        }
        ok &= writePicture(carPicture(scale), pictures + QStringLiteral("imgCar") + suffix, err);
        ok &= writePicture(wheelPicture(scale), pictures + QStringLiteral("wheel") + suffix, err);
        ok &= writePicture(iconPicture(qRound(32 * scale)),
                           out.filePath(QStringLiteral("icons/tarvik") + suffix), err);
    }
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral("icons/hicolor/%1x%1/apps/tarvik.png").arg(size);
        ok &= writePicture(iconPicture(size), out.filePath(path), err);
    }
    return ok ? 0 : 1;
}
