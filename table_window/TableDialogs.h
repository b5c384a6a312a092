// What the table window asks of the user beyond its own widgets: a line of
// text and a message. Both block on the user, so the window reaches them
// only through this interface and tests put a recording stand-in behind it.
#pragma once

#include <QString>

#include <optional>

class QWidget;

class TableDialogs
{
public:
    virtual ~TableDialogs() = default;

    // A modal question for one line of text, starting from text; nothing
    // when the user cancels.
    virtual std::optional<QString> askText(QWidget *owner, const QString &title,
                                           const QString &label, const QString &text) = 0;
    // A modal warning with one OK button.
    virtual void showMessage(QWidget *owner, const QString &title, const QString &text) = 0;
};
