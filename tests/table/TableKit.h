// What the All Vehicles window tests share: a game whose masses sort
// differently as numbers and as text, opening the window the way a user
// does, and settings kept in a temporary folder. The window's questions and
// messages go to the fixture's FakePlatform.
#pragma once

#include "EditHistory.h"
#include "ProgramSettings.h"
#include "VehicleSortProxy.h"
#include "VehicleTableModel.h"
#include "VehicleTableWindow.h"
#include "WindowKit.h"

#include <QHeaderView>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>

namespace TableKit {

// The list shows ALPHA, BRAVO, CHARLIE, DELTA, ECHO in this order. Their
// masses: 10, 2.5, 10, -1, 9 (as text "-1" < "10" < "2.5" < "9"). CHARLIE's
// values are separated by tabs and runs of blanks, as files edited by hand
// have them; DELTA has no definition line.
inline QList<QByteArray> handling()
{
    QList<QByteArray> charlie = WindowKit::defaultValues();
    charlie[0] = "10";
    return {
        "; handling lines for the table tests",
        WindowKit::handlingLine("ECHO", {{0, "9"}}),
        WindowKit::handlingLine("ALPHA", {{0, "10"}, {1, "2.25"}}),
        "CHARLIE  " + charlie.mid(0, 10).join("\t") + " \t " + charlie.mid(10).join(' '),
        WindowKit::handlingLine("BRAVO", {{0, "2.5"}}),
        WindowKit::handlingLine("DELTA", {{0, "-1"}}),
        "",
    };
}

inline QList<QByteArray> definitions()
{
    return {
        "cars",
        "90, ALPHA, alpha, car, 250, 0.7",
        "91, BRAVO, bravo, car, 251, 0.8",
        "92, CHARLIE, charlie, car, 252,\t0.9",
        "93, ECHO, echo, car, 253, 1.0",
        "end",
        "",
    };
}

// Model rows of the list, in list order.
enum Row { Alpha, Bravo, Charlie, Delta, Echo };
constexpr int Mass = 0;

inline bool writeGame(const TempGame &game)
{
    return game.writeBoth(WindowKit::joinLines(handling()), WindowKit::joinLines(definitions()));
}

// Points this user's settings at a folder of the test's own.
inline void isolateSettings(const QTemporaryDir &dir)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
}

// Opens the window with Ctrl+T in the editor window and waits until it is
// on show.
inline VehicleTableWindow *openTable(frmTarvik &window)
{
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return nullptr;
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    VehicleTableWindow *table = window.AllVehicles();
    if (!table || !QTest::qWaitForWindowExposed(table))
        return nullptr;
    return table;
}

// The list names of the rows as the table shows them, top to bottom.
inline QStringList shownNames(const VehicleTableWindow &table)
{
    QStringList names;
    QAbstractItemModel *model = table.table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->headerData(row, Qt::Vertical).toString();
    return names;
}

// The table's cell of a model row and column, or an invalid index when the
// filter hides the row.
inline QModelIndex cellOf(const VehicleTableWindow &table, int row, int column)
{
    return table.proxy()->mapFromSource(table.proxy()->sourceModel()->index(row, column));
}

// Clicks a cell, as a user selects it.
inline void clickCell(const VehicleTableWindow &table, const QModelIndex &cell,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTableView *view = table.table();
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(cell).center());
}

// The fixture of the All Vehicles window tests: the editor window on the
// game above with the All Vehicles window open, and
// the settings in a folder of the test's own (cleared for every test). A
// test derives from it and calls isolate(), openWindows() and closeWindows()
// from its initTestCase(), init() and cleanup().
class TableWindowTest : public QObject
{
protected:
    QTemporaryDir m_settings;
    TempGame *m_game = nullptr;
    Session *m_session = nullptr;
    FakePlatform *m_platform = nullptr;
    frmTarvik *m_window = nullptr;
    VehicleTableWindow *m_table = nullptr;

    void isolate()
    {
        QVERIFY(m_settings.isValid());
        isolateSettings(m_settings);
    }
    void openWindows()
    {
        ProgramSettings::open().clear();
        QVERIFY(WindowKit::openStandardWindow(m_game, m_session, m_platform, m_window, writeGame));
        m_table = openTable(*m_window);
        QVERIFY(m_table);
    }
    void closeWindows()
    {
        WindowKit::closeStandardWindow(m_game, m_session, m_platform, m_window);
        m_table = nullptr;
    }
};

// The handling line of an identifier as it stands in memory.
inline QByteArray lineOf(const frmTarvik &window, const QByteArray &id)
{
    const std::optional<int> line = window.Data().FindLine(id);
    return line ? window.Data().HandlingLines().at(*line) : QByteArray();
}

} // namespace TableKit
