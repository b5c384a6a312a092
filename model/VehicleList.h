// The vehicle list: one entry for each handling line that names a vehicle,
// sorted by name ignoring case, with file order kept among equal names.
#pragma once

#include "TextFile.h"

#include <QByteArray>
#include <QList>

struct VehicleEntry
{
    QByteArray name; // the text the list shows
    QByteArray key;  // the full identifier of the entry's own line
};

// Comments (lines starting with ';', '%', '!' or '$'), empty lines and lines
// whose name comes out empty are left out. A name is the line up to its first
// blank, less one trailing character below '@' in upper case (a digit or a
// mark) and then one whose upper-case form lies above 'Z'.
QList<VehicleEntry> ListVehicles(const Lines &handling);
