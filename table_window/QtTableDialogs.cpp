#include "QtTableDialogs.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <limits>

std::optional<QString> QtTableDialogs::askText(QWidget *owner, const QString &title,
                                               const QString &label, const QString &text)
{
    QInputDialog dialog(owner);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    // A value has no length limit, in a cell or here.
    if (auto *edit = dialog.findChild<QLineEdit *>())
        edit->setMaxLength(std::numeric_limits<int>::max());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void QtTableDialogs::showMessage(QWidget *owner, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
    box.exec();
}
