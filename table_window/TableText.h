// The texts the table window reads and writes besides single values:
// numbers scaled the way a player wrote them, and the tab-separated text
// that spreadsheets copy and paste. Plain functions, no widgets.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace TableText {

// The number a value stands for, as VehicleColumn::number reads it.
std::optional<double> number(QStringView text);
// The same of a value's bytes as the files hold them.
std::optional<double> number(QByteArrayView bytes);

// How a number is written: how many decimals it has, and whether it has a
// full stop ("5." has one and none). A scaled number is written plainly in
// that shape, whatever exponent it had.
struct Shape
{
    int decimals = 0;
    bool point = false;
};
Shape shapeOf(QByteArrayView number);
// A number written in that shape, with a full stop, in the files' bytes.
QByteArray written(double value, Shape shape);

// A factor as the user types it: a number with a full stop or a comma.
std::optional<double> factor(QStringView text);

// Rows of cells as a spreadsheet copies them: cells separated by tabs,
// rows ended by a line break.
QString toTabSeparated(const QList<QStringList> &rows);

// The same read back: CR LF or LF between rows, a last line break or none.
QList<QStringList> fromTabSeparated(const QString &text);

} // namespace TableText
