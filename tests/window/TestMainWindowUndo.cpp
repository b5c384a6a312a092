// The one undo history, worked from the window: Ctrl+Z, Ctrl+Shift+Z and
// Ctrl+Y with the focus in a field or in the vehicle list, keystrokes that
// merge, picks from the lists and the flags editor's OK as steps of their
// own, undoing another vehicle's change, the page and field of an undone
// value brought into sight, and when the history is kept and when it is
// cleared.
#include "EditHistory.h"
#include "WindowKit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace WindowKit;

namespace {

constexpr int AbcOneLine = 1;
constexpr int BusLine = 3;
constexpr int BusRow = 2;

} // namespace

class TestMainWindowUndo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysWorkWithTheFocusInAField_data();
    void keysWorkWithTheFocusInAField();
    void keystrokesMergeInOneFieldOfOneVehicle();
    void undoGoesBackAcrossFieldsAndVehicles();
    void pickFromAListIsAStepOfItsOwn_data();
    void pickFromAListIsAStepOfItsOwn();
    void flagsEditorOkIsOneStep();
    void showingAVehicleIsNoStep();
    void savingKeepsTheHistoryLoadingClearsIt();
    void undoAndRedoShowTheFieldTheyChange_data();
    void undoAndRedoShowTheFieldTheyChange();
    void undoKeepsToThePageInFrontWhereItChangesAField();
    void redoOutlivesTheRimBoxLosingTheFocus();

private:
    QComboBox *list(const char *name) const
    {
        return child<QComboBox>(*m_window, QLatin1String(name));
    }
    QUndoStack *stack() const { return m_window->History().stack(); }
    // The field of a column as the user types into it.
    QLineEdit *field(const QString &name) const
    {
        if (name == QLatin1String("cmbRims"))
            return list("cmbRims")->lineEdit();
        return child<QLineEdit>(*m_window, name);
    }

    // Whether the user sees the control: its page is in front, so that the
    // control is what lies at its own middle.
    bool inSight(QWidget *control) const
    {
        QWidget *there = m_window->childAt(control->mapTo(m_window, control->rect().center()));
        return there && (there == control || control->isAncestorOf(there));
    }
    void press(QKeyCombination keys)
    {
        QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
    }

    TempGame *m_game = nullptr;
    Session *m_session = nullptr;
    FakePlatform *m_platform = nullptr;
    frmTarvik *m_window = nullptr;
};

void TestMainWindowUndo::init()
{
    QVERIFY(openStandardWindow(m_game, m_session, m_platform, m_window));
}

void TestMainWindowUndo::cleanup()
{
    closeStandardWindow(m_game, m_session, m_platform, m_window);
}

void TestMainWindowUndo::keysWorkWithTheFocusInAField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QKeyCombination>("redo");

    const QKeyCombination shiftZ(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    const QKeyCombination y(Qt::ControlModifier, Qt::Key_Y);
    QTest::newRow("value field, Ctrl+Shift+Z") << "txtValue_0"
                                               << "4242.5" << shiftZ;
    QTest::newRow("value field, Ctrl+Y") << "txtValue_0"
                                         << "4242.5" << y;
    QTest::newRow("wheel model box, Ctrl+Shift+Z") << "cmbRims"
                                                   << "777" << shiftZ;
    QTest::newRow("wheel model box, Ctrl+Y") << "cmbRims"
                                             << "777" << y;
    QTest::newRow("wheel scale field, Ctrl+Y") << "txtWheelSize"
                                               << "0.55" << y;
}

void TestMainWindowUndo::keysWorkWithTheFocusInAField()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QKeyCombination, redo);

    QLineEdit *edit = field(name);
    QVERIFY(edit);
    showPageOf(*m_window, edit);
    const QString shown = edit->text();
    const Lines handlingShown = m_window->Data().HandlingLines();
    const Lines ideShown = m_window->Data().IDELines();

    replaceText(edit, typed);
    QCOMPARE(edit->text(), typed);
    const Lines handlingTyped = m_window->Data().HandlingLines();
    const Lines ideTyped = m_window->Data().IDELines();
    QVERIFY(handlingTyped != handlingShown || ideTyped != ideShown);

    QVERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(m_window->Data().HandlingLines(), handlingShown);
    QCOMPARE(m_window->Data().IDELines(), ideShown);
    QCOMPARE(stack()->index(), 0);

    // With nothing left to undo, the field's own undo does not run either.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(m_window->Data().HandlingLines(), handlingShown);

    QVERIFY(edit->hasFocus());
    QTest::keyClick(edit, redo.key(), redo.keyboardModifiers());
    QCOMPARE(edit->text(), typed);
    QCOMPARE(m_window->Data().HandlingLines(), handlingTyped);
    QCOMPARE(m_window->Data().IDELines(), ideTyped);
    QCOMPARE(stack()->index(), 1);
    // Nothing is left to redo, and the field's own redo does not run.
    QTest::keyClick(edit, redo.key(), redo.keyboardModifiers());
    QCOMPARE(edit->text(), typed);
}

void TestMainWindowUndo::keystrokesMergeInOneFieldOfOneVehicle()
{
    QLineEdit *mass = valueField(*m_window, 0);
    QLineEdit *width = valueField(*m_window, 1);
    clickInto(mass);
    QTest::keyClick(mass, Qt::Key_End);
    typeText(mass, QStringLiteral("55"));
    QTest::keyClick(mass, Qt::Key_Backspace);
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->text(0), QStringLiteral("Change Mass"));

    // Another field, then the first again: three steps.
    clickInto(width);
    typeText(width, QStringLiteral("1"));
    clickInto(mass);
    typeText(mass, QStringLiteral("7"));
    QCOMPARE(stack()->count(), 3);

    // The same field of another vehicle is a step of its own.
    QVERIFY(pickEntry(list("cmbVehicles"), BusRow));
    clickInto(mass);
    typeText(mass, QStringLiteral("9"));
    QCOMPARE(stack()->count(), 4);

    // Keystrokes that end where they began leave no step.
    typeText(mass, QStringLiteral("3"));
    QTest::keyClick(mass, Qt::Key_Backspace);
    QTest::keyClick(mass, Qt::Key_Backspace);
    QCOMPARE(stack()->count(), 3);

    // One Ctrl+Z takes back all keystrokes of a step.
    QVERIFY(pickEntry(list("cmbVehicles"), 0));
    QTest::keyClick(mass, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(mass->text(), QStringLiteral("1100.05"));
    QTest::keyClick(mass, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(mass, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(mass->text(), QStringLiteral("1100.0"));
    QCOMPARE(m_window->Data().HandlingLines().at(AbcOneLine), standardHandling().at(AbcOneLine));
}

void TestMainWindowUndo::undoGoesBackAcrossFieldsAndVehicles()
{
    // ABC1's mass, then BUS's drive type; the list has the focus at the end.
    replaceText(valueField(*m_window, 0), QStringLiteral("1111.0"));
    QVERIFY(pickEntry(list("cmbVehicles"), BusRow));
    QLineEdit *drive = valueField(*m_window, 14);
    showPageOf(*m_window, drive);
    replaceText(drive, QStringLiteral("F"));
    QVERIFY(pickEntry(list("cmbVehicles"), 4)); // SEDAN
    const Lines edited = m_window->Data().HandlingLines();

    QSignalSpy shown(m_window, &frmTarvik::currentRowChanged);
    QTest::keyClick(list("cmbVehicles"), Qt::Key_Z, Qt::ControlModifier);
    // BUS is shown first, then its change is taken back.
    QCOMPARE(m_window->CurrentRow(), BusRow);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(drive->text(), QStringLiteral("R"));
    QCOMPARE(m_window->Data().HandlingLines().at(BusLine), standardHandling().at(BusLine));

    QTest::keyClick(drive, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_window->CurrentRow(), 0);
    QCOMPARE(valueField(*m_window, 0)->text(), QStringLiteral("1100.0"));
    QCOMPARE(m_window->Data().HandlingLines().at(AbcOneLine), standardHandling().at(AbcOneLine));

    // Redo, from a third vehicle: each step shows its vehicle again.
    QVERIFY(pickEntry(list("cmbVehicles"), 3)); // BUSTER
    QTest::keyClick(list("cmbVehicles"), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(m_window->CurrentRow(), 0);
    QCOMPARE(valueField(*m_window, 0)->text(), QStringLiteral("1111.0"));
    QTest::keyClick(list("cmbVehicles"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_window->CurrentRow(), BusRow);
    QCOMPARE(drive->text(), QStringLiteral("F"));
    QCOMPARE(m_window->Data().HandlingLines().at(AbcOneLine), edited.at(AbcOneLine));
    QCOMPARE(m_window->Data().HandlingLines().at(BusLine), edited.at(BusLine));
}

void TestMainWindowUndo::pickFromAListIsAStepOfItsOwn_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("picked");

    QTest::newRow("drive type") << "cmbDriveType"
                                << "txtValue_14"
                                << "4" << 1 << "F";
    QTest::newRow("engine type") << "cmbEngine"
                                 << "txtValue_15"
                                 << "D" << 2 << "E";
    QTest::newRow("front lights") << "cmbFrontLights"
                                  << "txtValue_30"
                                  << "1" << 2 << "2";
    QTest::newRow("rear lights") << "cmbRearLights"
                                 << "txtValue_31"
                                 << "2" << 3 << "3";
    QTest::newRow("wheel model") << "cmbRims"
                                 << "cmbRims"
                                 << "23" << 9 << "256";
}

void TestMainWindowUndo::pickFromAListIsAStepOfItsOwn()
{
    QFETCH(QString, listName);
    QFETCH(QString, fieldName);
    QFETCH(QString, typed);
    QFETCH(int, entry);
    QFETCH(QString, picked);

    QLineEdit *edit = field(fieldName);
    auto *choices = child<QComboBox>(*m_window, listName);
    QVERIFY(edit && choices);
    showPageOf(*m_window, edit);
    const QString shown = edit->text();

    // Typed into the field first, then picked: the pick does not merge into
    // the keystrokes before it.
    replaceText(edit, typed);
    QVERIFY(pickEntry(choices, entry));
    QCOMPARE(edit->text(), picked);
    QCOMPARE(stack()->count(), 2);

    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), typed);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(m_window->Data().HandlingLines().at(AbcOneLine), standardHandling().at(AbcOneLine));
}

void TestMainWindowUndo::flagsEditorOkIsOneStep()
{
    QVERIFY(pickEntry(list("cmbVehicles"), BusRow));
    const QByteArray busShown = m_window->Data().HandlingLines().at(BusLine);
    bool clicked = false;
    QTimer::singleShot(0, this, [&clicked] {
        QWidget *editor = QApplication::activeModalWidget();
        if (!editor)
            return;
        auto *first = editor->findChild<QCheckBox *>(QStringLiteral("chkFlag_0"));
        auto *second = editor->findChild<QCheckBox *>(QStringLiteral("chkFlag_1"));
        auto *ok = editor->findChild<QWidget *>(QStringLiteral("cmdOK"));
        if (!first || !second || !ok) {
            editor->close();
            return;
        }
        QTest::mouseClick(first, Qt::LeftButton);
        QTest::mouseClick(second, Qt::LeftButton);
        QTest::mouseClick(ok, Qt::LeftButton);
        clicked = true;
    });
    QTest::mouseClick(child<QPushButton>(*m_window, QStringLiteral("cmdFlags")), Qt::LeftButton);
    QVERIFY(clicked);
    // Shortcuts go to the active window. The offscreen platform, having no
    // window manager, activates no window when a dialog closes; a user's
    // click would.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QLineEdit *flags = valueField(*m_window, 29);
    const QString chosen = flags->text();
    QVERIFY(chosen != QLatin1String("2000001"));
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->text(0), QStringLiteral("Change Flags"));

    // Typing into the flag field after OK is a step of its own.
    clickInto(flags);
    QTest::keyClick(flags, Qt::Key_End);
    typeText(flags, QStringLiteral("0"));
    QCOMPARE(stack()->count(), 2);

    QTest::keyClick(flags, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(flags->text(), chosen);
    QTest::keyClick(flags, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(flags->text(), QStringLiteral("2000001"));
    QCOMPARE(m_window->Data().HandlingLines().at(BusLine), busShown);
    QTest::keyClick(flags, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(flags->text(), chosen);
}

void TestMainWindowUndo::showingAVehicleIsNoStep()
{
    // SEDAN's blanks and tabs are normalised when it is shown.
    for (int row : {4, 1, 2, 3, 0})
        QVERIFY(pickEntry(list("cmbVehicles"), row));
    QVERIFY(m_window->Data().HandlingLines() != standardHandling());
    QCOMPARE(stack()->count(), 0);
    QVERIFY(!m_window->History().undoAction()->isEnabled());
}

void TestMainWindowUndo::savingKeepsTheHistoryLoadingClearsIt()
{
    QLineEdit *mass = valueField(*m_window, 0);
    replaceText(mass, QStringLiteral("1234.0"));
    QTest::keyClick(mass, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(stack()->count(), 1);
    QTest::keyClick(mass, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(mass->text(), QStringLiteral("1100.0"));
    QTest::keyClick(mass, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(mass->text(), QStringLiteral("1234.0"));

    // Another game folder (here the same one read again) starts afresh.
    m_platform->directoryAnswers << m_game->dir();
    QTest::mouseClick(child<QWidget>(*m_window, QStringLiteral("cmdChangeDir")), Qt::LeftButton);
    QCOMPARE(m_platform->directoryTitles.size(), 1);
    QCOMPARE(stack()->count(), 0);
    QTest::keyClick(mass, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(mass->text(), QStringLiteral("1234.0"));
}

void TestMainWindowUndo::undoAndRedoShowTheFieldTheyChange_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pageInFront"); // the selector clicked before undoing
    QTest::addColumn<int>("vehicleOnShow");   // picked before undoing

    QTest::newRow("wheel size, General in front") << "txtWheelSize"
                                                  << "1.25"
                                                  << "optGeneral" << 0;
    QTest::newRow("wheel model, Suspension in front") << "cmbRims"
                                                      << "777"
                                                      << "optSuspension" << 0;
    QTest::newRow("mass, Wheels in front") << "txtValue_0"
                                           << "4242.5"
                                           << "optWheels" << 0;
    QTest::newRow("another vehicle's upper limit, Engine in front") << "txtValue_25"
                                                                    << "0.5"
                                                                    << "optEngine" << BusRow;
    QTest::newRow("flags, General already in front") << "txtValue_29"
                                                     << "0000040"
                                                     << "optGeneral" << 0;
}

// An undo or redo of a value changes what the user sees: the page that holds
// the value comes to the front, with the cursor in its field.
void TestMainWindowUndo::undoAndRedoShowTheFieldTheyChange()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, pageInFront);
    QFETCH(int, vehicleOnShow);
    QLineEdit *edit = field(name);
    QWidget *control = edit;
    if (name == QLatin1String("cmbRims"))
        control = list("cmbRims");
    showPageOf(*m_window, edit);
    const QString shown = edit->text();
    replaceText(edit, typed);
    auto *selector = child<QPushButton>(*m_window, pageInFront);

    const QKeyCombination undo(Qt::ControlModifier, Qt::Key_Z);
    const QKeyCombination redo(Qt::ControlModifier, Qt::Key_Y);
    for (const QKeyCombination keys : {undo, redo, undo}) {
        QVERIFY(pickEntry(list("cmbVehicles"), vehicleOnShow));
        QTest::mouseClick(selector, Qt::LeftButton);
        list("cmbVehicles")->setFocus();
        QCOMPARE(inSight(control), pageInFront == QLatin1String("optGeneral") &&
                                       name == QLatin1String("txtValue_29"));

        press(keys);
        QCOMPARE(m_window->CurrentRow(), 0);
        QCOMPARE(edit->text(), keys == undo ? shown : typed);
        QVERIFY(inSight(control));
        QVERIFY(edit->hasFocus());
    }
}

// Of the values a step changes, one on the page in front is shown there,
// rather than bringing another page forward.
void TestMainWindowUndo::undoKeepsToThePageInFrontWhereItChangesAField()
{
    QLineEdit *mass = valueField(*m_window, 0);
    auto *size = child<QLineEdit>(*m_window, QStringLiteral("txtWheelSize"));
    replaceText(mass, QStringLiteral("4242.5"));
    showPageOf(*m_window, size);
    replaceText(size, QStringLiteral("1.25"));
    auto *revert = m_window->findChild<QAction *>(QStringLiteral("actRevertVehicle"));
    QVERIFY(revert);
    revert->trigger();
    QCOMPARE(size->text(), QStringLiteral("0.7"));

    list("cmbVehicles")->setFocus();
    press(QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    QCOMPARE(mass->text(), QStringLiteral("4242.5"));
    QCOMPARE(size->text(), QStringLiteral("1.25"));
    QVERIFY(inSight(size));
    QVERIFY(size->hasFocus());

    QTest::mouseClick(child<QPushButton>(*m_window, QStringLiteral("optEngine")), Qt::LeftButton);
    press(QKeyCombination(Qt::ControlModifier, Qt::Key_Y));
    // Neither field is on the page in front: the first in the Tab order.
    QVERIFY(inSight(mass));
    QVERIFY(mass->hasFocus());
}

// The rim box picks the list's entry of the text it holds as it loses the
// focus. After an undo that pick changes nothing, and must not throw away
// the step to redo.
void TestMainWindowUndo::redoOutlivesTheRimBoxLosingTheFocus()
{
    QLineEdit *rims = field(QStringLiteral("cmbRims"));
    showPageOf(*m_window, rims);
    replaceText(rims, QStringLiteral("777"));
    QTest::keyClick(rims, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rims->text(), QStringLiteral("250"));
    QVERIFY(rims->hasFocus());

    auto *size = child<QLineEdit>(*m_window, QStringLiteral("txtWheelSize"));
    clickInto(size);
    QVERIFY(size->hasFocus());
    QCOMPARE(stack()->count(), 1);
    QTest::keyClick(size, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(rims->text(), QStringLiteral("777"));
}

QTEST_MAIN(TestMainWindowUndo)
#include "TestMainWindowUndo.moc"
