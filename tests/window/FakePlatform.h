// The desktop as the window tests see it: a settings store held in memory, a
// folder dialog that answers from a queue, and message boxes and questions
// that are recorded and answered at once. Nothing here ever blocks.
#pragma once

#include "Platform.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class FakePlatform : public Platform
{
public:
    struct Message
    {
        MessageIcon icon;
        QString title;
        QString text;
    };

    // The settings store.
    QString stored;
    int storedReads = 0;
    QStringList stores;
    // Runs inside storeGameDir, to look at the window at that moment.
    std::function<void()> onStore;

    // The folder dialog's next answers, first first; an empty text (or no
    // answer left) is a cancel.
    QStringList directoryAnswers;
    QStringList directoryTitles;

    QList<Message> messages;

    // The next answers to yes/no questions; no answer left is a no.
    QList<bool> answers;
    QStringList questions;

    int endProgramCalls = 0;

    QString storedGameDir() override
    {
        ++storedReads;
        return stored;
    }

    void storeGameDir(const QString &dir) override
    {
        stores << dir;
        stored = dir;
        if (onStore)
            onStore();
    }

    QString chooseDirectory(QWidget *, const QString &title) override
    {
        directoryTitles << title;
        return directoryAnswers.isEmpty() ? QString() : directoryAnswers.takeFirst();
    }

    void showMessage(QWidget *, MessageIcon icon, const QString &title,
                     const QString &text) override
    {
        messages.append({icon, title, text});
    }

    bool askYesNo(QWidget *, const QString &, const QString &text) override
    {
        questions << text;
        return !answers.isEmpty() && answers.takeFirst();
    }

    void endProgram() override { ++endProgramCalls; }
};
