// Small builders for the labels and pictures of the editor's windows.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace WindowParts {

// A picture from the resources; a high-density screen gets its @2x variant.
QLabel *addPicture(QWidget *parent, const char *name, const QString &path, const QRect &rect);

// A label with a transparent background and plain text.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QFont &font,
                 const QColor &color, const QRect &rect);

} // namespace WindowParts
