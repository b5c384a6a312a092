/*
 * Lets a cell editor accept text only when the model finds nothing to refuse for its column.
 */
#include "CellValidator.h"

#include "VehicleTableModel.h"

// The column is fixed for the validator's life, so each editor needs its own validator.
CellValidator::CellValidator(int column, QObject *parent) : QValidator(parent), m_column(column) {}

QValidator::State CellValidator::validate(QString &input, int &) const
{
    // Any reason from whyRefused makes the whole input Invalid, so the keystroke or paste is
    // undone; no input is ever Intermediate, and the cursor position is ignored.
    return VehicleTableModel::whyRefused(m_column, input).isEmpty() ? Acceptable : Invalid;
}
