// Refuses, where they are typed or pasted into a field or a cell, what the
// vehicle model would refuse for its column (VehicleTableModel::whyRefused):
// a character the files cannot hold, a line break, the separators of the line
// the value is written into, and in a wheel field what the line would not give
// back as typed. So every field and every cell of a value takes the same.
#pragma once

#include <QValidator>

class ValueValidator : public QValidator
{
    Q_OBJECT

public:
    explicit ValueValidator(int column, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

private:
    int m_column;
};
