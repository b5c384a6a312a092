/*
 * Writes a synthetic game folder, data/handling.cfg and data/default.ide, holding a given number
 * of vehicles. Each vehicle number fixes its identifier, its kind (car, boat or bike) and its
 * spacing style by modulo rules. Values come from one seeded generator called in a fixed order, so
 * the same count gives identical files. Both files are built whole in memory with CRLF line
 * endings and comment lines mixed in, then written over any existing files. The result reports the
 * files' sizes, or the first error met.
 */
#include "GameFolderGenerator.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <array>
#include <cstdint>

namespace {

// Stems no other stem begins with, so that a stem and its letter suffix never
// spell another vehicle's identifier.
constexpr std::array<const char *, 16> Stems{{
    "VARO",
    "TELKA",
    "MIRUN",
    "OSKEL",
    "BRANDA",
    "QUIVEL",
    "HESKAN",
    "ZAPRA",
    "GULMAR",
    "CINDRO",
    "PELTAS",
    "RUXON",
    "DEMBRI",
    "FALORN",
    "JAKKEL",
    "NUVIS",
}};

// A small deterministic generator: the same seed gives the same files.
class Random
{
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    // Each call advances the 64-bit state by one multiply and add, wrapping modulo 2^64, so a
    // value depends only on the seed and how many calls came before it.
    std::uint32_t next()
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Shifting by 33 keeps the upper 31 of the state's 64 bits.
        return static_cast<std::uint32_t>(state >> 33);
    }

    // Takes the remainder of next() by limit; limit must be positive.
    int below(int limit) { return static_cast<int>(next() % static_cast<std::uint32_t>(limit)); }

    // A decimal with the given number of places, from lo to hi.
    QByteArray decimal(double lo, double hi, int places)
    {
        // next() is divided by 2^32 before scaling the span from lo.
        const double value = lo + (hi - lo) * (next() / 4294967296.0);
        return QByteArray::number(value, 'f', places);
    }

private:
    std::uint64_t state;
};

enum class Kind { Car, Boat, Bike };

// Boat is tested first, so a number that meets both rules is a boat: 7 and 36 give boats, 11 gives
// a bike, and 0 gives a car.
Kind kindOf(int number)
{
    if (number % 29 == 7)
        return Kind::Boat;
    if (number % 31 == 11)
        return Kind::Bike;
    return Kind::Car;
}

// Letters counted without a zero digit: 0 gives "", 1 gives "A", 26 gives "Z", 27 gives "AA" and
// 28 gives "AB".
QByteArray lettersFor(int value)
{
    QByteArray letters;
    while (value > 0) {
        --value;
        letters.prepend(static_cast<char>('A' + value % 26));
        value /= 26;
    }
    return letters;
}

// The 32 values of a car line, plausible for each column's meaning.
QList<QByteArray> carValues(Random &random)
{
    // Single-letter values picked by below(3) from these tables.
    static const char DriveTypes[] = {'4', 'F', 'R'};
    static const char EngineTypes[] = {'P', 'D', 'E'};
    QList<QByteArray> v;
    v.reserve(32);
    v << random.decimal(800, 9000, 1) << random.decimal(1.4, 3.2, 1) << random.decimal(3.5, 12.0, 1)
      << random.decimal(1.1, 3.8, 1) << random.decimal(-0.3, 0.3, 1) << random.decimal(-0.4, 0.4, 1)
      << random.decimal(-0.5, 0.1, 1) << QByteArray::number(60 + random.below(40))
      << random.decimal(0.6, 1.2, 2) << random.decimal(0.6, 0.95, 2) << random.decimal(0.4, 0.6, 2)
      << QByteArray::number(4 + random.below(3)) << random.decimal(90, 240, 1)
      << random.decimal(10, 40, 1) << QByteArray(1, DriveTypes[random.below(3)])
      << QByteArray(1, EngineTypes[random.below(3)]) << random.decimal(4, 11, 1)
      << random.decimal(0.4, 0.6, 2) << QByteArray::number(random.below(2))
      << random.decimal(25, 40, 1) << random.decimal(0.8, 2.5, 1) << random.decimal(0.05, 0.3, 2)
      << random.decimal(0.1, 0.5, 2) << random.decimal(0.2, 1.5, 2)
      << QByteArray::number(5000 + random.below(95000)) << random.decimal(0.1, 0.35, 2)
      << random.decimal(-0.3, -0.05, 2) << random.decimal(0.4, 0.6, 1) << random.decimal(0, 0.5, 1)
      << QByteArray::number(random.next() & 0x4FFFFFF, 16).toUpper().rightJustified(7, '0')
      << QByteArray::number(random.below(4)) << QByteArray::number(random.below(4));
    return v;
}

// Boat and bike lines have columns of their own; the editor lists neither.
QList<QByteArray> otherValues(Random &random, int count)
{
    // Boat and bike values all share one range and two decimals; only their count differs.
    QList<QByteArray> v;
    for (int i = 0; i < count; ++i)
        v << random.decimal(-2, 40, 2);
    return v;
}

void appendLine(QByteArray &text, const QByteArray &line)
{
    // Every line, the last included, ends in CRLF.
    text.append(line);
    text.append("\r\n", 2);
}

// Joins the values after the identifier: most lines with single blanks, some
// with tabs or double blanks here and there, as hand-edited files have them.
QByteArray handlingLine(const QByteArray &lead, const QList<QByteArray> &values, int style)
{
    QByteArray line = lead;
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Style 1 puts a tab before values 0, 5, 10 and so on, style 2 puts two blanks before
        // values 1, 4, 7 and so on, and any other style uses single blanks.
        if (style == 1 && i % 5 == 0)
            line.append('\t');
        else if (style == 2 && i % 3 == 1)
            line.append("  ", 2);
        else
            line.append(' ');
        line.append(values[i]);
    }
    return line;
}

QByteArray capitalised(const QByteArray &word)
{
    // "HESKANAB" becomes "Heskanab"; ideLine then keeps its first seven characters, "Heskana".
    return word.left(1) + word.mid(1).toLower();
}

QByteArray ideLine(int number, const QByteArray &id, Kind kind, Random &random)
{
    // The rim value and the trailing decimal are the last two fields drawn from the generator.
    static const char *const Rims[] = {"237", "238", "239", "250", "251",
                                       "252", "253", "254", "255", "256"};
    const QByteArray model = id.toLower();
    const char *type = kind == Kind::Car ? "car" : kind == Kind::Boat ? "boat" : "bike";
    // Numbers with a remainder of 3 by 11, such as 3 and 14, use comma-tab separators; all other
    // numbers use comma-blank.
    const QByteArray separator = number % 11 == 3 ? QByteArray(",\t") : QByteArray(", ");
    const QList<QByteArray> fields = {
        QByteArray::number(90 + number),
        model,
        model,
        type,
        id,
        capitalised(id).left(7),
        "null",
        "normal",
        QByteArray::number(5 + random.below(10)),
        QByteArray::number(random.below(8)),
        "0",
        Rims[random.below(10)],
        random.decimal(0.5, 1.2, 2),
    };
    // The fields are joined with the separator and nothing follows the last one; number 0 starts
    // with "90".
    return fields.join(separator);
}

} // namespace

QByteArray GameFolderGenerator::Identifier(int number)
{
    const int stems = int(Stems.size());
    // With 16 stems, number 0 gives "VARO", 16 gives "VAROA" and 17 gives "TELKAA"; number 5 gives
    // "QUIVEL" and, with its remainder of 5 by 13, becomes "QUIVEL5".
    QByteArray id = Stems[number % stems] + lettersFor(number / stems);
    // Some identifiers end in a digit, which the vehicle list drops.
    if (number % 13 == 5)
        id.append(static_cast<char>('0' + number % 10));
    return id;
}

GameFolderGenerator::Written GameFolderGenerator::Write(const QString &gameDir, int vehicles)
{
    Written written;
    const QDir dir(gameDir);
    // data is created inside gameDir together with any missing parents; failure returns before
    // anything is generated.
    if (!dir.mkpath(QStringLiteral("data"))) {
        written.error = QStringLiteral("cannot create ") + dir.filePath(QStringLiteral("data"));
        return written;
    }

    // A fixed seed, so every call with the same count draws the same values.
    Random random(0x7a5b1c);
    QByteArray handling;
    QByteArray ide;
    // The reservations are size estimates per vehicle; growing past them only costs reallocations.
    handling.reserve(qsizetype(vehicles) * 175 + 4096);
    ide.reserve(qsizetype(vehicles) * 100 + 4096);

    appendLine(handling, "; Handling data, one line per vehicle.");
    appendLine(handling, ";");
    appendLine(handling,
               "; A: vehicle identifier   B: mass   C-E: dimensions   F-H: centre of mass");
    appendLine(handling, "; ... through the flags and the two light types.");
    appendLine(handling, ";");
    appendLine(ide, "# Object definitions");
    appendLine(ide, "cars");

    // A duplicate identifier stops the run before either file is opened, so no partial folder is
    // written.
    QSet<QByteArray> seen;
    seen.reserve(vehicles);
    for (int number = 0; number < vehicles; ++number) {
        const QByteArray id = Identifier(number);
        if (seen.contains(id)) {
            written.error = QStringLiteral("duplicate identifier ") + QString::fromLatin1(id);
            return written;
        }
        seen.insert(id);

        // A comment line "; -- 40 --" comes before vehicle 40, and likewise before every multiple
        // of 40 after 0.
        if (number > 0 && number % 40 == 0)
            appendLine(handling, "; -- " + QByteArray::number(number) + " --");
        const Kind kind = kindOf(number);
        // Vehicles 4, 14, 24 and so on get style 1, 8, 18 and so on get style 2, and the rest get
        // single blanks.
        const int style = number % 10 == 4 ? 1 : number % 10 == 8 ? 2 : 0;
        switch (kind) {
        case Kind::Car:
            appendLine(handling, handlingLine(id, carValues(random), style));
            break;
        case Kind::Boat:
            // Boat lines start with "% " and bike lines with "! " before the identifier, with 14
            // and 16 values.
            appendLine(handling, handlingLine("% " + id, otherValues(random, 14), style));
            break;
        case Kind::Bike:
            appendLine(handling, handlingLine("! " + id, otherValues(random, 16), style));
            break;
        }
        // The ide line draws its random fields after the handling values, an order the generated
        // values depend on.
        appendLine(ide, ideLine(number, id, kind, random));
    }
    appendLine(handling, "; the end");
    appendLine(ide, "end");

    // The entries refer to the two buffers rather than holding copies of them.
    const struct
    {
        QString name;
        const QByteArray &text;
    } files[] = {{QStringLiteral("data/handling.cfg"), handling},
                 {QStringLiteral("data/default.ide"), ide}};
    for (const auto &file : files) {
        QFile out(dir.filePath(file.name));
        // A short write counts as failure too, and the error names the file; Truncate replaces any
        // longer earlier content.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(file.text) != file.text.size()) {
            written.error = out.fileName() + QStringLiteral(": ") + out.errorString();
            return written;
        }
    }
    // The sizes are the bytes written, CRLF endings included.
    written.ok = true;
    written.handlingBytes = handling.size();
    written.ideBytes = ide.size();
    written.vehicles = vehicles;
    return written;
}
