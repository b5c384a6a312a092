/*
 * Implements the QtPlatform calls with Qt. The game directory is kept through QSettings, folders
 * and save files are chosen through QFileDialog, and messages and yes/no questions go through
 * QMessageBox. Each dialog is modal, so its call returns only after the user closes it.
 */
#include "QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

namespace {

// The directory lives under the application "TarvikLumo", section "Quen",
// key "Dir": the registry on Windows, TarvikLumo.conf in the user's
// configuration folder elsewhere.
QSettings gameSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("TarvikLumo"));
}

// QSettings reads the part before the slash as a group and the rest as the key.
const QString DirKey = QStringLiteral("Quen/Dir");

} // namespace

QString QtPlatform::storedGameDir()
{
    // An unset key gives an invalid QVariant, and so an empty string.
    return gameSettings().value(DirKey).toString();
}

void QtPlatform::storeGameDir(const QString &dir)
{
    QSettings settings = gameSettings();
    settings.setValue(DirKey, dir);
    // sync writes the value out now, not only when the object is destroyed.
    settings.sync();
}

QString QtPlatform::chooseDirectory(QWidget *owner, const QString &title)
{
    // The dialog opens at the file system root. A cancelled dialog gives an empty string, which
    // stays empty after the separators are converted.
    const QString dir = QFileDialog::getExistingDirectory(owner, title, QDir::rootPath(),
                                                          QFileDialog::ShowDirsOnly);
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
    // value(0) gives an empty string when no file is selected.
    return dialog.selectedFiles().value(0);
}

void QtPlatform::showMessage(QWidget *owner, MessageIcon icon, const QString &title,
                             const QString &text)
{
    // This starting value stands for any enumerator that the switch does not list.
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

bool QtPlatform::askYesNo(QWidget *owner, const QString &title, const QString &text)
{
    // No is the default button, so pressing Enter declines.
    return QMessageBox::question(owner, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void QtPlatform::endProgram()
{
    QApplication::closeAllWindows();
    // The windows are asked to close first, and then the event loop ends with code 0.
    QCoreApplication::exit(0);
}
