/*
 * Implements Platform with Qt. The game directory is read and written through a fresh
 * ProgramSettings store on each call, with no state kept between calls. The file and folder
 * choosers, messages and questions are modal dialogs that block until the user answers and return
 * what they chose, or an empty or absent value on cancel. The text question builds its own dialog
 * so that its field comes from TextField, and endProgram closes the windows and then ends the
 * event loop.
 */
#include "QtPlatform.h"

#include "ProgramSettings.h"
#include "TextField.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

// In the section "Quen" of the program's settings.
const QString DirKey = QStringLiteral("Quen/Dir");

} // namespace

QString QtPlatform::storedGameDir()
{
    return ProgramSettings::open().value(DirKey).toString();
}

void QtPlatform::storeGameDir(const QString &dir)
{
    QSettings settings = ProgramSettings::open();
    settings.setValue(DirKey, dir);
    // sync writes the value to permanent storage at once instead of waiting for the store to be
    // destroyed.
    settings.sync();
}

QString QtPlatform::chooseDirectory(QWidget *owner, const QString &title)
{
    // The chooser starts at the file system root and lists folders only; a cancel returns an empty
    // string, which stays empty below.
    const QString dir = QFileDialog::getExistingDirectory(owner, title, QDir::rootPath(),
                                                          QFileDialog::ShowDirsOnly);
    // On Windows this turns the dialog's forward slashes into backslashes, so the stored directory
    // is written the way the platform writes paths.
    return QDir::toNativeSeparators(dir);
}

QString QtPlatform::chooseSaveFile(QWidget *owner, const QString &title, const QString &suggested,
                                   const QString &filter)
{
    QFileDialog dialog(owner, title, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets the suggested one's, before the
    // dialog asks whether to replace a file of that name.
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // When the list is empty, value(0) gives an empty string instead of reading past its end.
    return dialog.selectedFiles().value(0);
}

void QtPlatform::showMessage(QWidget *owner, MessageIcon icon, const QString &title,
                             const QString &text)
{
    // This starts as Information, so any value the switch does not match still shows a plain
    // information box.
    QMessageBox::Icon boxIcon = QMessageBox::Information;
    switch (icon) {
    case MessageIcon::Information:
        boxIcon = QMessageBox::Information;
        break;
    case MessageIcon::Warning:
        boxIcon = QMessageBox::Warning;
        break;
    case MessageIcon::Critical:
        boxIcon = QMessageBox::Critical;
        break;
    }
    QMessageBox box(boxIcon, title, text, QMessageBox::Ok, owner);
    box.exec();
}

std::optional<QString> QtPlatform::askText(QWidget *owner, const QString &title,
                                           const QString &label, const QString &text)
{
    // A dialog of its own rather than QInputDialog, whose line edit is not
    // ours to reach: a value has no length limit, in a cell or here.
    QDialog dialog(owner);
    dialog.setWindowTitle(title);
    // Unlike QInputDialog's field, this field has no length limit, so a long value set below is
    // shown and returned in full.
    QLineEdit *edit = TextField::create(&dialog);
    edit->setText(text);
    // With the whole text selected, typing replaces the starting value instead of adding to it.
    edit->selectAll();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    auto *caption = new QLabel(label, &dialog);
    // A mnemonic in the label moves the focus to the field.
    caption->setBuddy(edit);
    layout->addWidget(caption);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return edit->text();
}

bool QtPlatform::askYesNo(QWidget *owner, const QString &title, const QString &text)
{
    // No is the default button, so pressing Enter answers no.
    return QMessageBox::question(owner, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void QtPlatform::endProgram()
{
    QApplication::closeAllWindows();
    // exit stops the event loop with code 0 even if a window refused to close.
    QCoreApplication::exit(0);
}
