// The flag word of a handling line as text, and its 27 named flags.
//
// The text is read lowest digit first: character k (from 1) is hexadecimal
// digit k, and flag n is the value 2^(n mod 4) of digit (n div 4) + 1. Digit 7
// holds only flags 24 to 26, so its value 8 has no flag, and characters after
// the seventh have none either. Neither is lost: decoding keeps them beside
// the flags and encoding puts them back, so decoding and encoding again never
// changes which bits the text holds. Lower-case letters are read like upper
// case; anything that is not a hexadecimal digit holds no bits and is
// written back as the digit the flags give.
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <bitset>

namespace FlagWord {

constexpr int FlagCount = 27;
// The number of characters the flags fill; encoding writes at least these.
constexpr int DigitCount = 7;

enum class Column { Left, Right };

struct Flag
{
    const char *caption;
    // The digit number (1 to 7) and the digit value (1, 2, 4 or 8) of the flag.
    const char *tag;
    // Where the flag's box stands in the editor window.
    Column column;
    int row;
};

// Indexed by flag number.
inline constexpr std::array<Flag, FlagCount> Flags{{
    {"1G_BOOST", "11", Column::Left, 0},
    {"2G_BOOST", "12", Column::Left, 1},
    {"REV_BONNET", "14", Column::Left, 2},
    {"HANGING_BOOT", "18", Column::Left, 3},
    {"NO_DOORS", "21", Column::Left, 4},
    {"IS_VAN", "22", Column::Left, 5},
    {"IS_BUS", "24", Column::Left, 6},
    {"IS_LOW", "28", Column::Left, 7},
    {"DBL_EXHAUST", "31", Column::Left, 8},
    {"TAILGATE_BOOT", "32", Column::Right, 0},
    {"NOSWING_BOOT", "34", Column::Right, 1},
    {"NONPLAYER_STABILISER", "38", Column::Right, 2},
    {"NEUTRAL_HANDLING", "41", Column::Right, 3},
    {"HAS_NO_ROOF", "42", Column::Right, 4},
    {"IS_BIG", "44", Column::Right, 5},
    {"HALOGEN_LIGHTS", "48", Column::Right, 6},
    {"IS_BIKE", "51", Column::Right, 7},
    {"IS_HELI", "52", Column::Right, 8},
    {"IS_PLANE", "54", Column::Right, 9},
    {"IS_BOAT", "58", Column::Right, 10},
    {"NO_EXHAUST", "61", Column::Left, 9},
    {"REARWHEEL_1ST", "62", Column::Left, 10},
    {"HANDBRAKE_TYRE", "64", Column::Left, 11},
    {"SIT_IN_BOAT", "68", Column::Right, 11},
    {"FAT_REARW", "71", Column::Left, 12},
    {"NARROW_FRONTW", "72", Column::Right, 12},
    {"GOOD_INSAND", "74", Column::Left, 13},
}};

// A flag word taken apart: the flags, and what the text holds beyond them.
struct Word
{
    std::bitset<FlagCount> flags;
    // The value 8 of digit 7.
    bool highBit = false;
    // The characters after the seventh, exactly as they stood.
    QString tail;

    friend bool operator==(const Word &a, const Word &b)
    {
        return a.flags == b.flags && a.highBit == b.highBit && a.tail == b.tail;
    }
    friend bool operator!=(const Word &a, const Word &b) { return !(a == b); }
};

// The one-character hexadecimal text of a digit sum: "A" to "F" for 10 to 15,
// the decimal text of any other value.
QString DecToHex(int value);

Word decode(QStringView text);

// Seven upper-case hexadecimal digits followed by the kept tail.
QString encode(const Word &word);

} // namespace FlagWord
