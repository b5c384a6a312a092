// What every window of the program shares in its look: the bold Arial of its
// captions, and positions given in twips (15 to a pixel at 96 dots per inch).
// It lives with the push button because every window links that.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QtGlobal>

namespace ProgramLook {

constexpr double TwipsPerPixel = 15.0;

inline int pixels(int twips)
{
    return qRound(twips / TwipsPerPixel);
}

inline QRect twipRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

inline QFont boldArial(qreal points)
{
    QFont font;
    // Liberation Sans has Arial's metrics, so captions fit where Arial is missing.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace ProgramLook
