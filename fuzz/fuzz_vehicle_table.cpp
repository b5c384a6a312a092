// Any edits of any vehicles through the vehicle table, then a save, write the
// same bytes as the same edits made the way the editor window makes them: the
// vehicle shown when another list entry is chosen, then the text typed into
// its field. The table refuses exactly the texts whyRefused names and the
// cells a vehicle has no place for, changing nothing, and an edit it takes
// reads back as showing the vehicle gives it.
//
// The input holds the handling file, the definition file and then the edits:
// each a text from the front of what is left, and a row and a column from
// its back (see FuzzedDataProvider).

#include "Cp1252.h"
#include "GameData.h"
#include "Require.h"
#include "ShownVehicle.h"
#include "TempGame.h"
#include "TextFile.h"
#include "VehicleColumns.h"
#include "VehicleTableModel.h"

#include <QDir>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr int MaxEdits = 64;
constexpr size_t MaxTextSize = 12;

// One folder for the whole run: in memory where the system has such a place,
// since every input is written and saved twice.
QTemporaryDir &workDir()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/tarvik-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/tarvik-fuzz-XXXXXX"));
    return dir;
}

QByteArray bytesOf(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// A game folder under the work folder holding the two files.
QString gameFolder(const QString &name, const QByteArray &handling, const QByteArray &ide)
{
    const QString dir = workDir().filePath(name);
    require(QDir(dir).mkpath(QStringLiteral("data")), "no data folder");
    require(WriteTextFile(dir + QStringLiteral("/data/handling.cfg"), handling).ok &&
                WriteTextFile(dir + QStringLiteral("/data/default.ide"), ide).ok,
            "writing the game files failed");
    return dir;
}

// An edit reads back as showing the vehicle gives it: a wheel field, which
// may hold blanks and tabs, as its line normalised gives it, with tabs as
// blanks, runs of blanks as one, and no blanks around it.
QString shownText(int column, const QString &typed)
{
    if (!VehicleColumn::isWheel(column))
        return typed;
    QString text;
    for (QChar c : typed) {
        if (c == u'\t')
            c = u' ';
        if (c != u' ' || text.isEmpty() || text.back() != u' ')
            text.append(c);
    }
    while (text.startsWith(u' '))
        text.remove(0, 1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

void requireSameLines(const GameData &table, const GameData &window, const char *explanation)
{
    require(table.HandlingLines() == window.HandlingLines(), explanation);
    require(table.IDELines() == window.IDELines(), explanation);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    require(workDir().isValid(), "no temporary folder");
    FuzzedDataProvider input(data, size);
    const QByteArray handling = bytesOf(input.ConsumeRandomLengthString());
    const QByteArray ide = bytesOf(input.ConsumeRandomLengthString());
    const QString tableDir = gameFolder(QStringLiteral("table"), handling, ide);
    const QString windowDir = gameFolder(QStringLiteral("window"), handling, ide);

    GameData tableData;
    VehicleTableModel table(tableData);
    table.load(tableDir);
    GameData windowData;
    windowData.Load(windowDir);
    ShownVehicle window(windowData);
    const int rows = table.rowCount();
    require(rows == windowData.VehicleCount(), "the table has not a row for each vehicle");
    if (rows == 0)
        return 0;

    int shownRow = -1;
    for (int edit = 0; edit < MaxEdits && input.remaining_bytes() > 0; ++edit) {
        const int row = input.ConsumeIntegralInRange(0, rows - 1);
        const int column = input.ConsumeIntegralInRange(0, VehicleColumn::Count - 1);
        const QString text = Cp1252::decode(bytesOf(input.ConsumeRandomLengthString(MaxTextSize)));

        // The window offers no wheel field for a vehicle without a
        // definition line, and refuses what whyRefused names.
        const QByteArray key = windowData.Vehicles().at(row).key;
        const bool noPlace = VehicleColumn::isWheel(column) && !windowData.FindIDELine(key);
        const bool refused = !VehicleTableModel::whyRefused(column, text).isEmpty();
        const QModelIndex index = table.index(row, column);
        // A row made current in the table is picked in the editor window.
        if (row != shownRow) {
            tableData.ShowVehicle(row);
            window.showRow(row);
            shownRow = row;
        }
        require(bool(table.flags(index) & Qt::ItemIsEditable) == !noPlace,
                "a cell is editable where the vehicle has no place for it, or the other way");
        const bool taken = table.setData(index, text);
        require(taken == !(noPlace || refused), "the table took what it refuses, or the other way");
        if (!taken) {
            requireSameLines(tableData, windowData, "a refused edit changed a line");
            continue;
        }
        require(table.data(index).toString() == shownText(column, text),
                "an edit does not read back as showing gives it");

        if (column == VehicleColumn::WheelModel)
            window.setRimText(text);
        else if (column == VehicleColumn::WheelScale)
            window.setWheelSizeText(text);
        else
            window.setValueText(column, text);
        requireSameLines(tableData, windowData, "an edit through the table changed other bytes");
    }

    const SaveResult tableSaved = table.save();
    const SaveResult windowSaved = windowData.Save();
    require(tableSaved.status == windowSaved.status, "the two saves ended differently");
    require(tableSaved.vehicle == windowSaved.vehicle && tableSaved.field == windowSaved.field,
            "the two saves name another invalid value");
    if (tableSaved.ok()) {
        requireEqual(TempGame::read(tableDir + QStringLiteral("/data/handling.cfg")),
                     TempGame::read(windowDir + QStringLiteral("/data/handling.cfg")),
                     "the two saves wrote other handling files");
        requireEqual(TempGame::read(tableDir + QStringLiteral("/data/default.ide")),
                     TempGame::read(windowDir + QStringLiteral("/data/default.ide")),
                     "the two saves wrote other definition files");
    }
    return 0;
}
