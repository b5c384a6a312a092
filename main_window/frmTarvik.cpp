#include "frmTarvik.h"

#include "EditHistory.h"
#include "EmptyList.h"
#include "FieldMarks.h"
#include "FlagsEditor.h"
#include "Platform.h"
#include "ProgramLook.h"
#include "SaveMessages.h"
#include "SuspensionSample.h"
#include "VehicleListModel.h"
#include "VehicleTableModel.h"
#include "sillyButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>

#include <utility>

using ProgramLook::pixels;

namespace {

const QString ProgramTitle = QStringLiteral("Tarvik");
const QString DirectoryTitle = QStringLiteral("Please select your Quen:Lumo directory.");

const QColor Background(0, 0, 64);

} // namespace

frmTarvik::frmTarvik(Session &session, Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_session(session), m_platform(platform)
{
    setObjectName(QStringLiteral("frmTarvik"));
    // Marked while edits wait to be saved.
    setWindowTitle(QStringLiteral("Tarvik " TARVIK_VERSION "[*]"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tarvik.png")));
    setFixedSize(pixels(8085), pixels(5940));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Background);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    buildWindow();
    chainTabOrder();
    buildFieldMarks();
    buildContextMenus();
    showPage(General);
    cmbVehicles->setFocus();

    // Ctrl+S saves from every window of the program, with the messages of
    // Save Changes shown over the window it was pressed in. A window behind
    // a modal one (the flags editor) takes no shortcut.
    auto *saveShortcut = new QShortcut(QKeySequence::Save, this);
    saveShortcut->setContext(Qt::ApplicationShortcut);
    connect(saveShortcut, &QShortcut::activated, this, [this] {
        QWidget *active = QApplication::activeWindow();
        save(active ? active : this);
    });
    addVehicleListAccess();

    connect(&Vehicles(), &QAbstractItemModel::dataChanged, this, &frmTarvik::vehiclesChanged);
    connect(&History(), &EditHistory::unsavedChanged, this, &QWidget::setWindowModified);
    connect(&History(), &EditHistory::aboutToChange, this, &frmTarvik::stepAboutToChange);
    connect(&History(), &EditHistory::changed, this, &frmTarvik::stepChanged);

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
    m_session.load(dir);
    ExplainEmptyList(cmbVehicles, Data());
    if (Vehicles().rowCount() > 0) {
        cmbVehicles->setCurrentIndex(0);
        showVehicle();
    } else {
        // Nothing of the previous directory stays on show where an edit
        // could no longer reach any line.
        cmbVehicles->setCurrentIndex(-1);
        fillFields(-1);
        emit currentRowChanged(-1);
    }
}

// --- The vehicle on show and its fields ------------------------------------

int frmTarvik::CurrentRow() const
{
    const int row = cmbVehicles->currentIndex();
    return row >= 0 && row < Vehicles().rowCount() ? row : -1;
}

void frmTarvik::ShowRow(int row)
{
    if (row < 0 || row >= Vehicles().rowCount() || row == CurrentRow())
        return;
    cmbVehicles->setCurrentIndex(row);
    showVehicle();
}

void frmTarvik::showForHistory(int row)
{
    if (row < 0 || row >= Vehicles().rowCount() || row == CurrentRow())
        return;
    // The step puts back the exact bytes: nothing is tidied for it.
    cmbVehicles->setCurrentIndex(row);
    fillFields(row);
    emit currentRowChanged(row);
}

void frmTarvik::showVehicle()
{
    const int row = CurrentRow();
    if (row < 0)
        return;
    // Showing tidies the vehicle's lines but changes none of its values, so
    // no view needs telling.
    Vehicles().gameData().ShowVehicle(row);
    fillFields(row);
    emit currentRowChanged(row);
}

void frmTarvik::fillFields(int row)
{
    // Filling a field is not an edit: the fields write on what the user does
    // (textEdited, a pick), never on a change of their text. The field being
    // typed into keeps its text and its cursor. The suspension sample follows
    // a limit that changed, as it does after an edit.
    const auto text = [this, row](int column) {
        return row < 0 ? QString() : Vehicles().index(row, column).data().toString();
    };
    for (int index = 0; index < ValueCount; ++index) {
        QLineEdit *field = txtValue[index];
        const QString value = text(index);
        if (index == m_writing || field->text() == value)
            continue;
        field->setText(value);
        placeWheelsAfterEdit(index);
    }
    const QString model = text(VehicleColumn::WheelModel);
    if (m_writing != VehicleColumn::WheelModel && cmbRims->currentText() != model)
        cmbRims->setEditText(model);
    const QString scale = text(VehicleColumn::WheelScale);
    if (m_writing != VehicleColumn::WheelScale && txtWheelSize->text() != scale)
        txtWheelSize->setText(scale);
    m_marks->show(row);
}

void frmTarvik::vehiclesChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // A change made elsewhere (another window, an undo) to the vehicle on
    // show appears in its fields at once.
    const int row = CurrentRow();
    if (row >= 0 && topLeft.row() <= row && row <= bottomRight.row())
        fillFields(row);
}

void frmTarvik::stepAboutToChange(const QList<int> &rows)
{
    // An undo or redo of another vehicle's change shows that vehicle first,
    // tidying nothing: the step puts back the exact bytes.
    showForHistory(rows.front());
    m_valuesBeforeStep = shownValues();
}

void frmTarvik::stepChanged()
{
    const QStringList before = std::exchange(m_valuesBeforeStep, QStringList());
    const QStringList after = shownValues();
    if (before.size() != after.size())
        return;
    QList<QWidget *> changed;
    for (int column = 0; column < after.size(); ++column) {
        if (before[column] != after[column])
            changed << fieldOf(column);
    }
    // The first changed field in the Tab order, on the page in front if
    // it holds one, so that no page is brought forward without need.
    QList<int> pageOrder = {pageGroup->checkedId()};
    for (int page = 0; page < PageCount; ++page) {
        if (page != pageOrder.front())
            pageOrder << page;
    }
    for (const int page : std::as_const(pageOrder)) {
        for (QWidget *stop : std::as_const(tabStops[page])) {
            if (!changed.contains(stop))
                continue;
            if (page != pageGroup->checkedId()) {
                pageSelectors[page]->setChecked(true);
                showPage(page);
            }
            stop->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QStringList frmTarvik::shownValues() const
{
    QStringList values;
    const int row = CurrentRow();
    if (row < 0)
        return values;
    for (int column = 0; column < VehicleColumn::Count; ++column)
        values << Vehicles().index(row, column).data().toString();
    return values;
}

QWidget *frmTarvik::fieldOf(int column) const
{
    if (column == VehicleColumn::WheelModel)
        return cmbRims;
    if (column == VehicleColumn::WheelScale)
        return txtWheelSize;
    return txtValue[column];
}

void frmTarvik::valueChanged(int index)
{
    writeField(index, txtValue[index]->text(), Edit::Typing);
    placeWheelsAfterEdit(index);
}

void frmTarvik::writeField(int column, const QString &text, Edit edit)
{
    const int row = CurrentRow();
    if (row < 0)
        return;
    // While a typed text is written, its field is not filled again from the
    // model: it keeps the text as typed, and its cursor where it is. A pick
    // is filled in from the model like any other change.
    m_writing = edit == Edit::Typing ? column : -1;
    History().setValue(row, column, text, edit == Edit::Typing);
    m_writing = -1;
}

void frmTarvik::editFlags()
{
    QLineEdit *field = txtValue[FlagsField];
    FlagsEditor::Edit(field, this);
    // OK puts the flag word into the field; any other way out leaves the
    // field as it was, which writes nothing.
    writeField(FlagsField, field->text(), Edit::Pick);
}

// --- Saving ----------------------------------------------------------------

void frmTarvik::save(QWidget *owner)
{
    SaveResult result = m_session.save();
    if (result.status == SaveResult::Status::ChangedOnDisk) {
        if (!m_platform.askYesNo(owner, ProgramTitle, SaveMessages::changedOnDiskQuestion(result)))
            return;
        SaveOptions options;
        options.overwriteChangedFiles = true;
        result = m_session.save(options);
    }
    const QString problem = SaveMessages::problemText(result);
    if (problem.isEmpty())
        m_platform.showMessage(owner, Platform::MessageIcon::Warning, ProgramTitle,
                               SaveMessages::savedText());
    else
        m_platform.showMessage(
            owner, result.ok() ? Platform::MessageIcon::Warning : Platform::MessageIcon::Critical,
            ProgramTitle, problem);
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

float frmTarvik::RearWheelTop() const
{
    return m_sample->RearWheelTop();
}

float frmTarvik::FrontWheelTop() const
{
    return m_sample->FrontWheelTop();
}

void frmTarvik::placeWheelsAfterEdit(int fieldIndex)
{
    if ((fieldIndex == UpperLimitField && optUpper->isChecked()) ||
        (fieldIndex == LowerLimitField && optLower->isChecked()))
        m_sample->placeWheels(txtValue[fieldIndex]->text(), SuspensionSample::EditScale);
}
