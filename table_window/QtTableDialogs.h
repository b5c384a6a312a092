// The table window's questions and messages as Qt's dialogs ask them.
#pragma once

#include "TableDialogs.h"

class QtTableDialogs : public TableDialogs
{
public:
    std::optional<QString> askText(QWidget *owner, const QString &title, const QString &label,
                                   const QString &text) override;
    void showMessage(QWidget *owner, const QString &title, const QString &text) override;
};
