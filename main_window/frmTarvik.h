// The editor window, a view of the session's vehicles: it shows the current
// vehicle in 32 value fields on three pages and its wheel values on a
// fourth. Every change the user makes (typing, a choice list, the flags
// editor) is written into the vehicle's line in memory at once, as a step of
// the undo history; only "Save Changes" (or Ctrl+S) writes the files. The
// caption is marked while any value differs from the files as last read or
// saved; closing the window still discards such edits without a question.
//
// The game directory is established on the window's first activation, from
// the one given for this run, else the stored setting, else by asking; later
// activations load nothing.
// Positions and sizes are laid out in twips (15 to a pixel) as the design
// gives them, so the window keeps its fixed 539 by 396 pixel client area.
#pragma once

#include "GameData.h"
#include "Session.h"

#include <QHash>
#include <QWidget>

#include <array>

class ChartWindow;
class FieldMarks;
class Platform;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class SuspensionSample;
class VehicleTableWindow;
class sillyButton;

class frmTarvik : public QWidget
{
    Q_OBJECT

public:
    enum Page { General, EngineAndBraking, Suspension, Wheels, PageCount };
    static constexpr int UpperLimitField = 25;
    static constexpr int LowerLimitField = 26;
    static constexpr int FlagsField = VehicleColumn::Flags;

    frmTarvik(Session &session, Platform &platform, QWidget *parent = nullptr);
    ~frmTarvik() override;

    static constexpr int ValueCount = VehicleColumn::ValueCount;

    const GameData &Data() const { return m_session.data(); }
    // Every vehicle, as the model that every view of the editor shares.
    VehicleTableModel &Vehicles() const { return m_session.vehicles(); }
    // The one undo history of every change.
    EditHistory &History() const { return m_session.history(); }
    // The row of the vehicle on show in the model, or -1.
    int CurrentRow() const;
    // Shows the vehicle of a model row, as choosing it in the list does.
    void ShowRow(int row);

    // Opens the "All Vehicles" window, or brings it to the front (Ctrl+T).
    void ShowAllVehicles();
    // That window; nullptr until first opened.
    VehicleTableWindow *AllVehicles() const { return m_allVehicles; }

    // Opens the chart window, or brings it to the front (Ctrl+G, here and in
    // the All Vehicles window).
    void ShowChart();
    // That window; nullptr until first opened.
    ChartWindow *Chart() const { return m_chart; }

    // The game directory to open at start-up in place of the stored one, for
    // this run only: nothing is read from or written to the store for it.
    // Empty (the default) for the stored one.
    void setGameDirForThisRun(const QString &dir) { m_gameDirForThisRun = dir; }

    // The wheels' Top within pctSuspension in twips, as last placed; the
    // widgets stand at the nearest pixel.
    float RearWheelTop() const;
    float FrontWheelTop() const;

signals:
    // The vehicle on show changed (chosen in the list, or shown by the
    // program); -1 when none is on show.
    void currentRowChanged(int row);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildWindow();
    // The help and contact notes, with their shadows.
    void buildNotes();
    // The page selectors, and Save Changes between the third and the fourth.
    void buildPageSelectors();
    void buildPages();
    void buildGeneralPage();
    void buildEnginePage();
    void buildSuspensionPage();
    void buildWheelsPage();
    void buildPageLabels();
    void buildSuspensionSample();
    void addValueField(int index, Page page, int left, int top, int width, int height);
    QComboBox *addChoiceList(const char *name, Page page, const QStringList &entries, int left,
                             int top, int field);
    void chainTabOrder();

    // The undo history's keys, the marks on the fields and the context menus
    // (frmTarvikMenus.cpp).
    void buildContextMenus();
    void buildFieldMarks();
    void showFieldMenu(int column, QLineEdit *field, const QPoint &pos);
    void revertShownVehicle();
    void revertAllVehicles();

    void startUp();
    void loadGameDir(const QString &dir);
    // Shows the vehicle chosen in the list.
    void showVehicle();
    // Brings the vehicle of an undo or redo on show, tidying nothing.
    void showForHistory(int row);
    void fillFields(int row);
    void vehiclesChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    // An undo or redo shows its vehicle first, and then the page and the
    // field of a value it changed there, with the cursor in that field.
    void stepAboutToChange(const QList<int> &rows);
    void stepChanged();
    // The values of the vehicle on show, by column; empty when none is.
    QStringList shownValues() const;
    // The control that shows a column.
    QWidget *fieldOf(int column) const;

    // What the user did to a field: typed into it (keystrokes that follow
    // each other merge into one undo step), or picked its value from a list
    // or the flags editor (a step of its own).
    enum class Edit { Typing, Pick };
    void valueChanged(int index);
    // Writes a field's text into the vehicle on show.
    void writeField(int column, const QString &text, Edit edit);
    void changeDirectory();
    // Save Changes; its messages are shown over owner.
    void save(QWidget *owner);
    void editFlags();

    // Ctrl+T, Ctrl+G and the vehicle list's context menu.
    void addVehicleListAccess();

    void showPage(int page);
    void placeWheelsAfterEdit(int fieldIndex);

    Session &m_session;
    Platform &m_platform;
    bool m_startedUp = false;
    // The column whose field is being written into the model, -1 when none.
    int m_writing = -1;
    // The values on show before the undo or redo under way.
    QStringList m_valuesBeforeStep;
    QString m_gameDirForThisRun;

    QComboBox *cmbVehicles = nullptr;
    std::array<QLineEdit *, ValueCount> txtValue{};
    QComboBox *cmbDriveType = nullptr;
    QComboBox *cmbEngine = nullptr;
    QComboBox *cmbFrontLights = nullptr;
    QComboBox *cmbRearLights = nullptr;
    QPushButton *cmdFlags = nullptr;
    QComboBox *cmbRims = nullptr;
    QLineEdit *txtWheelSize = nullptr;
    QPlainTextEdit *txtRimTypes = nullptr;
    sillyButton *cmdSave = nullptr;
    sillyButton *cmdChangeDir = nullptr;

    std::array<QWidget *, PageCount> pages{};
    std::array<QPushButton *, PageCount> pageSelectors{};
    QButtonGroup *pageGroup = nullptr;
    // The controls of each page that take the keyboard focus, top to bottom.
    std::array<QList<QWidget *>, PageCount> tabStops;
    QHash<QWidget *, Qt::FocusPolicy> m_frontFocusPolicy;

    FieldMarks *m_marks = nullptr;
    // The vehicle list's context menu. An action added to it is offered on a
    // right click on the list (or the menu key while it has the focus).
    QMenu *vehicleListMenu = nullptr;
    VehicleTableWindow *m_allVehicles = nullptr;
    ChartWindow *m_chart = nullptr;

    SuspensionSample *m_sample = nullptr;
    QRadioButton *optUpper = nullptr;
    QRadioButton *optLower = nullptr;
};
