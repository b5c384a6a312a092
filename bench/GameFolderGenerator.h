// Writes a game folder of a chosen size for the benchmark: data/handling.cfg
// and data/default.ide with CR LF line ends, shaped like the files players
// collect from mod packs. Everything is generated from a fixed seed, so two
// folders of the same size are byte-for-byte equal.
//
// The handling file holds a comment header, a comment every few dozen lines,
// car lines (some with tabs or double blanks between their values), and boat
// and bike lines marked by a leading "%" and "!". Identifiers are unique
// upper-case words built from a few stems, so many share their beginnings and
// some end in a digit. Every vehicle has a definition line in default.ide,
// some of them with tabs after their commas.
#pragma once

#include <QByteArray>
#include <QString>

class GameFolderGenerator
{
public:
    struct Written
    {
        bool ok = false;
        QString error;
        qint64 handlingBytes = 0;
        qint64 ideBytes = 0;
        int vehicles = 0;
    };

    // Creates gameDir/data if needed and writes both files for this many
    // vehicles (cars, boats and bikes together).
    static Written Write(const QString &gameDir, int vehicles);

    // The identifier of the vehicle with this number; unique per number.
    static QByteArray Identifier(int number);
};
