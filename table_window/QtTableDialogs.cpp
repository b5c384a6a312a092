#include "QtTableDialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include <limits>

std::optional<QString> QtTableDialogs::askText(QWidget *owner, const QString &title,
                                               const QString &label, const QString &text)
{
    // A dialog of its own rather than QInputDialog, whose line edit is not
    // ours to reach: a value has no length limit, in a cell or here.
    QDialog dialog(owner);
    dialog.setWindowTitle(title);
    auto *edit = new QLineEdit(text, &dialog);
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->selectAll();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    auto *caption = new QLabel(label, &dialog);
    caption->setBuddy(edit);
    layout->addWidget(caption);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return edit->text();
}

void QtTableDialogs::showMessage(QWidget *owner, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
    box.exec();
}
