// The All Vehicles window's benchmark on its own:
//
//   tarvik_table_bench [--sizes 1000,10000,100000] [--repetitions 5]
//
// It generates a game folder of each size, measures the window on Qt's
// offscreen platform (unless QT_QPA_PLATFORM names another) and prints the
// figures. The window's settings go to a temporary folder.
#include "GameFolderGenerator.h"
#include "TableBench.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

// Runs only the table benchmark, with the same size rules as the full benchmark but five
// repetitions by default.
int main(int argc, char *argv[])
{
    // Set before QApplication is built, since the platform is chosen then; a platform the caller
    // named is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption sizesOption(
        QStringLiteral("sizes"), QStringLiteral("Vehicle counts, comma-separated."),
        QStringLiteral("list"), QStringLiteral("1000,10000,100000"));
    const QCommandLineOption repetitionsOption(QStringLiteral("repetitions"),
                                               QStringLiteral("Runs of each figure."),
                                               QStringLiteral("count"), QStringLiteral("5"));
    parser.addOptions({sizesOption, repetitionsOption});
    parser.process(app);

    QTextStream err(stderr);
    QList<int> sizes;
    // Sizes are trimmed and must parse as integers of at least 2; any bad entry exits with code 2.
    for (const QString &text : parser.value(sizesOption).split(u',')) {
        bool ok = false;
        const int size = text.trimmed().toInt(&ok);
        if (!ok || size < 2) {
            err << "bad size: " << text << '\n';
            return 2;
        }
        sizes << size;
    }
    // Text that is not a number parses as 0, so it, 0 and negative counts all become 1.
    const int repetitions = std::max(1, parser.value(repetitionsOption).toInt());

    QTemporaryDir temp;
    // Exits with 1 and prints no message when no temporary folder can be made.
    if (!temp.isValid())
        return 1;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       temp.filePath(QStringLiteral("settings")));
    // Filled in the same order as sizes, so Print pairs them index by index.
    QList<TableBench::Figures> figures;
    for (int size : sizes) {
        const QString gameDir = temp.filePath(QStringLiteral("game-%1").arg(size));
        const GameFolderGenerator::Written written = GameFolderGenerator::Write(gameDir, size);
        if (!written.ok) {
            err << written.error << '\n';
            return 1;
        }
        err << "measuring " << size << " vehicles\n";
        err.flush();
        figures << TableBench::Run(gameDir, repetitions);
        // The first failing size stops the program with exit code 1, and nothing is printed to
        // stdout.
        if (!figures.last().ok) {
            err << size << ": " << figures.last().error << '\n';
            return 1;
        }
    }
    QTextStream out(stdout);
    TableBench::Print(out, sizes, figures);
    return 0;
}
