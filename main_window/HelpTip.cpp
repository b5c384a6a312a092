#include "HelpTip.h"

#include <QFontMetrics>
#include <QToolTip>
#include <QWidget>

namespace {

// At most this many characters of average width to a line.
constexpr int Characters = 60;

} // namespace

QString HelpTip(const QString &plainText)
{
    const QFontMetrics metrics(QToolTip::font());
    const int measure = metrics.averageCharWidth() * Characters;
    if (metrics.horizontalAdvance(plainText) <= measure)
        return plainText;
    // A one-cell table is the only box of a given width that Qt's rich text
    // knows; pre-wrap keeps every blank and line break of the plain text.
    return QStringLiteral("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td style=\"white-space:pre-wrap\">%2</td></tr></table>")
        .arg(QString::number(measure), plainText.toHtmlEscaped());
}

void SetHelpTip(QWidget *widget, const QString &plainText)
{
    widget->setToolTip(HelpTip(plainText));
    widget->setAccessibleDescription(plainText);
}
