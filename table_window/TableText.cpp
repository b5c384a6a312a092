#include "TableText.h"

#include "VehicleColumns.h"

#include <QByteArrayView>

namespace TableText {

std::optional<double> number(QStringView text)
{
    // A number is ASCII; any other character makes the text no number.
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
    }
    return VehicleColumn::number(text.toLatin1());
}

std::optional<double> number(QByteArrayView bytes)
{
    return VehicleColumn::number(bytes);
}

Shape shapeOf(QByteArrayView number)
{
    const qsizetype point = number.indexOf('.');
    if (point < 0)
        return {};
    // The decimals stop at an exponent: a scaled "1.5e3" is written "1650.0".
    qsizetype end = point + 1;
    while (end < number.size() && number[end] >= '0' && number[end] <= '9')
        ++end;
    return {int(end - point - 1), true};
}

QByteArray written(double value, Shape shape)
{
    QByteArray result = QByteArray::number(value, 'f', shape.decimals);
    // "5." keeps its point, so that the value still reads as it was written.
    if (shape.point && shape.decimals == 0)
        result += '.';
    return result;
}

std::optional<double> factor(QStringView text)
{
    QString plain = text.trimmed().toString();
    plain.replace(u',', u'.');
    return number(plain);
}

QString toTabSeparated(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        text += row.join(u'\t');
        text += u'\n';
    }
    return text;
}

QList<QStringList> fromTabSeparated(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (plain.endsWith(u'\n'))
        plain.chop(1);
    QList<QStringList> rows;
    if (plain.isEmpty())
        return rows;
    for (const QString &line : plain.split(u'\n'))
        rows.append(line.split(u'\t'));
    return rows;
}

} // namespace TableText
