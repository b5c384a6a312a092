#include "QtPlatform.h"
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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvik"));
    QApplication::setApplicationVersion(QStringLiteral(TARVIK_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tarvik.png")));

    QtPlatform platform;
    frmTarvik window(platform);
    window.show();
    // The game folder is asked for once the window is active; without a window
    // manager to activate it (a bare X server), nothing else would.
    window.activateWindow();
    return app.exec();
}
