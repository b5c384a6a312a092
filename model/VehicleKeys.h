// Finding a vehicle of the list by an identifier from elsewhere (a pasted
// line, another game folder), ignoring case as the lookup of its line does.
#pragma once

#include "VehicleList.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>

namespace VehicleKeys {

// The identifier in lower case (code page 1252), as vehicles are matched.
QByteArray folded(QByteArrayView identifier);

// Each folded key of the list -> the first row that has it. Entries of one
// identifier in two spellings share one line, so the first stands for all.
QHash<QByteArray, int> firstRows(const QList<VehicleEntry> &vehicles);

} // namespace VehicleKeys
