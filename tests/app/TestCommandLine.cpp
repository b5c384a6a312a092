// Reading the command line: which folders are accepted and how they are
// given to the window, and what is refused or misused. The real program's
// output and exit status are tested in TestProgramCommandLine.
#include "CommandLine.h"
#include "TempGame.h"

#include <QDir>
#include <QTest>

using Outcome = CommandLine::Outcome;

// Registers Outcome as a metatype so that QTest data columns can hold it and QFETCH can read it
// back out.
Q_DECLARE_METATYPE(CommandLine::Outcome)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every row, so the folders that the rows name through %game and %other exist
    // for the whole test.
    void initTestCase();
    void readsIt_data();
    void readsIt();
    void acceptsAFolderAsTyped_data();
    void acceptsAFolderAsTyped();

private:
    // The accepted game folder that %game stands for in the rows.
    TempGame m_game;
    // The parent that %other stands for; each folder under it is shaped to meet one particular
    // refusal, or the case test.
    QTemporaryDir m_other;
};

void TestCommandLine::initTestCase()
{
    QVERIFY(m_game.isValid());
    QVERIFY(m_other.isValid());
    // A one-line handling file is enough for %game to be taken as a game folder; its content is
    // never read here.
    QVERIFY(TempGame::write(m_game.handlingPath(), "HERON 1500.0"));
    QDir other(m_other.path());
    // No handling file, only its neighbour.
    QVERIFY(other.mkpath(QStringLiteral("ide-only/data")));
    QVERIFY(TempGame::write(other.filePath(QStringLiteral("ide-only/data/default.ide")), "cars"));
    // A folder where the handling file should be.
    QVERIFY(other.mkpath(QStringLiteral("folder-in-place/data/handling.cfg")));
    // A plain file, so a name can exist and still not be a folder.
    QVERIFY(TempGame::write(other.filePath(QStringLiteral("a-file")), "text"));
    // Spelt as copies from other systems have it.
    QVERIFY(other.mkpath(QStringLiteral("upper/DATA")));
    QVERIFY(TempGame::write(other.filePath(QStringLiteral("upper/DATA/Handling.CFG")), "X 1"));
}

void TestCommandLine::readsIt_data()
{
    QTest::addColumn<QStringList>("arguments"); // %game and %other are replaced
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("gameDir");
    QTest::addColumn<QStringList>("textHas");

    // Puts the program's name first, as in argv, so each row lists only what was typed after it;
    // ReadCommandLine gets the whole list.
    const auto args = [](std::initializer_list<const char *> items) {
        QStringList list{QStringLiteral("tarvik")};
        for (const char *item : items)
            list << QString::fromUtf8(item);
        return list;
    };
    // Unlike args, adds no program name: these are fragments that the message must contain.
    const auto texts = [](std::initializer_list<const char *> items) {
        QStringList list;
        for (const char *item : items)
            list << QString::fromUtf8(item);
        return list;
    };

    // An empty gameDir with Run means no folder was given, so the window falls back to the stored
    // one.
    QTest::newRow("nothing: the stored folder")
        << args({}) << Outcome::Run << 0 << QString() << QStringList();
    QTest::newRow("a game folder")
        << args({"%game"}) << Outcome::Run << 0 << "%game" << QStringList();
    QTest::newRow("a game folder spelt in another case")
        << args({"%other/upper"}) << Outcome::Run << 0 << "%other/upper" << QStringList();
    // Answered rows end with status 0 and no folder, and help must name the usage, the option and
    // the file it looks for.
    QTest::newRow("-h") << args({"-h"}) << Outcome::Answered << 0 << QString()
                        << texts({"Usage:", "[folder]", "--version", "data/handling.cfg"});
    QTest::newRow("--help beside a folder")
        << args({"%other/missing", "--help"}) << Outcome::Answered << 0 << QString()
        << texts({"Usage:"});
    QTest::newRow("-v") << args({"-v"}) << Outcome::Answered << 0 << QString() << QStringList();
    // Refused ends with 1 and Misused with 2; exitCode() is checked against these numbers row by
    // row.
    QTest::newRow("a missing folder") << args({"%other/missing"}) << Outcome::Refused << 1
                                      << QString() << texts({"%other/missing", "no such folder"});
    QTest::newRow("a file") << args({"%other/a-file"}) << Outcome::Refused << 1 << QString()
                            << texts({"%other/a-file", "not a game folder"});
    QTest::newRow("a folder without a handling file")
        << args({"%other/ide-only"}) << Outcome::Refused << 1 << QString()
        << texts({"%other/ide-only", "data/handling.cfg"});
    QTest::newRow("a folder in the handling file's place")
        << args({"%other/folder-in-place"}) << Outcome::Refused << 1 << QString()
        << texts({"%other/folder-in-place", "data/handling.cfg"});
    // A second folder is misuse, even when it is the same folder.
    QTest::newRow("two folders") << args({"%game", "%game"}) << Outcome::Misused << 2 << QString()
                                 << texts({"one game folder", "--help"});
    QTest::newRow("an empty name")
        << args({""}) << Outcome::Misused << 2 << QString() << texts({"empty"});
    QTest::newRow("an unknown option")
        << args({"--frobnicate"}) << Outcome::Misused << 2 << QString()
        << texts({"Unknown option 'frobnicate'", "--help"});
    QTest::newRow("an unknown option beside a folder")
        << args({"%game", "-frobnicate"}) << Outcome::Misused << 2 << QString()
        << texts({"Unknown option", "--help"});
    // Passed over, for QApplication to take out when it starts; a value of
    // one is no folder.
    QTest::newRow("window system options before a folder")
        << args({"-platform", "offscreen", "--style", "fusion", "-reverse", "%game"})
        << Outcome::Run << 0 << "%game" << QStringList();
    QTest::newRow("window system options after a folder")
        << args({"%game", "-style=fusion", "-display", ":0", "--qwindowtitle", "x"}) << Outcome::Run
        << 0 << "%game" << QStringList();
    // "offscreen" is taken as the option's value, so no folder is left and the stored one is used.
    QTest::newRow("a window system option's value alone")
        << args({"-platform", "offscreen"}) << Outcome::Run << 0 << QString() << QStringList();
    QTest::newRow("a value given to a window system option that takes none")
        << args({"-reverse=yes"}) << Outcome::Misused << 2 << QString()
        << texts({"Unknown option"});
    // After "--", the word is a folder name, refused as missing, and the message begins with it as
    // typed.
    QTest::newRow("after --, an option's name is a folder's")
        << args({"--", "-platform"}) << Outcome::Refused << 1 << QString()
        << texts({"-platform: there is no such folder."});
}

void TestCommandLine::readsIt()
{
    QFETCH(QStringList, arguments);
    QFETCH(Outcome, outcome);
    QFETCH(int, exitCode);
    QFETCH(QString, gameDir);
    QFETCH(QStringList, textHas);
    // Replaces placeholders in the arguments, the expected folder and the expected texts alike; an
    // empty QString stays empty.
    const auto place = [this](QString text) {
        return text.replace(QStringLiteral("%game"), m_game.dir())
            .replace(QStringLiteral("%other"), m_other.path());
    };
    for (QString &argument : arguments)
        argument = place(argument);

    const CommandLine command = ReadCommandLine(arguments);

    QCOMPARE(command.outcome, outcome);
    QCOMPARE(command.exitCode(), exitCode);
    QCOMPARE(command.gameDir, place(gameDir));
    // A run carries no message at all.
    if (outcome == Outcome::Run)
        QVERIFY(command.text.isEmpty());
    // Prints the whole text when a fragment is missing from it.
    for (const QString &part : textHas)
        QVERIFY2(command.text.contains(place(part)), qPrintable(command.text));
}

void TestCommandLine::acceptsAFolderAsTyped_data()
{
    QTest::addColumn<QString>("typed"); // relative to the game folder's parent
    QTest::newRow("relative") << "%name";
    QTest::newRow("relative with ./") << "./%name";
    QTest::newRow("trailing separator") << "%name/";
    // Cleaning "name/data/../" leads back to the game folder itself.
    QTest::newRow("through ..") << "%name/data/../";
}

// The window gets the folder absolute and clean, however it was typed, so
// that it does not depend on the working folder and reads as the user knows it.
void TestCommandLine::acceptsAFolderAsTyped()
{
    QFETCH(QString, typed);
    const QFileInfo game(m_game.dir());
    const QString before = QDir::currentPath();
    // Relative names resolve against the game folder's parent; the working folder is restored
    // before any QCOMPARE can return early and leave it changed.
    QVERIFY(QDir::setCurrent(game.absolutePath()));
    const CommandLine command = ReadCommandLine(
        {QStringLiteral("tarvik"), typed.replace(QStringLiteral("%name"), game.fileName())});
    QVERIFY(QDir::setCurrent(before));

    QCOMPARE(command.outcome, Outcome::Run);
    // With parent P, "./name/" gives P/name, with no trailing separator.
    QCOMPARE(command.gameDir, QDir::cleanPath(game.absoluteFilePath()));
}

// Needs no window system, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
