#include "ValueCheck.h"

#include "VehicleColumns.h"

#include <QByteArrayList>
#include <QRegularExpression>

#include <array>
#include <optional>

namespace {

struct Rule
{
    bool number = false;
    // The help's bracket, as the help writes it; empty when there is none.
    QString bracket;
    // A bracket such as [0.0-1.0] or [0-~40]: a closed range.
    std::optional<double> low;
    std::optional<double> high;
    // A bracket such as [1/0] or [4/R/F]: the texts (or, for a number, the
    // values) allowed.
    QByteArrayList choices;
};

// How the game's own reading of a number (C's strtod) takes a whole field:
// a sign, digits with at most one point, an exponent.
const QRegularExpression &numberPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    return pattern;
}

std::optional<double> toNumber(QByteArrayView text)
{
    if (!numberPattern().match(QLatin1String(text.data(), text.size())).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toByteArray().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

Rule ruleOf(int column)
{
    Rule rule;
    rule.number = column != VehicleColumn::DriveType && column != VehicleColumn::EngineType &&
                  column != VehicleColumn::Flags;
    static const QRegularExpression bracketPattern(QStringLiteral("\\[([^\\]]*)\\]"));
    static const QRegularExpression rangePattern(
        QStringLiteral("^~?(-?[0-9.]+)\\s*-\\s*~?(-?[0-9.]+)$"));
    const QRegularExpressionMatch bracket = bracketPattern.match(VehicleColumn::helpText(column));
    if (!bracket.hasMatch())
        return rule;
    rule.bracket = bracket.captured(0);
    const QString inside = bracket.captured(1).trimmed();
    const QRegularExpressionMatch range = rangePattern.match(inside);
    if (range.hasMatch()) {
        rule.low = toNumber(range.captured(1).toLatin1());
        rule.high = toNumber(range.captured(2).toLatin1());
    } else if (inside.contains(u'/')) {
        for (const QString &choice : inside.split(u'/'))
            rule.choices.append(choice.trimmed().toLatin1());
    }
    return rule;
}

// Read from the help texts once: they never change while the program runs.
const std::array<Rule, VehicleColumn::Count> &rules()
{
    static const std::array<Rule, VehicleColumn::Count> table = [] {
        std::array<Rule, VehicleColumn::Count> built;
        for (int column = 0; column < VehicleColumn::Count; ++column)
            built[size_t(column)] = ruleOf(column);
        return built;
    }();
    return table;
}

const Rule *ruleAt(int column)
{
    if (column < 0 || column >= VehicleColumn::Count)
        return nullptr;
    return &rules()[size_t(column)];
}

bool isChoice(const Rule &rule, QByteArrayView value, std::optional<double> number)
{
    for (const QByteArray &choice : rule.choices) {
        if (rule.number) {
            // "1.0" is the 1 of [1/0] to a game that reads a number.
            if (number && number == toNumber(choice))
                return true;
        } else if (value == choice) {
            return true;
        }
    }
    return false;
}

} // namespace

namespace ValueCheck {

QString problem(int column, QByteArrayView value)
{
    const Rule *rule = ruleAt(column);
    if (!rule)
        return QString();
    std::optional<double> number;
    if (rule->number) {
        number = toNumber(value);
        if (!number)
            return value.isEmpty() ? QStringLiteral("It is empty; the game reads a number here.")
                                   : QStringLiteral("It is not a number; the game reads a "
                                                    "number here.");
    }
    if (number && rule->low && rule->high && (*number < *rule->low || *number > *rule->high))
        return QStringLiteral("It is outside %1, the range its help gives.").arg(rule->bracket);
    if (!rule->choices.isEmpty() && !isChoice(*rule, value, number))
        return QStringLiteral("It is none of %1, the values its help gives.").arg(rule->bracket);
    return QString();
}

} // namespace ValueCheck
