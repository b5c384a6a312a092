// The desktop for the reliability window tests: a stored game directory held
// in memory, a folder dialog that is always cancelled, and message boxes and
// questions that are recorded and answered at once, so that nothing blocks.
#pragma once

#include "Platform.h"

#include <QList>
#include <QString>

class RecordingPlatform : public Platform
{
public:
    struct Message
    {
        MessageIcon icon;
        QString text;
    };

    QString stored;
    QList<Message> messages;
    bool answer = false;
    int endProgramCalls = 0;

    QString storedGameDir() override { return stored; }
    void storeGameDir(const QString &dir) override { stored = dir; }
    QString chooseDirectory(QWidget *, const QString &) override { return QString(); }
    void showMessage(QWidget *, MessageIcon icon, const QString &, const QString &text) override
    {
        messages.append({icon, text});
    }
    bool askYesNo(QWidget *, const QString &, const QString &) override { return answer; }
    void endProgram() override { ++endProgramCalls; }
};
