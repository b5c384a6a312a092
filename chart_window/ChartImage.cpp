/*
 * Draws a widget into a white-backed image and writes images as PNG through a QSaveFile, so an
 * existing file is replaced only when the whole image has been committed.
 */
#include "ChartImage.h"

#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QWidget>

namespace ChartImage {

QImage render(QWidget &widget, int scale)
{
    // For example, a 200 by 100 widget at pixel ratio 2 with scale 3 gives a 1200 by 600 image;
    // setting the image's ratio lets the widget paint in its own units.
    const qreal ratio = widget.devicePixelRatioF() * scale;
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    widget.render(&painter);
    painter.end();
    return image;
}

QString writePng(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        // The file's reason (a full disk, say) says more than the writer's.
        const QString why =
            file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        // Discards the partial file, leaving any earlier file at the path as it was.
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

} // namespace ChartImage
