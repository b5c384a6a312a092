// Refuses, where they are typed or pasted into a cell, the characters that
// the model would refuse for the cell's column (VehicleTableModel::whyRefused):
// a cell takes exactly what the value's field in the editor window takes.
#pragma once

#include <QValidator>

class CellValidator : public QValidator
{
    Q_OBJECT

public:
    explicit CellValidator(int column, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

private:
    int m_column;
};
