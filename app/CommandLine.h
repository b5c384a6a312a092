// The program's command line: --help, --version, and an optional game folder
// to open for this run instead of the stored one (which stays as it is).
//
// Reading it needs an application object (for the program's name in the
// help) but no window system, so that help, the version and every refusal
// work where there is no display. The options of Qt's window system
// (-platform, -style, -display and their like) are passed over, and left for
// it to take when it starts.
#pragma once

#include <QString>
#include <QStringList>

struct CommandLine
{
    enum class Outcome {
        Run,      // open the editor, on gameDir when that is set
        Answered, // help or the version is in text, for standard output
        Refused,  // the folder cannot be opened; text says why
        // An unknown option, or arguments that ask for what cannot be done
        // (two folders); text says why.
        Misused,
    };

    Outcome outcome = Outcome::Run;
    QString text;
    // Absolute and clean, with the system's separators; empty for the stored one.
    QString gameDir;

    // The program's exit status for an outcome other than Run.
    int exitCode() const;
};

// Reads the arguments, the program's own path first, as the application
// object gives them. A folder is accepted only when it holds data/handling.cfg,
// found in any case the way the editor finds it.
CommandLine ReadCommandLine(const QStringList &arguments);

// Prints the text of a finished command line (standard output for Answered,
// standard error otherwise) and returns its exit status.
int FinishCommandLine(const CommandLine &command);
