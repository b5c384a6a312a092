// What the window tests share: the game folder they start from, starting the
// window as the program does, and user input on its real widgets.
#pragma once

#include "FakePlatform.h"
#include "TempGame.h"
#include "frmTarvik.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace WindowKit {

// The 32 values of a handling line as the test games write them. Field 25
// (upper limit) is 0.25 and field 26 (lower limit) -0.15.
inline QList<QByteArray> defaultValues()
{
    return QByteArray("1500.0 2.0 4.5 1.4 0.0 0.0 -0.2 70 1.1 0.8 0.5 5 160.0 25.0 R P 8.0 0.5 0 "
                      "30.0 1.2 0.1 0.27 0.35 25000 0.25 -0.15 0.5 0.0 2000001 0 1")
        .split(' ');
}

// Replaced values of a handling line: field index and text.
using Changes = QList<QPair<int, QByteArray>>;

// A handling line in rebuilt form: the identifier, a blank and the values
// separated by single blanks, with some values replaced.
inline QByteArray handlingLine(const QByteArray &id, const Changes &changes)
{
    QList<QByteArray> values = defaultValues();
    for (const auto &change : changes)
        values[change.first] = change.second;
    return id + ' ' + values.join(' ');
}

inline QByteArray joinLines(const QList<QByteArray> &lines)
{
    return lines.join("\r\n");
}

// The standard game. The list shows ABC (ABC1), ABC (ABC2), BUS, BUSTER, SEDAN
// in this order; BUS comes after BUSTER in both files, and SEDAN1's lines are
// spaced with runs of blanks and tabs. Each vehicle has its own mass.
inline QList<QByteArray> standardHandling()
{
    QList<QByteArray> sedanValues = defaultValues();
    sedanValues[0] = "1600.0";
    return {
        "; handling lines for the window tests",
        handlingLine("ABC1", {{0, "1100.0"}}),
        handlingLine("BUSTER", {{0, "9000.0"}, {14, "4"}}),
        handlingLine("BUS", {{0, "8000.0"}, {15, "D"}, {25, "-0.1"}}),
        "SEDAN1  " + sedanValues.mid(0, 16).join("\t") + "   " + sedanValues.mid(16).join(' '),
        handlingLine("ABC2", {{0, "1200.0"}, {30, "3"}}),
        "",
    };
}

inline QList<QByteArray> standardIDE()
{
    return {
        "cars",
        "90, ABC1, abc1, car, 250, 0.7",
        "92, BUSTER, buster, car, 239, 0.9",
        "93, BUS, bus, car, 238, 1.0",
        "94, SEDAN1, sedan1, car, 252,\t0.75",
        "91, ABC2, abc2, car, 251, 0.8",
        "end",
        "",
    };
}

inline bool writeStandardGame(const TempGame &game)
{
    return game.writeBoth(joinLines(standardHandling()), joinLines(standardIDE()));
}

// Shows the window and waits until it is active, which runs its start-up.
inline bool startWindow(frmTarvik &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// How most window tests begin: a game (the standard one unless told) in a
// new temporary folder, a session as main() makes it, the fake desktop
// pointing at the game, and the window started on it. The test holds all
// four until closeStandardWindow.
inline bool openStandardWindow(TempGame *&game, Session *&session, FakePlatform *&platform,
                               frmTarvik *&window,
                               bool (*write)(const TempGame &) = writeStandardGame)
{
    game = new TempGame;
    if (!write(*game))
        return false;
    session = new Session;
    platform = new FakePlatform;
    platform->stored = game->dir();
    window = new frmTarvik(*session, *platform);
    return startWindow(*window);
}

inline void closeStandardWindow(TempGame *&game, Session *&session, FakePlatform *&platform,
                                frmTarvik *&window)
{
    delete window;
    delete platform;
    delete session;
    delete game;
    window = nullptr;
    platform = nullptr;
    session = nullptr;
    game = nullptr;
}

inline QStringList names(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list << QLatin1String(item);
    return list;
}

template <class Widget> Widget *child(const QWidget &window, const QString &name)
{
    return window.findChild<Widget *>(name);
}

inline QLineEdit *valueField(const QWidget &window, int index)
{
    return child<QLineEdit>(window, QStringLiteral("txtValue_%1").arg(index));
}

// Picks a list entry the way a user does: opens the list, walks to the
// entry with the arrow keys and takes it with Return. (A mouse click right
// after opening is ignored by the list as the end of the opening click.)
inline bool pickEntry(QComboBox *list, int row)
{
    list->showPopup();
    QAbstractItemView *view = list->view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        return false;
    QTest::keyClick(view, Qt::Key_Home);
    for (int step = 0; step < row; ++step)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    // Some Qt releases hide the list a moment after the key.
    return QTest::qWaitFor([view] { return !view->isVisible(); }) && list->currentIndex() == row;
}

// Types the text key by key; characters outside Latin-1 are sent as the
// text of a key the keyboard does not name.
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x7f)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Brings the page that holds the control to the front by its selector.
inline void showPageOf(const QWidget &window, const QWidget *control)
{
    static const char *const selectors[][2] = {{"pctSize", "optGeneral"},
                                               {"pctEngine", "optEngine"},
                                               {"pctSuspension", "optSuspension"},
                                               {"pctWheels", "optWheels"}};
    for (const QWidget *parent = control; parent; parent = parent->parentWidget()) {
        for (const auto &pair : selectors) {
            if (parent->objectName() == QLatin1String(pair[0])) {
                QTest::mouseClick(child<QWidget>(window, QLatin1String(pair[1])), Qt::LeftButton);
                return;
            }
        }
    }
}

// Clicks into a text field, as a user does before typing; the field's page
// must be in front.
inline void clickInto(QWidget *field)
{
    QTest::mouseClick(field, Qt::LeftButton);
}

// Replaces a text field's content by typing: click into it, select all,
// then the new text (or a backspace for an empty one).
inline void replaceText(QWidget *field, const QString &text)
{
    clickInto(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        typeText(field, text);
}

inline void pasteText(QWidget *field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

} // namespace WindowKit
