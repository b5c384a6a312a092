// What the editor window offers beyond its visible controls: the undo
// history's keys, the marks on the fields, and the context menus of the
// fields and of the vehicle list. None of it adds a control to the window.
#include "frmTarvik.h"

#include "EditHistory.h"
#include "FieldMarks.h"
#include "HistoryKeys.h"
#include "VehicleTableModel.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

void frmTarvik::buildFieldMarks()
{
    // Each value field is registered under the column equal to its index in txtValue, and the two
    // wheel fields under their named columns. That pairs every field with one column of
    // Vehicles().
    m_marks = new FieldMarks(Vehicles(), this);
    for (int column = 0; column < ValueCount; ++column)
        m_marks->addField(column, txtValue[column]);
    m_marks->addField(VehicleColumn::WheelModel, cmbRims);
    m_marks->addField(VehicleColumn::WheelScale, txtWheelSize);
}

void frmTarvik::buildContextMenus()
{
    // The history's keys work wherever the focus is in this window.
    addAction(History().undoAction());
    addAction(History().redoAction());

    // Registers one widget: the history's keys watch it, and its right click opens showFieldMenu
    // in place of the standard menu. The position arrives in widget's coordinates and is carried
    // through global ones into field's, since for the combo these are two different widgets.
    auto fieldMenu = [this](int column, QWidget *widget, QLineEdit *field) {
        History().keys().watch(widget);
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, column, widget, field](const QPoint &pos) {
                    showFieldMenu(column, field, field->mapFromGlobal(widget->mapToGlobal(pos)));
                });
    };
    for (int column = 0; column < ValueCount; ++column)
        fieldMenu(column, txtValue[column], txtValue[column]);
    fieldMenu(VehicleColumn::WheelModel, cmbRims, cmbRims->lineEdit());
    // The combo's line edit is registered as well as the combo, so a right click on either shows
    // the same menu. cmbRims must already be editable, or lineEdit() has no edit to pass.
    fieldMenu(VehicleColumn::WheelModel, cmbRims->lineEdit(), cmbRims->lineEdit());
    fieldMenu(VehicleColumn::WheelScale, txtWheelSize, txtWheelSize);

    // The menu is kept as a member so that later entries can follow these two, as
    // addVehicleListAccess appends its own; that call has to come after this one.
    vehicleListMenu = new QMenu(cmbVehicles);
    vehicleListMenu->setObjectName(QStringLiteral("vehicleListMenu"));
    QAction *revertVehicle = vehicleListMenu->addAction(QStringLiteral("Revert this vehicle"), this,
                                                        &frmTarvik::revertShownVehicle);
    revertVehicle->setObjectName(QStringLiteral("actRevertVehicle"));
    QAction *revertAll = vehicleListMenu->addAction(QStringLiteral("Revert all vehicles"), this,
                                                    &frmTarvik::revertAllVehicles);
    revertAll->setObjectName(QStringLiteral("actRevertAllVehicles"));
    // Asking one vehicle costs little; asking every vehicle whether it
    // changed would cost a scan of all at every opening.
    connect(vehicleListMenu, &QMenu::aboutToShow, this, [this, revertVehicle] {
        // With no vehicle on show (row -1), the entry is disabled without asking the model.
        const int row = CurrentRow();
        revertVehicle->setEnabled(
            row >= 0 &&
            Vehicles().headerData(row, Qt::Vertical, VehicleTableModel::RowChangedRole).toBool());
    });
    cmbVehicles->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmbVehicles, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { vehicleListMenu->popup(cmbVehicles->mapToGlobal(pos)); });
}

void frmTarvik::showFieldMenu(int column, QLineEdit *field, const QPoint &pos)
{
    // The field's standard menu would bring the field's own undo, which
    // would compete with the one history; this one offers the history's
    // and the field's other entries.
    auto *menu = new QMenu(field);
    menu->setObjectName(QStringLiteral("fieldMenu"));
    // A new menu is built at each request, so each one deletes itself once closed rather than
    // piling up under the field.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(History().undoAction());
    menu->addAction(History().redoAction());
    menu->addSeparator();

    // The row is taken when the menu opens, and the action reverts only if that row is still the
    // one shown when it is chosen. Opened on row 3 and chosen after the list moved to row 5, it
    // does nothing.
    const int row = CurrentRow();
    QAction *revert =
        menu->addAction(QStringLiteral("Revert to saved value"), this, [this, row, column] {
            if (row == CurrentRow())
                History().revertValue(row, column);
        });
    revert->setObjectName(QStringLiteral("actRevertValue"));
    revert->setEnabled(row >= 0 &&
                       Vehicles().index(row, column).data(VehicleTableModel::ChangedRole).toBool());
    menu->addSeparator();

    // The shortcut is only shown after a tab in the entry's text and is never bound to the action.
    // UnknownKey gives an empty string, so Delete shows none. Each slot runs on the field.
    const auto addEntry = [menu, field](const char *name, const QString &text,
                                        QKeySequence::StandardKey key, bool enabled, auto slot) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction *action =
            menu->addAction(shortcut.isEmpty() ? text : text + u'\t' + shortcut, field, slot);
        action->setObjectName(QLatin1String(name));
        action->setEnabled(enabled);
    };
    const bool selected = field->hasSelectedText();
    const bool clipboardText = !QGuiApplication::clipboard()->text().isEmpty();
    addEntry("actCut", QStringLiteral("Cu&t"), QKeySequence::Cut, selected, &QLineEdit::cut);
    addEntry("actCopy", QStringLiteral("&Copy"), QKeySequence::Copy, selected, &QLineEdit::copy);
    addEntry("actPaste", QStringLiteral("&Paste"), QKeySequence::Paste, clipboardText,
             &QLineEdit::paste);
    addEntry("actDelete", QStringLiteral("Delete"), QKeySequence::UnknownKey, selected,
             &QLineEdit::del);
    menu->addSeparator();
    // Select All is offered only when there is text and not all of it is already selected.
    addEntry("actSelectAll", QStringLiteral("Select All"), QKeySequence::SelectAll,
             !field->text().isEmpty() && field->selectedText() != field->text(),
             &QLineEdit::selectAll);
    menu->popup(field->mapToGlobal(pos));
}

void frmTarvik::revertShownVehicle()
{
    // A row of -1 means no vehicle is on show, and then nothing is reverted.
    const int row = CurrentRow();
    if (row >= 0)
        History().revertVehicles({row}, QStringLiteral("Revert Vehicle"));
}

void frmTarvik::revertAllVehicles()
{
    History().revertAllVehicles(QStringLiteral("Revert All Vehicles"));
}
