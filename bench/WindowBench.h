// The editor window's figures, measured on the real widgets through the
// keyboard and mouse events a user would cause: start-up, choosing the first,
// middle and last list entry, one keystroke in a value field and in the wheel
// scale box, the flags editor opened and closed with OK, and saving.
#pragma once

#include <QString>

#include <functional>

class WindowBench
{
public:
    struct Figures
    {
        bool ok = false;
        QString error;
        double startUp = 0; // from reading the stored directory to the first vehicle shown
        double chooseFirst = 0;
        double chooseMiddle = 0;
        double chooseLast = 0;
        double valueKeystroke = 0;
        double wheelKeystroke = 0;
        double flagsOk = 0;
        double save = 0;
    };

    // Run before each start-up and before each save (untimed here), so that
    // baselines timed there see the machine as the figures they are compared
    // with do, even when other programs come and go.
    struct Interleaved
    {
        std::function<void()> beforeStartUp;
        std::function<void()> beforeSave;
    };

    static Figures Run(const QString &gameDir, int repetitions, const Interleaved &interleaved);

    // One session on the folder as a user would have it, for the memory
    // measurement: start-up, a choice, keystrokes, the flags editor and a
    // save. Returns false when a step did not do what it should.
    static bool Session(const QString &gameDir, QString *error);
};
