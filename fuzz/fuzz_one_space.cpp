// OneSpace gives exactly what the position-by-position scan it replaces gives,
// is idempotent, and stays linear: the input repeated to 1 MB must finish
// inside libFuzzer's per-input time limit. A linear pass over that takes
// milliseconds; a quadratic one (a scan that rewrites the text at every
// position) takes many minutes. At 64 KB both finish within a second, and no
// time limit could tell them apart.

#include "OneSpaceScan.h"
#include "Require.h"
#include "TextFile.h"

#include <cstddef>
#include <cstdint>

namespace {

// The longest input compared with the scan, which is quadratic.
constexpr qsizetype ScanLimit = 4096;
constexpr qsizetype RepeatedSize = 1024 * 1024;

// Tabs as blanks and every run of blanks as one: what any normalisation
// leaves of a text, whatever the scan's reach.
QByteArray squeezed(const QByteArray &text)
{
    QByteArray result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == '\t')
            c = ' ';
        if (c == ' ' && !result.isEmpty() && result.back() == ' ')
            continue;
        result.append(c);
    }
    return result;
}

// What holds for every normalised text, checked where the scan is too slow.
void checkShape(const QByteArray &input, const QByteArray &output)
{
    require(output.size() <= input.size(), "normalising made the text longer");
    requireEqual(squeezed(output), squeezed(input),
                 "normalising changed something other than blanks and tabs");
    if (input.size() < 3) {
        requireEqual(output, input, "a text shorter than three characters was changed");
        return;
    }
    require(!output.contains('\t'), "a tab is left in a normalised text");
    const qsizetype doubled = output.indexOf("  ");
    // Only a text the scan removed nothing from can keep a doubled blank, and
    // only as its last two characters, which the scan never compares.
    require(doubled < 0 || (output.size() == input.size() && doubled == output.size() - 2),
            "a doubled blank is left inside a normalised text");
}

void checkIdempotent(const QByteArray &output)
{
    QByteArray again = output;
    requireEqual(OneSpace(again), output, "normalising a normalised text changed it");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    if (input.size() <= ScanLimit) {
        QByteArray argument = input;
        const QByteArray result = OneSpace(argument);
        requireEqual(argument, result, "the result is not stored back into the argument");
        requireEqual(result, OneSpaceScan(input), "OneSpace differs from the scan");
        checkShape(input, result);
        checkIdempotent(result);
    }

    if (!input.isEmpty()) {
        const QByteArray repeated =
            input.repeated((RepeatedSize + input.size() - 1) / input.size());
        QByteArray argument = repeated;
        const QByteArray result = OneSpace(argument);
        checkShape(repeated, result);
        checkIdempotent(result);
    }
    return 0;
}
