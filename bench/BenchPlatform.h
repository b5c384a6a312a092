// The desktop as the benchmark sees it: the stored game directory is the
// folder being measured, and messages and questions are answered at once, so
// nothing ever waits for a person. Reading the stored directory starts the
// start-up clock.
#pragma once

#include "Platform.h"

#include <QElapsedTimer>
#include <QString>

class BenchPlatform : public Platform
{
public:
    explicit BenchPlatform(const QString &gameDir);

    // Started each time the window reads the stored directory.
    QElapsedTimer sinceDirectoryRead;
    int directoryReads = 0;
    int messages = 0;
    QString lastMessage;

    QString storedGameDir() override;
    void storeGameDir(const QString &dir) override;
    QString chooseDirectory(QWidget *owner, const QString &title) override;
    void showMessage(QWidget *owner, MessageIcon icon, const QString &title,
                     const QString &text) override;
    bool askYesNo(QWidget *owner, const QString &title, const QString &text) override;
    void endProgram() override;

private:
    QString gameDir;
};
