// The real program started with a command line, as from a terminal: what it
// prints on which stream, its exit status, and that help, the version and
// every refusal are answered alike with a display and with no window system
// at all (so before any window could open), and that a game folder is opened
// instead of the stored one, which stays as it is. The settings store is a
// temporary folder.
#include "TempGame.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

class TestProgramCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answersAndEnds_data();
    void answersAndEnds();
    void opensAGameFolder();

private:
    // Starts the program with the arguments; %game and %other are replaced.
    void start(QProcess &process, QStringList arguments, bool display,
               const QString &config = QString());
    QString place(QString text) const;

    TempGame m_game;
    QTemporaryDir m_other;
    QTemporaryDir m_config;
    QTemporaryDir m_runtime;
};

void TestProgramCommandLine::initTestCase()
{
    QVERIFY(m_game.isValid() && m_other.isValid() && m_config.isValid() && m_runtime.isValid());
    QVERIFY(TempGame::write(m_game.handlingPath(), "HERON 1500.0\r\n"));
    QVERIFY(TempGame::write(m_game.idePath(), "cars\r\n"));
    QVERIFY(QDir(m_other.path()).mkpath(QStringLiteral("ide-only/data")));
    QVERIFY(TempGame::write(m_other.filePath(QStringLiteral("ide-only/data/default.ide")), "x"));
}

QString TestProgramCommandLine::place(QString text) const
{
    return text.replace(QStringLiteral("%game"), m_game.dir())
        .replace(QStringLiteral("%other"), m_other.path());
}

void TestProgramCommandLine::start(QProcess &process, QStringList arguments, bool display,
                                   const QString &config)
{
    for (QString &argument : arguments)
        argument = place(argument);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    // Qt's platform plugin for machines without a screen stands in for a
    // display; without it, the window system cannot start at all.
    if (display)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       config.isEmpty() ? m_config.path() : config);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARVIK_PROGRAM), arguments);
}

void TestProgramCommandLine::answersAndEnds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // standard output holds this
    QTest::addColumn<QStringList>("errorHas");

    // Each with a display and without: the command line is read before the
    // window system starts.
    const auto row = [](const char *name, const QStringList &arguments, int exitCode,
                        const QString &output, const QStringList &errorHas) {
        for (const bool display : {true, false}) {
            QTest::addRow("%s, %s", name, display ? "with a display" : "without a display")
                << arguments << display << exitCode << output << errorHas;
        }
    };
    const QString versionLine = QStringLiteral("Tarvik " TARVIK_VERSION "\n");
    row("--help", {QStringLiteral("--help")}, 0, QStringLiteral("[options] [folder]"), {});
    row("--version", {QStringLiteral("--version")}, 0, versionLine, {});
    row("a missing folder", {QStringLiteral("%other/missing")}, 1, QString(),
        {QStringLiteral("%other/missing: there is no such folder.")});
    row("a folder without a handling file", {QStringLiteral("%other/ide-only")}, 1, QString(),
        {QStringLiteral("%other/ide-only: not a game folder"),
         QStringLiteral("data/handling.cfg")});
    row("two folders", {QStringLiteral("%game"), QStringLiteral("%game")}, 2, QString(),
        {QStringLiteral("one game folder")});
    row("an unknown option", {QStringLiteral("--frobnicate")}, 2, QString(),
        {QStringLiteral("Unknown option 'frobnicate'"), QStringLiteral("--help")});
    row("an unknown option beside a game folder", {QStringLiteral("%game"), QStringLiteral("-x")},
        2, QString(), {QStringLiteral("Unknown option 'x'")});
    // Passed over, and left to the window system, which only starts when
    // the command line asks for the editor.
    row("an option of the window system",
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")}, 0,
        versionLine, {});
    row("an option of the window system beside an unknown one",
        {QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--frobnicate")}, 2,
        QString(), {QStringLiteral("Unknown option 'frobnicate'")});
}

void TestProgramCommandLine::answersAndEnds()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QStringList, errorHas);

    QProcess process;
    start(process, arguments, display);
    QVERIFY2(process.waitForFinished(60000), "the program did not end on its own");

    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == exitCode, qPrintable(err));
    if (output.isEmpty())
        QCOMPARE(out, QString());
    else
        QVERIFY2(out.contains(output), qPrintable(out));
    if (errorHas.isEmpty())
        QCOMPARE(err, QString());
    for (const QString &part : errorHas)
        QVERIFY2(err.contains(place(part)), qPrintable(err));
    QVERIFY(QDir(m_config.path()).isEmpty());
}

// A game folder goes on to the editor, which reads that folder's files and
// not the stored folder's, and leaves the stored setting as it was. Reading is
// seen by the system's file notifications: checking the folder only looks at
// the file, the editor opens it.
void TestProgramCommandLine::opensAGameFolder()
{
    TempGame stored;
    QVERIFY(TempGame::write(stored.handlingPath(), "ZED 700.0\r\n"));
    QTemporaryDir config;
    QVERIFY(config.isValid());
    const QString settingsPath = config.filePath(QStringLiteral("TarvikLumo.conf"));
    const QByteArray settings = "[Quen]\nDir=" + stored.dir().toLocal8Bit() + "\n";
    QVERIFY(TempGame::write(settingsPath, settings));

    const int notifications = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(notifications >= 0);
    const auto closeNotifications = qScopeGuard([notifications] { ::close(notifications); });
    const int given = inotify_add_watch(
        notifications, QFile::encodeName(m_game.handlingPath()).constData(), IN_OPEN);
    const int other = inotify_add_watch(
        notifications, QFile::encodeName(stored.handlingPath()).constData(), IN_OPEN);
    QVERIFY(given >= 0 && other >= 0);
    QSet<int> opened;
    const auto readNotifications = [&] {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = ::read(notifications, buffer, sizeof buffer)) > 0;) {
            for (char *at = buffer; at < buffer + size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                opened.insert(event->wd);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return opened.contains(given);
    };

    QProcess process;
    start(process, {QStringLiteral("%game")}, true, config.path());
    const bool read = QTest::qWaitFor(readNotifications, 60000);
    const bool running = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished();
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());

    QVERIFY2(read, qPrintable(err));
    QVERIFY2(running, qPrintable(err));
    QVERIFY(!opened.contains(other));
    QCOMPARE(err, QString());
    QCOMPARE(TempGame::read(settingsPath), settings);
}

QTEST_GUILESS_MAIN(TestProgramCommandLine)
#include "TestProgramCommandLine.moc"
