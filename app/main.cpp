#include "CommandLine.h"
#include "QtPlatform.h"
#include "Session.h"
#include "frmTarvik.h"

#include <QApplication>
#include <QIcon>

#include <csignal>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // A save that runs into the user's file-size limit must fail and be
    // reported like any other write error, not end the program and take
    // every unsaved edit with it.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QCoreApplication::setApplicationName(QStringLiteral("Tarvik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVIK_VERSION));

    // Help, the version and every refusal need no display, so the command
    // line is read before the window system starts (which ends the program
    // where there is none).
    CommandLine command;
    {
        const QCoreApplication console(argc, argv);
        command = ReadCommandLine(QCoreApplication::arguments());
    }
    if (command.outcome != CommandLine::Outcome::Run)
        return FinishCommandLine(command);

    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tarvik.png")));

    // The vehicles, their item model and the undo history, shared by every
    // window for the whole run.
    Session session;
    QtPlatform platform;
    frmTarvik window(session, platform);
    window.setGameDirForThisRun(command.gameDir);
    window.show();
    // The game folder is asked for once the window is active; without a window
    // manager to activate it (a bare X server), nothing else would.
    window.activateWindow();
    return app.exec();
}
