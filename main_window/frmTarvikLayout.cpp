// The editor window's controls: where each stands, how it looks, and in
// which order they are stacked and reached with Tab. What the controls do is
// in frmTarvik.cpp.
#include "frmTarvik.h"

#include "FieldLabels.h"
#include "HelpTip.h"
#include "ProgramLook.h"
#include "SuspensionSample.h"
#include "TextField.h"
#include "ValueValidator.h"
#include "VehicleListModel.h"
#include "VehicleTableModel.h"
#include "WindowParts.h"
#include "sillyButton.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using ProgramLook::boldArial;
using ProgramLook::twipRect;
using WindowParts::addLabel;
using WindowParts::addPicture;

namespace {

// The background of every page and of the wheel model reference text.
const QColor Panel(15, 19, 146);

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

} // namespace

void frmTarvik::buildWindow()
{
    // Siblings are stacked in the order they are created, so the window's
    // controls are made from the back to the front.
    addPicture(this, "imgControls", QStringLiteral(":/pictures/imgControls.png"),
               twipRect(5340, 1740, 2715, 3315));
    // The vehicle list's frame picture, behind the list made later.
    addPicture(this, "imgCombo", QStringLiteral(":/pictures/imgCombo.png"),
               twipRect(60, 60, 3450, 525));
    addPicture(this, "imgBox", QStringLiteral(":/pictures/imgBox.png"),
               twipRect(60, 600, 5250, 5250));

    // The notes and pages come after the pictures, so they stand in front of them.
    buildNotes();
    buildPages();

    // Made right after the pages: showPage stacks the page in front just under this button, which
    // keeps every page behind it and behind everything made after it.
    cmdChangeDir = new sillyButton(QStringLiteral("Change Lumo Directory"), this);
    cmdChangeDir->setObjectName(QStringLiteral("cmdChangeDir"));
    cmdChangeDir->setGeometry(twipRect(5520, 3540, 2295, 615));
    connect(cmdChangeDir, &sillyButton::Click, this, &frmTarvik::changeDirectory);

    cmbVehicles = new QComboBox(this);
    cmbVehicles->setObjectName(QStringLiteral("cmbVehicles"));
    // The list model is a child of the combo box and is deleted with it; it reads each name from
    // Vehicles() when drawn.
    cmbVehicles->setModel(new VehicleListModel(Vehicles(), cmbVehicles));
    // Sizing to the contents would measure every entry of a large list.
    cmbVehicles->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With uniform sizes the view takes one entry's height for all, rather than measuring each;
    // this applies only when the view is a QListView.
    if (auto *view = qobject_cast<QListView *>(cmbVehicles->view()))
        view->setUniformItemSizes(true);
    cmbVehicles->setGeometry(twipRect(180, 150, 3195, 315));
    // activated is emitted only for a choice the user makes, not for setCurrentIndex, so loading a
    // directory or showing an undo step does not run showVehicle and tidy a vehicle.
    connect(cmbVehicles, &QComboBox::activated, this, [this] { showVehicle(); });

    // Built last, so the selectors and Save Changes lie in front of the pages.
    buildPageSelectors();
}

void frmTarvik::buildNotes()
{
    const QFont noteFont = boldArial(9);
    const QString help =
        QStringLiteral("Move the cursor over a description for more detailed help.");
    const QString contact = QStringLiteral("Tarvik vehicle handling editor");
    struct Note
    {
        const char *name;
        // A reference: the strings it names live until this function returns, after every label
        // has copied its text.
        const QString &text;
        QColor color;
        QRect rect;
    };
    // Each shadow is made just before its note and stands 15 twips (one pixel) to the right and
    // below, so the white text sits on a black copy of itself.
    const Note notes[] = {
        {"lblHelpShadow", help, Qt::black, twipRect(5475, 1935, 2430, 675)},
        {"lblHelp", help, Qt::white, twipRect(5460, 1920, 2430, 675)},
        {"lblContactShadow", contact, Qt::black, twipRect(5475, 4335, 2475, 495)},
        {"lblContact", contact, Qt::white, twipRect(5460, 4320, 2475, 495)},
    };
    for (const Note &note : notes) {
        QLabel *label = addLabel(this, note.name, note.text, noteFont, note.color, note.rect);
        // These replace the left alignment that addLabel sets.
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
    }
}

void frmTarvik::buildPageSelectors()
{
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
    // A checked selector gets a lighter face, an inset border and 2 pixels of padding, so it looks
    // pressed in.
    const QString selectorStyle = QStringLiteral(
        "QPushButton { color: white; background-color: rgb(15, 19, 146);"
        " border: 2px outset rgb(80, 84, 200); }"
        "QPushButton:checked { background-color: rgb(45, 49, 175);"
        " border: 2px inset rgb(80, 84, 200); padding-top: 2px; padding-left: 2px; }");
    for (int page = 0; page < PageCount; ++page) {
        // Made inside the loop just before the Wheels selector, so in stacking order it falls
        // between the third selector and the fourth.
        if (page == Wheels) {
            cmdSave = new sillyButton(QStringLiteral("Save Changes"), this);
            cmdSave->setObjectName(QStringLiteral("cmdSave"));
            cmdSave->setGeometry(twipRect(5520, 2760, 2295, 615));
            // The save messages are shown over this window.
            connect(cmdSave, &sillyButton::Click, this, [this] { save(this); });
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
        // The page's enum value is the button's id, so idClicked hands the page straight to
        // showPage.
        pageGroup->addButton(selector, page);
        pageSelectors[page] = selector;
    }
    // setChecked does not emit idClicked; the constructor's showPage(General) brings the matching
    // page forward.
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
    // Each page is a child of the window, not of another page; pages is indexed by the Page value,
    // whatever the order of creation.
    for (const Container &container : containers) {
        auto *page = new QWidget(this);
        page->setObjectName(QLatin1String(container.name));
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, Panel);
        page->setPalette(palette);
        // The page paints its own background, so it hides the pages stacked behind it.
        page->setAutoFillBackground(true);
        page->setGeometry(container.rect);
        pages[container.page] = page;
    }

    // Labels and pictures first, so that every input control lies in front.
    buildPageLabels();
    // After the labels and before the fields: the sample covers the suspension page's labels, and
    // the fields made next stand in front of it.
    buildSuspensionSample();

    buildGeneralPage();
    buildEnginePage();
    buildSuspensionPage();
    // By now all three value pages are built, and every txtValue entry, 0 to ValueCount - 1, must
    // have a field, as each one is given a validator here.
    for (int column = 0; column < ValueCount; ++column)
        txtValue[column]->setValidator(new ValueValidator(column, txtValue[column]));
    // The wheel controls are not in txtValue and get their own validators as they are built.
    buildWheelsPage();
}

void frmTarvik::buildPageLabels()
{
    for (const FieldLabel &entry : FieldLabels()) {
        // Two labels get the smaller 8.25 point font; every other one gets 9.
        const bool smallFont =
            qstrcmp(entry.name, "lblRim") == 0 || qstrcmp(entry.name, "lblSize") == 0;
        QLabel *label = addLabel(pages[entry.page], entry.name, entry.caption(),
                                 boldArial(smallFont ? 8.25 : 9), Qt::white,
                                 twipRect(entry.left, entry.top, entry.width, entry.height));
        // The help text appears when the cursor rests on the description, as the help note asks
        // the user to do.
        SetHelpTip(label, entry.helpText());
        // Only the disclaimer wraps; every other caption stays on one line.
        label->setWordWrap(qstrcmp(entry.name, "lblDisclaimer") == 0);
    }
}

void frmTarvik::buildSuspensionSample()
{
    // Parented to the suspension page, which it covers behind the page's controls.
    m_sample = new SuspensionSample(pages[Suspension]);
}

void frmTarvik::addValueField(int index, Page page, int left, int top, int width, int height)
{
    QLineEdit *field = TextField::create(pages[page]);
    field->setObjectName(QStringLiteral("txtValue_%1").arg(index));
    field->setGeometry(twipRect(left, top, width, height));
    // textEdited is emitted for what the user types, not for setText, so fillFields writing into
    // the field writes nothing back into the model.
    connect(field, &QLineEdit::textEdited, this, [this, index] { valueChanged(index); });
    txtValue[index] = field;
    // Stops are kept in the order they are added, and chainTabOrder follows that order, so the
    // order of the add calls is the Tab order on the page.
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
    // Every choice list is 390 by 315 twips, placed beside the value field it writes.
    list->setGeometry(twipRect(left, top, 390, 315));
    // A pick writes the item's text into the given column as an undo step of its own; the value
    // field beside the list then shows it when fillFields runs.
    connect(list, &QComboBox::activated, this,
            [this, list, field](int row) { writeField(field, list->itemText(row), Edit::Pick); });
    tabStops[page] << list;
    return list;
}

void frmTarvik::buildGeneralPage()
{
    constexpr int Left = 2880;
    // Rows stand 300 twips apart: field 0 at top 60, field 7 at 2160.
    for (int index = 0; index < 8; ++index)
        addValueField(index, General, Left, 60 + 300 * index, 1515, 285);
    // Fields 22 to 24 continue the column below field 7.
    addValueField(22, General, Left, 2460, 1515, 285);
    addValueField(23, General, Left, 2760, 1515, 285);
    addValueField(24, General, Left, 3060, 1515, 285);
    // Narrower than the others, to leave room for the Edit button at 3780.
    addValueField(FlagsField, General, Left, 3360, 885, 285);

    cmdFlags = new QPushButton(QStringLiteral("Edit..."), pages[General]);
    cmdFlags->setObjectName(QStringLiteral("cmdFlags"));
    cmdFlags->setGeometry(twipRect(3780, 3360, 615, 285));
    connect(cmdFlags, &QPushButton::clicked, this, &frmTarvik::editFlags);
    // The button is the Tab stop after the flags field.
    tabStops[General] << cmdFlags;

    const QStringList lights = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                QStringLiteral("3")};
    // The light fields are 1260 wide, with the choice list at 4020 beside each one, writing the
    // same column.
    addValueField(30, General, Left, 3660, 1260, 300);
    cmbFrontLights =
        addChoiceList("cmbFrontLights", General, lights, 4020, 3660, VehicleColumn::FrontLights);
    addValueField(31, General, Left, 3960, 1260, 300);
    cmbRearLights =
        addChoiceList("cmbRearLights", General, lights, 4020, 3960, VehicleColumn::RearLights);
}

void frmTarvik::buildEnginePage()
{
    constexpr int Left = 1980;
    // Fields 8 to 13 at tops 60 to 1560.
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
    // Counting from 8 again puts field 16 at 60 + 300 × 8 = 2460, below fields 14 and 15 at 1860
    // and 2160; field 18 lands at 3060.
    for (int index = 16; index < 19; ++index)
        addValueField(index, EngineAndBraking, Left, 60 + 300 * (index - 8), 1515, 285);
    addValueField(19, EngineAndBraking, Left, 3360, 1515, 285);
}

void frmTarvik::buildSuspensionPage()
{
    // Top to bottom: the two limit fields are the third and fourth rows.
    const int fields[] = {20, 21, UpperLimitField, LowerLimitField, 27, 28};
    for (int row = 0; row < 6; ++row)
        addValueField(fields[row], Suspension, 2940, 60 + 300 * row, 1515, 285);

    optUpper = new QRadioButton(QStringLiteral("Upper"), pages[Suspension]);
    optLower = new QRadioButton(QStringLiteral("Lower"), pages[Suspension]);
    // A button group is exclusive by default, so only one of Upper and Lower is checked at a time.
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
    // Upper starts checked, so edits to the upper limit move the wheels until Lower is clicked.
    optUpper->setChecked(true);
    // A click shows the limit with the larger ClickScale: a limit of 0.2 moves the wheels 0.2 ×
    // 350 = 70 twips here, against 0.2 × 250 = 50 after an edit.
    connect(optUpper, &QRadioButton::clicked, this, [this] {
        m_sample->placeWheels(txtValue[UpperLimitField]->text(), SuspensionSample::ClickScale);
    });
    connect(optLower, &QRadioButton::clicked, this, [this] {
        m_sample->placeWheels(txtValue[LowerLimitField]->text(), SuspensionSample::ClickScale);
    });
    // Both radio buttons are Tab stops, after the six suspension fields.
    tabStops[Suspension] << optUpper << optLower;
}

void frmTarvik::buildWheelsPage()
{
    QWidget *page = pages[Wheels];

    cmbRims = new QComboBox(page);
    cmbRims->setObjectName(QStringLiteral("cmbRims"));
    TextField::makeEditable(cmbRims);
    // A typed wheel model stays as typed: it is neither completed from the
    // list nor added to it.
    cmbRims->setInsertPolicy(QComboBox::NoInsert);
    cmbRims->setCompleter(nullptr);
    // The same rim numbers that the reference text beside the list explains.
    for (const char *rim : {"237", "238", "239", "250", "251", "252", "253", "254", "255", "256"})
        cmbRims->addItem(QLatin1String(rim));
    // Nothing is shown until the user picks an entry or fillFields sets the text.
    cmbRims->setCurrentIndex(-1);
    cmbRims->setValidator(new ValueValidator(VehicleColumn::WheelModel, cmbRims));
    cmbRims->setGeometry(twipRect(1140, 120, 1995, 315));
    // What is typed merges into keystrokes; a pick from the list, by mouse
    // or by the arrow keys, is a step of its own as in the other lists.
    connect(cmbRims->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        writeField(VehicleColumn::WheelModel, text, Edit::Typing);
    });
    connect(cmbRims, &QComboBox::activated, this, [this](int row) {
        // The picked row's text is written, not the line edit's text.
        writeField(VehicleColumn::WheelModel, cmbRims->itemText(row), Edit::Pick);
    });

    txtRimTypes = new QPlainTextEdit(page);
    txtRimTypes->setObjectName(QStringLiteral("txtRimTypes"));
    txtRimTypes->setPlainText(QLatin1String(RimTypes));
    txtRimTypes->setReadOnly(true);
    txtRimTypes->setFrameShape(QFrame::NoFrame);
    txtRimTypes->setFont(boldArial(8.25));
    // It can take the focus by a click, so its text can be selected, but Tab passes it by.
    txtRimTypes->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = txtRimTypes->palette();
    // The panel colour as its base, so the text box blends into the page.
    palette.setColor(QPalette::Base, Panel);
    palette.setColor(QPalette::Text, Qt::white);
    txtRimTypes->setPalette(palette);
    txtRimTypes->setGeometry(twipRect(1140, 480, 2175, 2415));

    txtWheelSize = TextField::create(page);
    txtWheelSize->setObjectName(QStringLiteral("txtWheelSize"));
    txtWheelSize->setValidator(new ValueValidator(VehicleColumn::WheelScale, txtWheelSize));
    txtWheelSize->setGeometry(twipRect(1140, 2940, 1215, 285));
    // Typing the wheel size merges into one undo step, as in the value fields.
    connect(txtWheelSize, &QLineEdit::textEdited, this, [this](const QString &text) {
        writeField(VehicleColumn::WheelScale, text, Edit::Typing);
    });

    // The wheel page's Tab order is the model list, then the size.
    tabStops[Wheels] << cmbRims << txtWheelSize;
}

void frmTarvik::chainTabOrder()
{
    // One chain through every page; the pages behind take no focus, so Tab
    // runs from the vehicle list through the page in front and back.
    QWidget *previous = cmbVehicles;
    // The selectors have ClickFocus, so Tab passes them by even though they are in the chain.
    for (QPushButton *selector : pageSelectors) {
        setTabOrder(previous, selector);
        previous = selector;
    }
    // Pages are chained in Page order; the behind pages' stops are skipped because showPage gives
    // them NoFocus.
    for (const QList<QWidget *> &stops : tabStops) {
        for (QWidget *stop : stops) {
            setTabOrder(previous, stop);
            previous = stop;
            // Each stop's focus policy as it was built; showPage restores it from here when the
            // page comes to the front. This has to run before the first showPage, or NoFocus would
            // be recorded in its place.
            m_frontFocusPolicy.insert(stop, stop->focusPolicy());
        }
    }
}
