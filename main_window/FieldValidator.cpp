#include "FieldValidator.h"

#include "Cp1252.h"

FieldValidator::FieldValidator(const QString &separators, QObject *parent)
    : QValidator(parent), m_separators(separators)
{
}

QValidator::State FieldValidator::validate(QString &input, int &) const
{
    for (const QChar c : std::as_const(input)) {
        // A line break would split the line in two when the file is read again.
        if (c == u'\r' || c == u'\n' || m_separators.contains(c) || !Cp1252::canEncode(c))
            return Invalid;
    }
    return Acceptable;
}
