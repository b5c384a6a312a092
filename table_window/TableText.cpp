#include "TableText.h"

#include <cmath>

namespace TableText {

namespace {

// An optional sign, digits and at most one full stop, with a digit
// somewhere. Sorting asks this of every row, so it is a plain walk rather
// than a regular expression.
template <class Text> bool isPlainNumber(const Text &text)
{
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    bool digits = false;
    bool point = false;
    for (; at < text.size(); ++at) {
        const auto c = text[at];
        if (c >= u'0' && c <= u'9') {
            digits = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

} // namespace

std::optional<double> number(QStringView text)
{
    if (!isPlainNumber(text))
        return std::nullopt;
    // QString's own conversion ignores the locale: the full stop is the
    // decimal point everywhere.
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> number(QByteArrayView bytes)
{
    if (!isPlainNumber(bytes))
        return std::nullopt;
    bool ok = false;
    const double value = bytes.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString writtenLike(QStringView like, double value)
{
    const qsizetype point = like.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(like.size() - point - 1);
    QString result = QString::number(value, 'f', decimals);
    // "5." keeps its point, so that the value still reads as it was written.
    if (point >= 0 && decimals == 0)
        result += u'.';
    return result;
}

std::optional<QString> scaled(QStringView text, double factor)
{
    const std::optional<double> value = number(text);
    if (!value)
        return std::nullopt;
    return writtenLike(text, *value * factor);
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
