/*
 * Holds one static row of rules per column, indexed by column number, and answers every question
 * about a column by looking up that row. An index outside the table gets empty text, no range and
 * no choices, and counts as a Number column. Two checks work on a value's bytes: whyRefused
 * decides whether the value can be written into a line at all. number decides whether the game
 * reads it as a number, checking the grammar before converting.
 */
#include "VehicleColumns.h"

#include "TextFile.h"

#include <cmath>
#include <limits>

namespace {

using VehicleColumn::Kind;

// NaN marks a missing bound, and range() tests for it with isnan.
constexpr double NoLimit = std::numeric_limits<double>::quiet_NaN();

// Each column's rules, from what its help text says: the bracket as the help
// writes it, a closed range, or the texts allowed (separated by '/').
struct Column
{
    const char *caption;
    const char *helpText;
    Kind kind;
    const char *bracket = "";
    double low = NoLimit;
    double high = NoLimit;
    const char *choices = "";
};

// Row order is the column index and must match the header's constants: DriveType is row 14,
// EngineType 15, Flags 29 and the lights 30 and 31, followed by WheelModel and WheelScale.
const Column Columns[VehicleColumn::Count] = {
    {"Mass:",
     "The higher, the more you can push other vehicles around. Anything greater than 0, 1500 "
     "is an average mass.",
     Kind::Number},
    {"Width (x):", "How wide does the game think the car is? Not how wide it appears.",
     Kind::Number},
    {"Length (y):", "How long does the game think the car is? Not how long it appears.",
     Kind::Number},
    {"Height (z):", "How tall does the game think the car is? Not how tall it appears.",
     Kind::Number},
    {"CentreOfMass.x:",
     "Where is the weight centered on the width? -1 Closer to rear, and 1 is Closer to front",
     Kind::Number},
    {"CentreOfMass.y:",
     "Where is the weight centered on the length? -1 Closer to rear, and 1 is Closer to front",
     Kind::Number},
    {"CentreOfMass.z:",
     "Where is the weight centered on the height? -1 Closer to rear, and 1 is Closer to front",
     Kind::Number},
    {"Percent Submerged:",
     "How far under water does the car float when you accidently drive in? 10-90 works I "
     "think.",
     Kind::Number},
    {"Traction Multiplier:",
     "How well does the car stick to the road? 0-3 or so. 1.5 to 2 is recommended by me for a "
     "sporty car.",
     Kind::Number},
    {"Traction Loss:",
     "I'm not sure on this one...I've found a value around 1.0 works best though.", Kind::Number},
    {"Traction Bias:",
     "Where is the traction best? [0.0-1.0] Closer to 0 is in the front, closer to 1 is in the "
     "back.",
     Kind::Number, "[0.0-1.0]", 0.0, 1.0},
    {"Number of Gears:",
     "How many gears does the transmission have? Fennick also says that values of 6 or 7 seem "
     "to have a totally adverse effect on the modified car. I have not tested this.",
     Kind::WholeNumber},
    {"Max Velocity:", "How fast can the car go? 450 is a fast car. 200 is an average car.",
     Kind::Number},
    {"Engine Acceleration:",
     "How fast does the car speed up? 30 is about normal, values of 60 are very fast.",
     Kind::Number},
    {"Drive Type:", "Is it 4 wheel drive, rear wheel drive or front wheel drive? [4/R/F]",
     Kind::Choice, "[4/R/F]", NoLimit, NoLimit, "4/R/F"},
    {"Engine Type:", "What kind of fuel does it use? [P/D/E] (Petrol, Desiel, Electric)",
     Kind::Choice, "[P/D/E]", NoLimit, NoLimit, "P/D/E"},
    {"Brake Deceleration:",
     "How fast does it slow down? Most cars have around 10 but I like it at least 20.",
     Kind::Number},
    {"Brake Bias:",
     "Where is the brake deceleration best? [0.0-1.0] Closer to 0 is in the front, closer to 1 "
     "is in the back.",
     Kind::Number, "[0.0-1.0]", 0.0, 1.0},
    {"ABS:", "Do the brakes have an Anti-Lock Braking System? [1/0] 1 for yes, 0 for no.",
     Kind::ZeroOrOne, "[1/0]", NoLimit, NoLimit, "1/0"},
    {"Steering Lock:",
     "How far can you turn the wheels? [0-~40] 40 is a very touchy value. You will turn very "
     "sharp with 40.",
     Kind::Number, "[0-~40]", 0, 40},
    {"Suspension Force Level:",
     "How much force needs to be applied before the suspension pushes back? This value should "
     "be not changed much, otherwise the car gets very bouncy.",
     Kind::Number},
    {"Suspension Damping Level:",
     "How much does the suspension push back? This value should be not changed much, otherwise "
     "the car gets very bouncy or can't drive at all.",
     Kind::Number},
    {"Seat Offset:",
     "I'm not sure but I think this is how far over from the left the seat is in the vehicle.",
     Kind::Number},
    {"Collision Damage Multiplier:",
     "How much can it take before it explodes? 0 will never explode from running into things. "
     "A high value of 1 or so will explode very quickly.",
     Kind::Number},
    {"Monetary Value:",
     "How much is it worth? I don't think this really matters because where it is driven is "
     "stored in another file.",
     Kind::Number},
    {"Suspension Upper Limit:",
     "How low will the car go when the shocks are completely compressed? Negative values are "
     "higher. -0.1 is a very lifted car.",
     Kind::Number},
    {"Suspension Lower Limit:",
     "How high will the car go when the shocks are completely stretched? Negative values are "
     "higher. -0.5 is a very lifted car.",
     Kind::Number},
    {"Suspension Bias:",
     "Do you want the car leaning forward or backward? [0-1] 1 is the nose straight up in the "
     "air. 0.5 is flat. 0 is the tail end up in the air.",
     Kind::Number, "[0-1]", 0, 1},
    {"Anti Dive Multiplier:", "\"Possibly the 'Spoiler Effect' \" - Fennick, sounds good to me.",
     Kind::Number},
    {"Flags:", "Click on the edit button to change these.", Kind::FlagWord},
    {"Front Lights:", "(0 = long, 1 = small, 2 = big, 3 = tall)", Kind::Code},
    {"Rear Lights:", "(0 = long, 1 = small, 2 = big, 3 = tall)", Kind::Code},
    {"Rim Type:",
     "Choose the type of rims you want on this car. If you are going to use the wheel mod then "
     "just type in the number that you have associated with it.",
     Kind::WheelModel},
    {"Wheel Size:",
     "How big are the wheels on this car? 0.7 is average, 0.9 is getting somewhat larger.",
     Kind::Number},
};

// Every accessor goes through this bounds check, so a negative or too-large column gets a null row
// instead of reading past the array.
const Column *columnAt(int column)
{
    if (column < 0 || column >= VehicleColumn::Count)
        return nullptr;
    return &Columns[column];
}

} // namespace

namespace VehicleColumn {

QString caption(int column)
{
    const Column *entry = columnAt(column);
    return entry ? QString::fromLatin1(entry->caption) : QString();
}

QString name(int column)
{
    QString text = caption(column);
    // Only one trailing colon is removed, so "Mass:" becomes "Mass".
    if (text.endsWith(u':'))
        text.chop(1);
    return text;
}

QString helpText(int column)
{
    const Column *entry = columnAt(column);
    return entry ? QString::fromLatin1(entry->helpText) : QString();
}

Kind kind(int column)
{
    const Column *entry = columnAt(column);
    // Outside the table the kind falls back to Number, so holdsNumber and isQuantity both answer
    // true for such an index.
    return entry ? entry->kind : Kind::Number;
}

bool holdsNumber(int column)
{
    const Kind k = kind(column);
    // Code, ZeroOrOne, WholeNumber and WheelModel columns are all parsed as numbers. Only flag
    // words and letter choices are compared as text.
    return k != Kind::FlagWord && k != Kind::Choice;
}

bool isQuantity(int column)
{
    const Kind k = kind(column);
    // Scaling may multiply only these two kinds. Light codes, 0/1 values and wheel ids keep their
    // value.
    return k == Kind::Number || k == Kind::WholeNumber;
}

QString bracket(int column)
{
    const Column *entry = columnAt(column);
    return entry ? QString::fromLatin1(entry->bracket) : QString();
}

std::optional<std::pair<double, double>> range(int column)
{
    const Column *entry = columnAt(column);
    // Only the low bound is tested, so a row sets both bounds or neither. Traction Bias, for
    // example, gives (0.0, 1.0).
    if (!entry || std::isnan(entry->low))
        return std::nullopt;
    return std::make_pair(entry->low, entry->high);
}

QByteArrayList choices(int column)
{
    const Column *entry = columnAt(column);
    // An empty choices string gives an empty list, and "4/R/F" splits into "4", "R" and "F".
    if (!entry || !*entry->choices)
        return {};
    return QByteArray(entry->choices).split('/');
}

QString whyRefused(int column, QByteArrayView value)
{
    // One look at each byte: a paste or a batch asks this of every cell it
    // writes.
    bool lineBreak = false;
    bool comma = false;
    bool blank = false;
    for (const char c : value) {
        lineBreak = lineBreak || c == '\r' || c == '\n';
        comma = comma || c == ',';
        blank = blank || c == ' ' || c == '\t';
    }
    // A line break is refused in every column before anything else is checked.
    if (lineBreak)
        return QStringLiteral("It holds a line break.");
    // A wheel field may hold a single inner blank: "a b" passes, while " a", "a  b" and a value
    // with a tab are refused. A comma is refused here only. Other columns accept a comma.
    if (isWheel(column)) {
        if (comma)
            return QStringLiteral("A wheel field cannot hold a comma.");
        // The line is read back with its blanks tidied and without those
        // around a wheel field, which would then differ from what was typed.
        if (blank && (!IsSingleSpaced(value) || value.startsWith(' ') || value.endsWith(' ')))
            return QStringLiteral(
                "A wheel field cannot begin or end with a blank, nor hold a "
                "tab or two blanks in a row: the file would not give it back as typed.");
    } else if (blank) {
        // Outside the wheel fields any blank or tab is refused.
        return QStringLiteral("A value cannot hold a blank or a tab.");
    }
    return QString();
}

std::optional<double> number(QByteArrayView text)
{
    qsizetype at = 0;
    // Advances at over a run of digits and reports whether it consumed at least one.
    const auto digits = [&text, &at] {
        const qsizetype start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at > start;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    bool mantissa = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        // digits() must be called before testing mantissa, so that the fraction's digits are
        // consumed even when the integer part had some. Otherwise "1.5" would stop at the 5 and
        // fail the length check. With this order, "1." and ".5" pass and "." fails.
        mantissa = digits() || mantissa;
    }
    if (!mantissa)
        return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (!digits())
            return std::nullopt;
    }
    // Anything left over fails here, for example "1,5" stopping at the comma, or a trailing blank.
    if (at != text.size())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Text that passes the grammar but overflows, such as "1e400", is refused by this check
    // instead of becoming an infinity.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace VehicleColumn
