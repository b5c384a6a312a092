// The text fields of the editor's windows. A QLineEdit cuts its text at
// 32,767 characters by default, whether the text is typed, pasted or set by
// the program, so a longer value shown in one would be written back cut
// short. Every text field a window makes, the one inside an editable choice
// list included, is made here, where that limit is lifted.
#pragma once

class QComboBox;
class QLineEdit;
class QWidget;

namespace TextField {

// A new text field, a child of parent, that holds a text of any length.
QLineEdit *create(QWidget *parent);

// Makes the list editable, its text field holding a text of any length. Used
// instead of QComboBox::setEditable(true), which makes a field with the limit.
void makeEditable(QComboBox *list);

} // namespace TextField
