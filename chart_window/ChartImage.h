// A chart kept as a picture: the widget drawn into an image at the screen's
// resolution or a multiple of it, and the image written as a PNG file,
// saying why when it cannot be.
#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace ChartImage {

// The widget as the screen shows it, scale times as many pixels each way
// (its text and lines drawn anew at that size, not enlarged).
QImage render(QWidget &widget, int scale);

// Writes the image as PNG, replacing the file only once it is whole. Empty
// when it was written; else why not, as the system says it.
QString writePng(const QImage &image, const QString &path);

} // namespace ChartImage
