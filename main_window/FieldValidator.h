// Refuses, where they are typed or pasted, the characters that would damage
// the game files: those the file's code page cannot hold, line breaks, and
// the separators of the line the field is written into. Nothing else is
// checked, so a value stays opaque text.
#pragma once

#include <QValidator>

class FieldValidator : public QValidator
{
    Q_OBJECT

public:
    // separators: the characters that split the line the field is written
    // into, such as the blank of a handling line.
    explicit FieldValidator(const QString &separators, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

private:
    QString m_separators;
};
