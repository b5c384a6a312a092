// The desktop as the window tests and the benchmark see it: a settings store
// held in memory, folder and file dialogs that answer from queues, and
// message boxes and questions that are recorded and answered at once from
// queues. Nothing here ever blocks. (Header only: it needs the window library, which the model's
// tests and the fuzz targets do not link.)
#pragma once

#include "Platform.h"

#include <QElapsedTimer>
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
    // Started each time the window reads the stored directory: the
    // benchmark's start-up clock.
    QElapsedTimer sinceStoredRead;
    QStringList stores;
    // Runs inside storeGameDir, to look at the window at that moment.
    std::function<void()> onStore;

    // The folder dialog's next answers, first first; an empty text (or no
    // answer left) is a cancel.
    QStringList directoryAnswers;
    QStringList directoryTitles;

    // The file dialog's next answers, first first, as directoryAnswers; and
    // the paths it was asked to start at.
    QStringList saveFileAnswers;
    QStringList saveFileSuggestions;

    QList<Message> messages;

    // The next answers to yes/no questions; no answer left is a no.
    QList<bool> answers;
    QStringList questions;

    // The next answers to questions for a line of text; none left is a
    // cancel.
    QStringList textAnswers;
    QStringList textQuestions;

    int endProgramCalls = 0;

    // The texts of the messages shown, first first.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &message : messages)
            texts << message.text;
        return texts;
    }

    QString storedGameDir() override
    {
        ++storedReads;
        sinceStoredRead.start();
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

    QString chooseSaveFile(QWidget *, const QString &, const QString &suggested,
                           const QString &) override
    {
        saveFileSuggestions << suggested;
        return saveFileAnswers.isEmpty() ? QString() : saveFileAnswers.takeFirst();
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

    std::optional<QString> askText(QWidget *, const QString &, const QString &label,
                                   const QString &) override
    {
        textQuestions << label;
        if (textAnswers.isEmpty())
            return std::nullopt;
        return textAnswers.takeFirst();
    }

    void endProgram() override { ++endProgramCalls; }
};
