// The editor window. It owns the game data for the whole run and shows the
// current vehicle in 32 value fields on three pages and its wheel values on a
// fourth. Every change of a field's text, typed or set by the program, is
// written into the vehicle's line in memory at once; only "Save Changes" (or
// Ctrl+S) writes the files.
//
// The game directory is established on the window's first activation, from
// the one given for this run, else the stored setting, else by asking; later
// activations load nothing.
// Positions and sizes are laid out in twips (15 to a pixel) as the design
// gives them, so the window keeps its fixed 539 by 396 pixel client area.
#pragma once

#include "GameData.h"
#include "VehicleFields.h"

#include <QHash>
#include <QWidget>

#include <array>
#include <optional>

class Platform;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class VehicleListModel;
class sillyButton;

class frmTarvik : public QWidget, private VehicleFields
{
    Q_OBJECT

public:
    enum Page { General, EngineAndBraking, Suspension, Wheels, PageCount };

    explicit frmTarvik(Platform &platform, QWidget *parent = nullptr);
    ~frmTarvik() override;

    const GameData &Data() const { return m_data; }

    // The game directory to open at start-up in place of the stored one, for
    // this run only: nothing is read from or written to the store for it.
    // Empty (the default) for the stored one.
    void setGameDirForThisRun(const QString &dir) { m_gameDirForThisRun = dir; }

    // The wheels' Top within pctSuspension in twips, as last placed; the
    // widgets stand at the nearest pixel.
    float RearWheelTop() const { return m_rearWheelTop; }
    float FrontWheelTop() const { return m_frontWheelTop; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // VehicleFields over the widgets: setting a text that differs runs the
    // field's change handling before the setter returns.
    QString valueText(int index) const override;
    void setValueText(int index, const QString &text) override;
    QString rimText() const override;
    void setRimText(const QString &text) override;
    QString wheelSizeText() const override;
    void setWheelSizeText(const QString &text) override;

    void buildWindow();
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

    void startUp();
    void loadGameDir(const QString &dir);
    void showVehicle();
    std::optional<QByteArray> currentKey() const;

    void valueChanged(int index);
    void wheelBoxChanged();
    void changeDirectory();
    void save();
    void editFlags();

    void showPage(int page);
    void placeWheels(int fieldIndex, double scale);
    void placeWheelsAfterEdit(int fieldIndex);

    Platform &m_platform;
    GameData m_data;
    bool m_startedUp = false;
    QString m_gameDirForThisRun;
    float m_rearWheelTop = 3000;
    float m_frontWheelTop = 3000;

    VehicleListModel *m_vehicleList = nullptr;
    QComboBox *cmbVehicles = nullptr;
    std::array<QLineEdit *, VehicleFields::ValueCount> txtValue{};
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

    QLabel *lblSuspSamp = nullptr;
    QLabel *imgCar = nullptr;
    QLabel *RearWheel = nullptr;
    QLabel *FrontWheel = nullptr;
    QRadioButton *optUpper = nullptr;
    QRadioButton *optLower = nullptr;
};
