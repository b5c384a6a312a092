// What the windows ask of the desktop beyond their own widgets: the stored
// game directory, the folder and file dialogs, message boxes, questions, and
// ending the program. Everything here can block on the user, so the windows
// reach it only through this interface and tests put a recording stand-in
// behind it.
#pragma once

#include <QString>

#include <optional>

class QWidget;

class Platform
{
public:
    enum class MessageIcon { Information, Warning, Critical };

    virtual ~Platform() = default;

    // The game directory stored for this user; empty when none is stored.
    virtual QString storedGameDir() = 0;
    virtual void storeGameDir(const QString &dir) = 0;

    // A modal chooser for an existing directory; empty when the user cancels.
    virtual QString chooseDirectory(QWidget *owner, const QString &title) = 0;
    // A modal chooser for a file to write, starting at suggested (a path),
    // offering the files that filter names ("PNG images (*.png)"); empty
    // when the user cancels.
    virtual QString chooseSaveFile(QWidget *owner, const QString &title, const QString &suggested,
                                   const QString &filter) = 0;

    // A modal message with one OK button.
    virtual void showMessage(QWidget *owner, MessageIcon icon, const QString &title,
                             const QString &text) = 0;
    // A modal question; true when the user answers yes.
    virtual bool askYesNo(QWidget *owner, const QString &title, const QString &text) = 0;

    // A modal question for one line of text, starting from text; nothing
    // when the user cancels.
    virtual std::optional<QString> askText(QWidget *owner, const QString &title,
                                           const QString &label, const QString &text) = 0;

    // Closes every window and ends the program without a question.
    virtual void endProgram() = 0;
};
