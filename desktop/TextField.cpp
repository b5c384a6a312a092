/*
 * Makes line edits, including the one inside an editable combo box, that accept text up to the
 * largest int in length.
 */
#include "TextField.h"

#include <QComboBox>
#include <QLineEdit>

#include <limits>

namespace TextField {

namespace {

void liftLengthLimit(QLineEdit *field)
{
    field->setMaxLength(std::numeric_limits<int>::max());
}

} // namespace

QLineEdit *create(QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    liftLengthLimit(field);
    return field;
}

void makeEditable(QComboBox *list)
{
    // The combo box only has a line edit once it is editable, so the limit can be lifted only
    // after this call.
    list->setEditable(true);
    liftLengthLimit(list->lineEdit());
}

} // namespace TextField
