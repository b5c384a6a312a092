/*
 * Turns the program's arguments into a CommandLine. ReadCommandLine first drops the options that
 * Qt's window system takes, then parses help, the version and at most one folder, and checks that
 * folder before accepting it. Each early answer or error is built by finished, misused or refused,
 * which set only the outcome and text, so gameDir stays empty for them. main calls
 * FinishCommandLine only for outcomes other than Run, to print that text and return the exit
 * status.
 */
#include "CommandLine.h"

#include "GameFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// The fixed name that starts every message, whereas the version line uses the application's name.
const QString Program = QStringLiteral("tarvik");

CommandLine finished(CommandLine::Outcome outcome, const QString &text)
{
    CommandLine command;
    command.outcome = outcome;
    command.text = text;
    return command;
}

// Frames a problem as a usage error, e.g. "tarvik: the game folder's name is empty." followed by
// the line that points to --help.
CommandLine misused(CommandLine::Outcome outcome, const QString &problem)
{
    return finished(
        outcome,
        QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(Program, problem));
}

// Puts the folder between program and problem, e.g. "tarvik: /home/u/gta: there is no such
// folder."
CommandLine refused(const QString &dir, const QString &problem)
{
    return finished(CommandLine::Outcome::Refused,
                    QStringLiteral("%1: %2: %3\n").arg(Program, dir, problem));
}

// The options that Qt's window system takes out of the arguments as it
// starts: those of QGuiApplication and QApplication, and those of the X11
// platform plugin. Each is written with one dash or two, and one that takes
// a value has it in the next argument; one written with its value after "="
// is passed over too (Qt takes -style, -stylesheet and -qmljsdebugger so).
struct WindowSystemOption
{
    const char *name;
    bool takesValue;
};
const WindowSystemOption WindowSystemOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"qmljsdebugger", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

// The arguments without the window system's options, which are left to it.
QStringList withoutWindowSystemOptions(const QStringList &arguments)
{
    QStringList kept;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString &argument = arguments[k];
        // After "--" nothing is an option any more, so it and the rest go to the parser unchanged.
        if (argument == QLatin1String("--")) {
            kept << arguments.mid(k);
            break;
        }
        QStringView name(argument);
        // The first argument is the program's path and is always kept, as is any that does not
        // start with a dash.
        if (k == 0 || !name.startsWith(u'-')) {
            kept << argument;
            continue;
        }
        // One or two dashes and anything from "=" on are stripped, so "--style=fusion", "-style"
        // and "--style" all compare as "style".
        name = name.mid(name.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        const bool valueGiven = equals >= 0;
        if (valueGiven)
            name = name.left(equals);
        const auto option =
            std::find_if(std::begin(WindowSystemOptions), std::end(WindowSystemOptions),
                         [name](const WindowSystemOption &option) {
                             return name == QLatin1String(option.name);
                         });
        // Unknown names stay for the parser to judge, and so does a valueless option written with
        // "=", such as "-reverse=1".
        if (option == std::end(WindowSystemOptions) || (valueGiven && !option->takesValue)) {
            kept << argument;
            continue;
        }
        // The value in the next argument goes with its option: {"tarvik", "-style", "fusion",
        // "dir"} leaves {"tarvik", "dir"}.
        if (option->takesValue && !valueGiven)
            ++k;
    }
    return kept;
}

} // namespace

int CommandLine::exitCode() const
{
    // Run and Answered give 0, Refused 1 and Misused 2; the return after the switch also covers
    // any value outside the enum.
    switch (outcome) {
    case Outcome::Run:
    case Outcome::Answered:
        return 0;
    case Outcome::Refused:
        return 1;
    case Outcome::Misused:
        break;
    }
    return 2;
}

CommandLine ReadCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Edits the handling and wheel values of a game's vehicles."));
    // Not addHelpOption(): its --help-all can only be answered by ending the
    // program from inside the parser.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("folder"),
        QStringLiteral("The game folder to open for this run, without asking; the one stored "
                       "for later starts stays as it is. It must hold data/handling.cfg."),
        QStringLiteral("[folder]"));

    // parse() rather than process() returns every error here instead of ending the program from
    // inside the parser.
    if (!parser.parse(withoutWindowSystemOptions(arguments)))
        return misused(CommandLine::Outcome::Misused, parser.errorText());
    // Help is checked before the version, so with both given only the help is printed.
    if (parser.isSet(help))
        return finished(CommandLine::Outcome::Answered, parser.helpText());
    if (parser.isSet(version))
        return finished(CommandLine::Outcome::Answered,
                        QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                      QCoreApplication::applicationVersion()));

    const QStringList folders = parser.positionalArguments();
    CommandLine command;
    // No folder leaves Run with an empty gameDir, which means the stored folder.
    if (folders.isEmpty())
        return command;
    if (folders.size() > 1)
        return misused(CommandLine::Outcome::Misused,
                       QStringLiteral("give one game folder at most, not %1.").arg(folders.size()));
    // An empty argument is refused before it could be made into an absolute path.
    if (folders.first().isEmpty())
        return misused(CommandLine::Outcome::Misused,
                       QStringLiteral("the game folder's name is empty."));

    // A relative folder is resolved against the current directory and cleaned, so "games/../gta"
    // run from /home/u becomes /home/u/gta, the form every refusal below shows.
    const QString dir =
        QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folders.first()).absoluteFilePath()));
    const QFileInfo folder(dir);
    // Existence, then kind, then contents are checked in that order, so the message names the
    // first thing wrong.
    if (!folder.exists())
        return refused(dir, QStringLiteral("there is no such folder."));
    if (!folder.isDir())
        return refused(dir, QStringLiteral("this is a file, not a game folder."));
    if (!QFileInfo(LocateDataFile(dir, QStringLiteral("handling.cfg"))).isFile())
        return refused(dir,
                       QStringLiteral("not a game folder: it holds no %1.")
                           .arg(QDir::toNativeSeparators(QStringLiteral("data/handling.cfg"))));
    // gameDir is set only once every check has passed.
    command.gameDir = dir;
    return command;
}

int FinishCommandLine(const CommandLine &command)
{
    // Only help and the version go to standard output; refusals and misuse go to standard error.
    std::FILE *stream = command.outcome == CommandLine::Outcome::Answered ? stdout : stderr;
    // Converted to the local 8-bit encoding and flushed, so the text is out before the status is
    // returned.
    std::fputs(command.text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return command.exitCode();
}
