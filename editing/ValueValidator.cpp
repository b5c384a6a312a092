#include "ValueValidator.h"

#include "VehicleTableModel.h"

ValueValidator::ValueValidator(int column, QObject *parent) : QValidator(parent), m_column(column)
{
}

QValidator::State ValueValidator::validate(QString &input, int &) const
{
    return VehicleTableModel::whyRefused(m_column, input).isEmpty() ? Acceptable : Invalid;
}
