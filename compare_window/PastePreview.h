// What pasting handling lines would do, shown before anything changes: every
// value that would change (the pasted line, the vehicle, the value's name,
// its text now and the pasted text) and every pasted line that changes no
// vehicle, with why. OK applies all of it as one step of the undo history;
// Cancel changes nothing.
//
// One line pasted while a vehicle of another name is chosen may give that
// vehicle its values instead, the vehicle keeping its own name: the dialog
// offers both, and lists what the one picked would do.
#pragma once

#include "HandlingPaste.h"

#include <QDialog>

class EditHistory;
class PastePlanModel;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QTableView;

class PastePreview : public QDialog
{
    Q_OBJECT

public:
    // chosenRow is the vehicle chosen where the paste was made, or -1.
    PastePreview(EditHistory &history, QList<HandlingPaste::PastedLine> lines, int chosenRow,
                 QWidget *parent = nullptr);

    const HandlingPaste::Plan &plan() const { return m_plan; }

    // Writes the values listed, as one undo step, and closes.
    void accept() override;

private:
    void buildWindow(bool offerChosen);
    QString targetText(bool chosen) const;
    void showPlan();
    QString description() const;

    EditHistory &m_history;
    QList<HandlingPaste::PastedLine> m_lines;
    int m_chosenRow;
    HandlingPaste::Plan m_plan;
    PastePlanModel *m_changes = nullptr;

    QLabel *lblSummary = nullptr;
    QRadioButton *optNamedVehicle = nullptr;
    QRadioButton *optChosenVehicle = nullptr;
    QTableView *tblChanges = nullptr;
    QLabel *lblIgnored = nullptr;
    QListWidget *lstIgnored = nullptr;
    QDialogButtonBox *buttons = nullptr;
};
