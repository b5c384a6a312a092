/*
 * Builds the paste preview dialog around a plan computed by HandlingPaste::plan and shown through
 * a PastePlanModel. The constructor decides whether to offer the chosen vehicle as a target,
 * buildWindow makes the widgets, and showPlan computes the plan again and fills the summary, table
 * and ignored list. Toggling the target calls showPlan again, so m_plan always matches the option
 * shown. accept turns m_plan's changes into values and writes them through EditHistory::setValues
 * as one undo step, described by description().
 */
#include "PastePreview.h"

#include "Cp1252.h"
#include "EditHistory.h"
#include "PastePlanModel.h"
#include "VehicleKeys.h"
#include "VehicleTableModel.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace {

// Puts the count before the noun and adds "s" for any count but one: counted(1, "value") gives "1
// value", and counted(0, "value") gives "0 values".
QString counted(qsizetype count, const char *noun)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(noun),
                                                    count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

PastePreview::PastePreview(EditHistory &history, QList<HandlingPaste::PastedLine> lines,
                           int chosenRow, QWidget *parent)
    : QDialog(parent), m_history(history), m_lines(std::move(lines)), m_chosenRow(chosenRow),
      m_changes(new PastePlanModel(history.model().gameData(), this))
{
    setObjectName(QStringLiteral("dlgPastePreview"));
    setWindowTitle(QStringLiteral("Paste Handling Lines"));
    const GameData &data = m_history.model().gameData();
    // The choice is offered only for exactly one line, a chosen row inside the vehicle list, and a
    // line whose folded identifier differs from the chosen vehicle's folded key; otherwise no
    // radio buttons exist and both option pointers stay null.
    const bool offerChosen = m_lines.size() == 1 && m_chosenRow >= 0 &&
                             m_chosenRow < data.VehicleCount() &&
                             VehicleKeys::folded(m_lines.front().identifier) !=
                                 VehicleKeys::folded(data.Vehicles().at(m_chosenRow).key);
    buildWindow(offerChosen);
    showPlan();
}

void PastePreview::buildWindow(bool offerChosen)
{
    auto *layout = new QVBoxLayout(this);
    if (offerChosen) {
        auto *target = new QGroupBox(QStringLiteral("Give the line's values to"), this);
        target->setObjectName(QStringLiteral("grpTarget"));
        auto *targetLayout = new QVBoxLayout(target);
        optNamedVehicle = new QRadioButton(targetText(false), target);
        optNamedVehicle->setObjectName(QStringLiteral("optNamedVehicle"));
        optChosenVehicle = new QRadioButton(targetText(true), target);
        optChosenVehicle->setObjectName(QStringLiteral("optChosenVehicle"));
        targetLayout->addWidget(optNamedVehicle);
        targetLayout->addWidget(optChosenVehicle);
        layout->addWidget(target);
        // The line's own vehicle unless it names none here: giving another
        // vehicle its values is what the user picks.
        const bool namesOne =
            HandlingPaste::plan(m_history.model().gameData(), m_lines).ignored.isEmpty();
        optNamedVehicle->setEnabled(namesOne);
        (namesOne ? optNamedVehicle : optChosenVehicle)->setChecked(true);
        // Radio buttons under one parent exclude each other, so checking either one toggles
        // optChosenVehicle, and this one connection covers both.
        connect(optChosenVehicle, &QRadioButton::toggled, this, &PastePreview::showPlan);
    }
    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    layout->addWidget(lblSummary);
    tblChanges = new QTableView(this);
    tblChanges->setObjectName(QStringLiteral("tblChanges"));
    tblChanges->setModel(m_changes);
    tblChanges->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblChanges->setWordWrap(false);
    tblChanges->verticalHeader()->hide();
    tblChanges->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height taken from the font means rows need no measuring one by one, which
    // matters when a paste changes thousands of values.
    tblChanges->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    tblChanges->horizontalHeader()->setStretchLastSection(true);
    // Fitted to the first hundred changes, as the compare window is.
    tblChanges->horizontalHeader()->setResizeContentsPrecision(100);
    // Fitted to the first hundred changes, as the compare window is.
    tblChanges->horizontalHeader()->setResizeContentsPrecision(100);
    layout->addWidget(tblChanges, 1);
    lblIgnored = new QLabel(this);
    lblIgnored->setObjectName(QStringLiteral("lblIgnored"));
    lstIgnored = new QListWidget(this);
    lstIgnored->setObjectName(QStringLiteral("lstIgnored"));
    // The ignored list is capped at about six text lines, so a long list scrolls instead of
    // squeezing the changes table.
    lstIgnored->setMaximumHeight(fontMetrics().height() * 6);
    layout->addWidget(lblIgnored);
    layout->addWidget(lstIgnored);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(720, 480);
}

QString PastePreview::targetText(bool chosen) const
{
    const GameData &data = m_history.model().gameData();
    const QString named = Cp1252::decode(m_lines.front().identifier);
    // The chosen text uses m_chosenRow, which the constructor only accepted as a valid row before
    // any option was built.
    if (chosen) {
        return QStringLiteral("%1, the vehicle chosen, which keeps its name")
            .arg(Cp1252::decode(data.Vehicles().at(m_chosenRow).key));
    }
    return QStringLiteral("%1, the vehicle the line names").arg(named);
}

void PastePreview::showPlan()
{
    // Without the radio buttons the plan always targets the vehicles the lines name, which is what
    // the -1 passed to plan stands for here.
    const bool toChosen = optChosenVehicle && optChosenVehicle->isChecked();
    m_plan =
        HandlingPaste::plan(m_history.model().gameData(), m_lines, toChosen ? m_chosenRow : -1);
    // Vehicles are counted once each: changes on rows 5, 5 and 7 give "3 values of 2 vehicles
    // would change:".
    QSet<int> vehicles;
    for (const HandlingPaste::Change &change : std::as_const(m_plan.changes))
        vehicles.insert(change.row);
    lblSummary->setText(m_plan.changes.isEmpty() ? QStringLiteral("No value would change.")
                                                 : QStringLiteral("%1 of %2 would change:")
                                                       .arg(counted(m_plan.changes.size(), "value"),
                                                            counted(vehicles.size(), "vehicle")));
    m_changes->setChanges(m_plan.changes);
    tblChanges->resizeColumnsToContents();
    lstIgnored->clear();
    for (const HandlingPaste::Ignored &ignored : std::as_const(m_plan.ignored)) {
        lstIgnored->addItem(QStringLiteral("Line %1, %2: %3")
                                .arg(ignored.number)
                                .arg(Cp1252::decode(ignored.identifier), ignored.reason));
    }
    // The verb agrees with the count: one ignored line reads "1 line changes no vehicle:", while
    // two read "2 lines change no vehicle:".
    lblIgnored->setText(QStringLiteral("%1 change%2 no vehicle:")
                            .arg(counted(m_plan.ignored.size(), "line"),
                                 m_plan.ignored.size() == 1 ? QStringLiteral("s") : QString()));
    lblIgnored->setVisible(!m_plan.ignored.isEmpty());
    lstIgnored->setVisible(!m_plan.ignored.isEmpty());
    // OK is disabled while the plan changes nothing, so accepting always has values to write.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_plan.changes.isEmpty());
}

// Gives the name of the undo step: "Give <chosen> the values of <named>" when the chosen vehicle
// is the target, otherwise for example "Paste 3 handling lines".
QString PastePreview::description() const
{
    if (optChosenVehicle && optChosenVehicle->isChecked()) {
        const GameData &data = m_history.model().gameData();
        return QStringLiteral("Give %1 the values of %2")
            .arg(Cp1252::decode(data.Vehicles().at(m_chosenRow).key),
                 Cp1252::decode(m_lines.front().identifier));
    }
    return QStringLiteral("Paste %1").arg(counted(m_lines.size(), "handling line"));
}

void PastePreview::accept()
{
    // Each change becomes a value in the files' bytes, so setValues writes change.after unchanged,
    // with no decoding or encoding in between.
    QList<EditHistory::Value> values;
    values.reserve(m_plan.changes.size());
    for (const HandlingPaste::Change &change : std::as_const(m_plan.changes))
        values.append({change.row, change.column, change.after});
    EditHistory::Value refused;
    // When there are no values, nothing is written and the dialog simply closes without adding a
    // step.
    if (!values.isEmpty() && !m_history.setValues(values, description(), &refused)) {
        // The lines were read with the model's own rules, so this is not
        // met; were it, nothing is written and the dialog says why.
        lblSummary->setText(
            QStringLiteral("Nothing was pasted: %1 of %2 cannot be written.")
                .arg(VehicleColumn::name(refused.column),
                     Cp1252::decode(m_history.model().gameData().Vehicles().at(refused.row).key)));
        return;
    }
    QDialog::accept();
}
