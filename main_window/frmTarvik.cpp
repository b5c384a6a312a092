#include "frmTarvik.h"

#include "Cp1252.h"
#include "EmptyList.h"
#include "FieldLabels.h"
#include "FieldValidator.h"
#include "FlagsEditor.h"
#include "HandlingColumns.h"
#include "HelpTip.h"
#include "Platform.h"
#include "ProgramLook.h"
#include "VehicleListModel.h"
#include "sillyButton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>

#include <cmath>
#include <limits>

using ProgramLook::boldArial;
using ProgramLook::pixels;
using ProgramLook::twipRect;
using ProgramLook::TwipsPerPixel;

namespace {

const QString ProgramTitle = QStringLiteral("Tarvik");
const QString DirectoryTitle = QStringLiteral("Please select your Quen:Lumo directory.");

const QColor Background(0, 0, 64);
const QColor Panel(15, 19, 146);

// The wheels of the suspension sample stand at this Top (twips) for a limit
// of 0 and move by the limit times a scale: 350 when "Upper" or "Lower" is
// clicked, 250 after a limit is edited.
constexpr double WheelBaseTop = 3060;
constexpr double ClickScale = 350;
constexpr double EditScale = 250;
constexpr int UpperLimitField = 25;
constexpr int LowerLimitField = 26;
constexpr int FlagsField = 29;

QLabel *addPicture(QWidget *parent, const char *name, const QString &path, const QRect &rect)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QLatin1String(name));
    // QIcon picks the file's @2x variant on a high-density screen, which a
    // plain QPixmap load does not.
    picture->setPixmap(QIcon(path).pixmap(rect.size(), parent->devicePixelRatioF()));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setGeometry(rect);
    return picture;
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QFont &font,
                 const QColor &color, const QRect &rect)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setGeometry(rect);
    return label;
}

// The reference text beside the wheel model list, each line ended by CR LF.
const char RimTypes[] = "237 = wheel_rim\r\n"
                        "238 = wheel_offroad\r\n"
                        "239 = wheel_truck\r\n"
                        "250 = wheel_sport\r\n"
                        "251 = wheel_saloon\r\n"
                        "252 = wheel_lightvan\r\n"
                        "253 = wheel_classic\r\n"
                        "254 = wheel_alloy\r\n"
                        "255 = wheel_lighttruck\r\n"
                        "256 = wheel_smallcar\r\n";

QString saveFailureText(const SaveResult &result)
{
    const QString path = QDir::toNativeSeparators(result.path);
    switch (result.status) {
    case SaveResult::Status::InvalidValue: {
        QString column = HandlingColumns::label(result.field);
        if (column.endsWith(u':'))
            column.chop(1);
        return QStringLiteral("Nothing was saved: the value of \"%1\" of the vehicle %2 is empty "
                              "or holds a blank, and the game could not read the line back.\n\n"
                              "Your changes are kept in the editor.")
            .arg(column, Cp1252::decode(result.vehicle));
    }
    case SaveResult::Status::NotReadAtStart:
        return QStringLiteral("Nothing was saved: %1 could not be read when the game directory "
                              "was opened, so it is not written over.\n\n%2")
            .arg(path, result.reason);
    case SaveResult::Status::ChangedOnDisk:
    case SaveResult::Status::Failed:
    case SaveResult::Status::Saved:
        break;
    }
    return QStringLiteral("Nothing was saved: %1 could not be written.\n\n%2\n\n"
                          "Your changes are kept in the editor.")
        .arg(path, result.reason);
}

} // namespace

frmTarvik::frmTarvik(Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_platform(platform)
{
    setObjectName(QStringLiteral("frmTarvik"));
    setWindowTitle(QStringLiteral("Tarvik " TARVIK_VERSION));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tarvik.png")));
    setFixedSize(pixels(8085), pixels(5940));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Background);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    buildWindow();
    chainTabOrder();
    showPage(General);
    cmbVehicles->setFocus();

    auto *saveShortcut = new QShortcut(QKeySequence::Save, this);
    connect(saveShortcut, &QShortcut::activated, this, &frmTarvik::save);

    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

frmTarvik::~frmTarvik()
{
    // The controls outlive this object's own part by a moment, and some of
    // them signal a last change as they go; a handler run then would reach a
    // half-destroyed window.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
}

void frmTarvik::buildWindow()
{
    // Siblings are stacked in the order they are created, so the window's
    // controls are made from the back to the front.
    addPicture(this, "imgControls", QStringLiteral(":/pictures/imgControls.png"),
               twipRect(5340, 1740, 2715, 3315));
    addPicture(this, "imgCombo", QStringLiteral(":/pictures/imgCombo.png"),
               twipRect(60, 60, 3450, 525));
    addPicture(this, "imgBox", QStringLiteral(":/pictures/imgBox.png"),
               twipRect(60, 600, 5250, 5250));

    const QFont noteFont = boldArial(9);
    const QString help =
        QStringLiteral("Move the cursor over a description for more detailed help.");
    const QString contact = QStringLiteral("Tarvik vehicle handling editor");
    struct Note
    {
        const char *name;
        const QString &text;
        QColor color;
        QRect rect;
    };
    const Note notes[] = {
        {"lblHelpShadow", help, Qt::black, twipRect(5475, 1935, 2430, 675)},
        {"lblHelp", help, Qt::white, twipRect(5460, 1920, 2430, 675)},
        {"lblContactShadow", contact, Qt::black, twipRect(5475, 4335, 2475, 495)},
        {"lblContact", contact, Qt::white, twipRect(5460, 4320, 2475, 495)},
    };
    for (const Note &note : notes) {
        QLabel *label = addLabel(this, note.name, note.text, noteFont, note.color, note.rect);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
    }

    buildPages();

    cmdChangeDir = new sillyButton(QStringLiteral("Change Lumo Directory"), this);
    cmdChangeDir->setObjectName(QStringLiteral("cmdChangeDir"));
    cmdChangeDir->setGeometry(twipRect(5520, 3540, 2295, 615));
    connect(cmdChangeDir, &sillyButton::Click, this, &frmTarvik::changeDirectory);

    cmbVehicles = new QComboBox(this);
    cmbVehicles->setObjectName(QStringLiteral("cmbVehicles"));
    m_vehicleList = new VehicleListModel(cmbVehicles);
    cmbVehicles->setModel(m_vehicleList);
    // Sizing to the contents would measure every entry of a large list.
    cmbVehicles->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto *view = qobject_cast<QListView *>(cmbVehicles->view()))
        view->setUniformItemSizes(true);
    cmbVehicles->setGeometry(twipRect(180, 150, 3195, 315));
    connect(cmbVehicles, &QComboBox::activated, this, &frmTarvik::showVehicle);

    pageGroup = new QButtonGroup(this);
    pageGroup->setExclusive(true);
    struct Selector
    {
        const char *name;
        const char *caption;
        QRect rect;
    };
    // Made from the back: General, Engine and Braking, Suspension, then
    // "Save Changes", then Wheels in front of everything.
    const Selector selectors[PageCount] = {
        {"optGeneral", "General", twipRect(240, 825, 915, 375)},
        {"optEngine", "Engine and Braking", twipRect(1200, 825, 1695, 375)},
        {"optSuspension", "Suspension", twipRect(2940, 825, 1155, 375)},
        {"optWheels", "Wheels", twipRect(4140, 825, 855, 375)},
    };
    const QString selectorStyle = QStringLiteral(
        "QPushButton { color: white; background-color: rgb(15, 19, 146);"
        " border: 2px outset rgb(80, 84, 200); }"
        "QPushButton:checked { background-color: rgb(45, 49, 175);"
        " border: 2px inset rgb(80, 84, 200); padding-top: 2px; padding-left: 2px; }");
    for (int page = 0; page < PageCount; ++page) {
        if (page == Wheels) {
            cmdSave = new sillyButton(QStringLiteral("Save Changes"), this);
            cmdSave->setObjectName(QStringLiteral("cmdSave"));
            cmdSave->setGeometry(twipRect(5520, 2760, 2295, 615));
            connect(cmdSave, &sillyButton::Click, this, &frmTarvik::save);
        }
        auto *selector = new QPushButton(QLatin1String(selectors[page].caption), this);
        selector->setObjectName(QLatin1String(selectors[page].name));
        selector->setCheckable(true);
        selector->setFont(boldArial(8.25));
        selector->setStyleSheet(selectorStyle);
        // Clicking a selector takes the focus away from the page it hides,
        // but Tab does not stop on it.
        selector->setFocusPolicy(Qt::ClickFocus);
        selector->setGeometry(selectors[page].rect);
        pageGroup->addButton(selector, page);
        pageSelectors[page] = selector;
    }
    pageSelectors[General]->setChecked(true);
    connect(pageGroup, &QButtonGroup::idClicked, this, &frmTarvik::showPage);
}

void frmTarvik::buildPages()
{
    struct Container
    {
        Page page;
        const char *name;
        QRect rect;
    };
    // Back to front: the General page starts in front.
    const Container containers[] = {
        {Wheels, "pctWheels", twipRect(240, 1200, 4815, 4395)},
        {EngineAndBraking, "pctEngine", twipRect(300, 1200, 4755, 4395)},
        {Suspension, "pctSuspension", twipRect(300, 1200, 4755, 4395)},
        {General, "pctSize", twipRect(285, 1200, 4755, 4395)},
    };
    for (const Container &container : containers) {
        auto *page = new QWidget(this);
        page->setObjectName(QLatin1String(container.name));
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, Panel);
        page->setPalette(palette);
        page->setAutoFillBackground(true);
        page->setGeometry(container.rect);
        pages[container.page] = page;
    }

    // Labels and pictures first, so that every input control lies in front.
    buildPageLabels();
    buildSuspensionSample();

    buildGeneralPage();
    buildEnginePage();
    buildSuspensionPage();
    auto *valueValidator = new FieldValidator(QStringLiteral(" \t"), this);
    for (QLineEdit *field : txtValue)
        field->setValidator(valueValidator);
    buildWheelsPage();
}

void frmTarvik::buildPageLabels()
{
    for (const FieldLabel &entry : FieldLabels()) {
        const bool smallFont =
            qstrcmp(entry.name, "lblRim") == 0 || qstrcmp(entry.name, "lblSize") == 0;
        QLabel *label = addLabel(pages[entry.page], entry.name, QLatin1String(entry.caption),
                                 boldArial(smallFont ? 8.25 : 9), Qt::white,
                                 twipRect(entry.left, entry.top, entry.width, entry.height));
        SetHelpTip(label, QLatin1String(entry.helpText));
        label->setWordWrap(qstrcmp(entry.name, "lblDisclaimer") == 0);
    }
}

void frmTarvik::buildSuspensionSample()
{
    QWidget *page = pages[Suspension];
    lblSuspSamp = addLabel(page, "lblSuspSamp", QStringLiteral("Suspension Layout Sample:"),
                           boldArial(9), Qt::white, twipRect(60, 1920, 1035, 735));
    lblSuspSamp->setWordWrap(true);
    imgCar = addPicture(page, "imgCar", QStringLiteral(":/pictures/imgCar.png"),
                        twipRect(60, 1980, 4560, 1545));
    const QString wheel = QStringLiteral(":/pictures/wheel.png");
    RearWheel = addPicture(page, "RearWheel", wheel, twipRect(540, 3000, 750, 750));
    FrontWheel = addPicture(page, "FrontWheel", wheel, twipRect(3420, 3000, 750, 750));
}

void frmTarvik::addValueField(int index, Page page, int left, int top, int width, int height)
{
    auto *field = new QLineEdit(pages[page]);
    field->setObjectName(QStringLiteral("txtValue_%1").arg(index));
    field->setGeometry(twipRect(left, top, width, height));
    connect(field, &QLineEdit::textChanged, this, [this, index] { valueChanged(index); });
    txtValue[index] = field;
    tabStops[page] << field;
}

QComboBox *frmTarvik::addChoiceList(const char *name, Page page, const QStringList &entries,
                                    int left, int top, int field)
{
    auto *list = new QComboBox(pages[page]);
    list->setObjectName(QLatin1String(name));
    list->addItems(entries);
    // No entry is shown until the user first picks one.
    list->setCurrentIndex(-1);
    list->setGeometry(twipRect(left, top, 390, 315));
    connect(list, &QComboBox::activated, this,
            [this, list, field](int row) { txtValue[field]->setText(list->itemText(row)); });
    tabStops[page] << list;
    return list;
}

void frmTarvik::buildGeneralPage()
{
    constexpr int Left = 2880;
    for (int index = 0; index < 8; ++index)
        addValueField(index, General, Left, 60 + 300 * index, 1515, 285);
    addValueField(22, General, Left, 2460, 1515, 285);
    addValueField(23, General, Left, 2760, 1515, 285);
    addValueField(24, General, Left, 3060, 1515, 285);
    addValueField(FlagsField, General, Left, 3360, 885, 285);

    cmdFlags = new QPushButton(QStringLiteral("Edit..."), pages[General]);
    cmdFlags->setObjectName(QStringLiteral("cmdFlags"));
    cmdFlags->setGeometry(twipRect(3780, 3360, 615, 285));
    connect(cmdFlags, &QPushButton::clicked, this, &frmTarvik::editFlags);
    tabStops[General] << cmdFlags;

    const QStringList lights = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                QStringLiteral("3")};
    addValueField(30, General, Left, 3660, 1260, 300);
    cmbFrontLights = addChoiceList("cmbFrontLights", General, lights, 4020, 3660, 30);
    addValueField(31, General, Left, 3960, 1260, 300);
    cmbRearLights = addChoiceList("cmbRearLights", General, lights, 4020, 3960, 31);
}

void frmTarvik::buildEnginePage()
{
    constexpr int Left = 1980;
    for (int index = 8; index < 14; ++index)
        addValueField(index, EngineAndBraking, Left, 60 + 300 * (index - 8), 1515, 285);
    addValueField(14, EngineAndBraking, Left, 1860, 1260, 300);
    cmbDriveType = addChoiceList("cmbDriveType", EngineAndBraking,
                                 {QStringLiteral("4"), QStringLiteral("F"), QStringLiteral("R")},
                                 3120, 1845, 14);
    addValueField(15, EngineAndBraking, Left, 2160, 1260, 300);
    cmbEngine = addChoiceList("cmbEngine", EngineAndBraking,
                              {QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("E")}, 3120,
                              2160, 15);
    for (int index = 16; index < 19; ++index)
        addValueField(index, EngineAndBraking, Left, 60 + 300 * (index - 8), 1515, 285);
    addValueField(19, EngineAndBraking, Left, 3360, 1515, 285);
}

void frmTarvik::buildSuspensionPage()
{
    const int fields[] = {20, 21, UpperLimitField, LowerLimitField, 27, 28};
    for (int row = 0; row < 6; ++row)
        addValueField(fields[row], Suspension, 2940, 60 + 300 * row, 1515, 285);

    optUpper = new QRadioButton(QStringLiteral("Upper"), pages[Suspension]);
    optLower = new QRadioButton(QStringLiteral("Lower"), pages[Suspension]);
    auto *limitGroup = new QButtonGroup(this);
    const struct
    {
        QRadioButton *button;
        const char *name;
        QRect rect;
    } options[] = {
        {optUpper, "optUpper", twipRect(3540, 1980, 915, 255)},
        {optLower, "optLower", twipRect(3540, 2280, 915, 315)},
    };
    for (const auto &option : options) {
        option.button->setObjectName(QLatin1String(option.name));
        option.button->setFont(boldArial(9));
        // Buttons paint their background in the button colour by default.
        option.button->setBackgroundRole(QPalette::Window);
        option.button->setAutoFillBackground(true);
        option.button->setGeometry(option.rect);
        limitGroup->addButton(option.button);
    }
    optUpper->setChecked(true);
    connect(optUpper, &QRadioButton::clicked, this,
            [this] { placeWheels(UpperLimitField, ClickScale); });
    connect(optLower, &QRadioButton::clicked, this,
            [this] { placeWheels(LowerLimitField, ClickScale); });
    tabStops[Suspension] << optUpper << optLower;
}

void frmTarvik::buildWheelsPage()
{
    QWidget *page = pages[Wheels];
    auto *wheelValidator = new FieldValidator(QStringLiteral(","), this);

    cmbRims = new QComboBox(page);
    cmbRims->setObjectName(QStringLiteral("cmbRims"));
    cmbRims->setEditable(true);
    // A typed wheel model stays as typed: it is neither completed from the
    // list nor added to it.
    cmbRims->setInsertPolicy(QComboBox::NoInsert);
    cmbRims->setCompleter(nullptr);
    for (const char *rim : {"237", "238", "239", "250", "251", "252", "253", "254", "255", "256"})
        cmbRims->addItem(QLatin1String(rim));
    cmbRims->setCurrentIndex(-1);
    cmbRims->setValidator(wheelValidator);
    cmbRims->setGeometry(twipRect(1140, 120, 1995, 315));
    connect(cmbRims, &QComboBox::editTextChanged, this, &frmTarvik::wheelBoxChanged);
    connect(cmbRims, &QComboBox::activated, this, &frmTarvik::wheelBoxChanged);

    txtRimTypes = new QPlainTextEdit(page);
    txtRimTypes->setObjectName(QStringLiteral("txtRimTypes"));
    txtRimTypes->setPlainText(QLatin1String(RimTypes));
    txtRimTypes->setReadOnly(true);
    txtRimTypes->setFrameShape(QFrame::NoFrame);
    txtRimTypes->setFont(boldArial(8.25));
    txtRimTypes->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = txtRimTypes->palette();
    palette.setColor(QPalette::Base, Panel);
    palette.setColor(QPalette::Text, Qt::white);
    txtRimTypes->setPalette(palette);
    txtRimTypes->setGeometry(twipRect(1140, 480, 2175, 2415));

    txtWheelSize = new QLineEdit(page);
    txtWheelSize->setObjectName(QStringLiteral("txtWheelSize"));
    txtWheelSize->setValidator(wheelValidator);
    txtWheelSize->setGeometry(twipRect(1140, 2940, 1215, 285));
    connect(txtWheelSize, &QLineEdit::textChanged, this, &frmTarvik::wheelBoxChanged);

    tabStops[Wheels] << cmbRims << txtWheelSize;
}

void frmTarvik::chainTabOrder()
{
    // One chain through every page; the pages behind take no focus, so Tab
    // runs from the vehicle list through the page in front and back.
    QWidget *previous = cmbVehicles;
    for (QPushButton *selector : pageSelectors) {
        setTabOrder(previous, selector);
        previous = selector;
    }
    for (const QList<QWidget *> &stops : tabStops) {
        for (QWidget *stop : stops) {
            setTabOrder(previous, stop);
            previous = stop;
            m_frontFocusPolicy.insert(stop, stop->focusPolicy());
        }
    }
}

// --- The fields as the game data sees them ---------------------------------

QString frmTarvik::valueText(int index) const
{
    return txtValue.at(index)->text();
}

void frmTarvik::setValueText(int index, const QString &text)
{
    txtValue.at(index)->setText(text);
}

QString frmTarvik::rimText() const
{
    return cmbRims->currentText();
}

void frmTarvik::setRimText(const QString &text)
{
    cmbRims->setEditText(text);
}

QString frmTarvik::wheelSizeText() const
{
    return txtWheelSize->text();
}

void frmTarvik::setWheelSizeText(const QString &text)
{
    txtWheelSize->setText(text);
}

// --- Start-up and the game directory ---------------------------------------

void frmTarvik::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_startedUp) {
        // Set first: the folder dialog takes the activation away and gives it back.
        m_startedUp = true;
        startUp();
    }
}

void frmTarvik::startUp()
{
    if (!m_gameDirForThisRun.isEmpty()) {
        loadGameDir(m_gameDirForThisRun);
        return;
    }
    QString dir = m_platform.storedGameDir();
    if (dir.isEmpty()) {
        dir = m_platform.chooseDirectory(this, DirectoryTitle);
        if (dir.isEmpty()) {
            m_platform.endProgram();
            return;
        }
        m_platform.storeGameDir(dir);
    }
    loadGameDir(dir);
}

void frmTarvik::changeDirectory()
{
    const QString dir = m_platform.chooseDirectory(this, DirectoryTitle);
    if (dir.isEmpty())
        return;
    m_platform.storeGameDir(dir);
    loadGameDir(dir);
}

void frmTarvik::loadGameDir(const QString &dir)
{
    m_data.Load(dir);
    m_vehicleList->setEntries(m_data.ListVehicles());
    ExplainEmptyList(cmbVehicles, m_data);
    if (m_vehicleList->rowCount() > 0) {
        cmbVehicles->setCurrentIndex(0);
        showVehicle();
    } else {
        // Nothing of the previous directory stays on show where an edit
        // could no longer reach any line.
        cmbVehicles->setCurrentIndex(-1);
        m_data.LoadVehic(std::nullopt, *this);
        m_data.LoadIDE(std::nullopt, *this);
    }
}

// --- The current vehicle and its fields ------------------------------------

std::optional<QByteArray> frmTarvik::currentKey() const
{
    const int row = cmbVehicles->currentIndex();
    if (row < 0 || row >= m_vehicleList->rowCount())
        return std::nullopt;
    return m_vehicleList->entry(row).key;
}

void frmTarvik::showVehicle()
{
    const std::optional<QByteArray> key = currentKey();
    if (!key)
        return;
    m_data.LoadVehic(m_data.FindLine(*key), *this);
    m_data.LoadIDE(m_data.FindIDELine(*key), *this);
}

void frmTarvik::valueChanged(int index)
{
    if (const std::optional<QByteArray> key = currentKey())
        m_data.UpdateVehic(*key, *this);
    placeWheelsAfterEdit(index);
}

void frmTarvik::wheelBoxChanged()
{
    if (const std::optional<QByteArray> key = currentKey())
        m_data.UpdateIDE(m_data.FindIDELine(*key), *this);
}

void frmTarvik::editFlags()
{
    FlagsEditor::Edit(txtValue[FlagsField], this);
}

// --- Saving ----------------------------------------------------------------

void frmTarvik::save()
{
    SaveResult result = m_data.Save();
    if (result.status == SaveResult::Status::ChangedOnDisk) {
        QStringList paths;
        for (const QString &path : std::as_const(result.changedPaths))
            paths << QDir::toNativeSeparators(path);
        const QString question =
            QStringLiteral("Another program has changed these files since they were read:\n\n"
                           "%1\n\nOverwrite them with the editor's data?")
                .arg(paths.join(u'\n'));
        if (!m_platform.askYesNo(this, ProgramTitle, question))
            return;
        SaveOptions options;
        options.overwriteChangedFiles = true;
        result = m_data.Save(options);
    }
    if (result.ok())
        m_platform.showMessage(this, Platform::MessageIcon::Warning, ProgramTitle,
                               QStringLiteral("File Saved Successfully!"));
    else
        m_platform.showMessage(this, Platform::MessageIcon::Critical, ProgramTitle,
                               saveFailureText(result));
}

// --- Pages and the suspension sample ---------------------------------------

void frmTarvik::showPage(int page)
{
    // In front of the other pages, still behind the window's own controls.
    pages[page]->stackUnder(cmdChangeDir);
    for (int other = 0; other < PageCount; ++other) {
        for (QWidget *stop : std::as_const(tabStops[other]))
            stop->setFocusPolicy(other == page ? m_frontFocusPolicy.value(stop) : Qt::NoFocus);
        // A button of an exclusive group that takes the focus is given Tab
        // focus by the group; the selectors stay out of the Tab order.
        pageSelectors[other]->setFocusPolicy(Qt::ClickFocus);
    }
}

void frmTarvik::placeWheels(int fieldIndex, double scale)
{
    // Each wheel reads the field on its own, and a wheel whose step fails
    // keeps its place. The values use a full stop as decimal point whatever
    // the user's locale.
    const auto place = [this, fieldIndex, scale](QLabel *wheel, float &top) {
        bool ok = false;
        const double value = QLocale::c().toDouble(txtValue[fieldIndex]->text(), &ok);
        if (!ok)
            return;
        const double result = WheelBaseTop - scale * value;
        if (!std::isfinite(result) || std::abs(result) > std::numeric_limits<float>::max())
            return;
        const float twips = static_cast<float>(result);
        if (std::abs(twips / TwipsPerPixel) > QWIDGETSIZE_MAX)
            return;
        top = twips;
        wheel->move(wheel->x(), qRound(twips / TwipsPerPixel));
    };
    place(RearWheel, m_rearWheelTop);
    place(FrontWheel, m_frontWheelTop);
}

void frmTarvik::placeWheelsAfterEdit(int fieldIndex)
{
    if ((fieldIndex == UpperLimitField && optUpper->isChecked()) ||
        (fieldIndex == LowerLimitField && optLower->isChecked()))
        placeWheels(fieldIndex, EditScale);
}
