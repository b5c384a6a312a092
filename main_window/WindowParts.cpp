/*
 * Builders that each create one label or picture under a parent, give it an object name and a
 * fixed geometry, and return it for further setup.
 */
#include "WindowParts.h"

#include <QIcon>
#include <QLabel>
#include <QPalette>

namespace WindowParts {

QLabel *addPicture(QWidget *parent, const char *name, const QString &path, const QRect &rect)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QLatin1String(name));
    // QIcon picks the file's @2x variant on a high-density screen, which a
    // plain QPixmap load does not.
    picture->setPixmap(QIcon(path).pixmap(rect.size(), parent->devicePixelRatioF()));
    // A pixmap smaller than its rectangle stays in the top left corner rather than being centred.
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setGeometry(rect);
    return picture;
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QFont &font,
                 const QColor &color, const QRect &rect)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    // A caption holding angle brackets is shown as written, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only the text colour is set; the label fills no background, so its parent shows through.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setGeometry(rect);
    return label;
}

} // namespace WindowParts
