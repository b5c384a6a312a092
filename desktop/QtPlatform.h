// The desktop as the running program sees it: the per-user settings store,
// Qt's folder and file dialogs, message boxes and a question for a line of
// text, and the application's event loop.
#pragma once

#include "Platform.h"

class QtPlatform : public Platform
{
public:
    QString storedGameDir() override;
    void storeGameDir(const QString &dir) override;
    QString chooseDirectory(QWidget *owner, const QString &title) override;
    QString chooseSaveFile(QWidget *owner, const QString &title, const QString &suggested,
                           const QString &filter) override;
    void showMessage(QWidget *owner, MessageIcon icon, const QString &title,
                     const QString &text) override;
    std::optional<QString> askText(QWidget *owner, const QString &title, const QString &label,
                                   const QString &text) override;
    bool askYesNo(QWidget *owner, const QString &title, const QString &text) override;
    void endProgram() override;
};
