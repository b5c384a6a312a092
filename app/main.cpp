#include "QtPlatform.h"
#include "frmTarvik.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvik"));
    QApplication::setApplicationVersion(QStringLiteral(TARVIK_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tarvik.png")));

    QtPlatform platform;
    frmTarvik window(platform);
    window.show();
    return app.exec();
}
