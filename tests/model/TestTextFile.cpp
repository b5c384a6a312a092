// Whole-file reading and writing, and the split of a file's text into lines.
#include "TempGame.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs each private slot as one test; a slot ending in _data fills a table of rows, and
// the slot of the same name without that ending runs once per row, reading it with QFETCH.
class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void splitLines_data();
    void splitLines();
    void joinLines_data();
    void joinLines();
    void joinLinesOfEmptyArray();

    void roundTripOfEveryByteValue();
    void readMissingFile();
    void readDirectory();
    void writeReplacesLongerContent();
    void writeCreatesFileAndAddsNothing_data();
    void writeCreatesFileAndAddsNothing();
    void writeIntoMissingFolderFails();
    void writeOverDirectoryFailsAndKeepsIt();
};

// Only the two-byte pair CR LF breaks a line, so n pairs give n + 1 lines. A lone CR, a lone LF,
// or LF followed by CR stays inside its line as ordinary bytes.
void TestTextFile::splitLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("lines");

    // Empty text is the one case where the count is not breaks plus one: it gives no lines at all,
    // not one empty line.
    QTest::newRow("empty text, no lines") << QByteArray() << QByteArrayList();
    QTest::newRow("one line without break") << QByteArray("a b") << QByteArrayList{"a b"};
    QTest::newRow("two lines") << QByteArray("a\r\nb") << QByteArrayList{"a", "b"};
    QTest::newRow("final CR LF gives empty last line")
        << QByteArray("a\r\nb\r\n") << QByteArrayList{"a", "b", ""};
    QTest::newRow("only CR LF") << QByteArray("\r\n") << QByteArrayList{"", ""};
    QTest::newRow("two CR LF") << QByteArray("\r\n\r\n") << QByteArrayList{"", "", ""};
    QTest::newRow("lone CR stays") << QByteArray("a\rb") << QByteArrayList{"a\rb"};
    QTest::newRow("lone LF stays") << QByteArray("a\nb") << QByteArrayList{"a\nb"};
    QTest::newRow("LF CR is no break") << QByteArray("a\n\rb") << QByteArrayList{"a\n\rb"};
    // In "a\r\r\nb" the first CR has no LF after it, so it stays at the end of "a\r"; only the
    // second CR pairs with the LF.
    QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << QByteArrayList{"a\r", "b"};
    QTest::newRow("LF after CR LF") << QByteArray("a\r\n\nb") << QByteArrayList{"a", "\nb"};
    QTest::newRow("lone CR at end") << QByteArray("a\r") << QByteArrayList{"a\r"};
    QTest::newRow("lone LF at start") << QByteArray("\na") << QByteArrayList{"\na"};
    // The explicit length of 6 keeps the NUL bytes, since a literal given without a length would
    // end at its first NUL.
    QTest::newRow("NUL bytes inside lines")
        << QByteArray("a\0b\r\n\0", 6)
        << QByteArrayList{QByteArray("a\0b", 3), QByteArray("\0", 1)};
}

void TestTextFile::splitLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, lines);
    // Lines(lines) builds the expected value in the type SplitLines returns, so QCOMPARE compares
    // two values of one type.
    QCOMPARE(SplitLines(text), Lines(lines));
}

void TestTextFile::joinLines_data()
{
    // The split rows are reused the other way round: joining each row's lines must give back its
    // text exactly. This covers the empty text and the NUL bytes too.
    splitLines_data();
}

void TestTextFile::joinLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, lines);
    QCOMPARE(JoinLines(lines), text);
}

void TestTextFile::joinLinesOfEmptyArray()
{
    // A list of one empty line also joins to empty text, so this pair does not round-trip:
    // splitting empty text gives no lines. CR LF goes only between lines, so in the last check
    // four lines give three breaks.
    QCOMPARE(JoinLines(Lines()), QByteArray());
    QCOMPARE(JoinLines(Lines{QByteArray()}), QByteArray());
    QCOMPARE(JoinLines(Lines{"a", "", "b", ""}), QByteArray("a\r\n\r\nb\r\n"));
}

void TestTextFile::roundTripOfEveryByteValue()
{
    // Every byte value, with CR and LF also standing alone and in pairs, and
    // the byte that some text readers take as the end of the file.
    QByteArray content;
    // A CR LF follows every sixteenth byte (bytes 15, 31, …, 255), giving 16 breaks. Bytes 10 and
    // 13 are never next to each other here, so they add none.
    for (int byte = 0; byte < 256; ++byte) {
        content.append(char(byte));
        if (byte % 16 == 15)
            content.append("\r\n");
    }
    // The tail adds exactly two more CR LF pairs, both at its end; its lone CR, lone LF and LF CR
    // are not breaks.
    content.append("\x1a tail \r \n \n\r end\r\n\r\n");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("source.cfg"));
    // Reading and writing use different files, so the last comparison checks bytes that
    // WriteTextFile put on disk, not the file that was read.
    const QString target = dir.filePath(QStringLiteral("target.cfg"));
    QVERIFY(TempGame::write(source, content));

    const FileRead read = ReadTextFile(source);
    QVERIFY(read.ok);
    QCOMPARE(read.text, content);
    const Lines lines = SplitLines(read.text);
    // 16 breaks from the loop plus 2 from the tail make 18 breaks, so there are 19 lines, the last
    // of them empty.
    QCOMPARE(lines.size(), 16 + 3);
    const FileWrite written = WriteTextFile(target, JoinLines(lines));
    QVERIFY2(written.ok, qPrintable(written.error));
    QCOMPARE(TempGame::read(target), content);
}

void TestTextFile::readMissingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A missing file gives ok false, empty text and a non-empty error, and reading must not create
    // the file.
    const FileRead read = ReadTextFile(dir.filePath(QStringLiteral("missing.cfg")));
    QVERIFY(!read.ok);
    QVERIFY(read.text.isEmpty());
    QVERIFY(!read.error.isEmpty());
    // Because failed reads leave the text empty, a caller that splits it anyway gets zero lines.
    QVERIFY(SplitLines(read.text).isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing.cfg"))));
}

void TestTextFile::readDirectory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A directory with a file-like name must be refused, not read as empty text.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.cfg")));
    const FileRead read = ReadTextFile(dir.filePath(QStringLiteral("folder.cfg")));
    QVERIFY(!read.ok);
    QVERIFY(read.text.isEmpty());
    QVERIFY(!read.error.isEmpty());
}

void TestTextFile::writeReplacesLongerContent()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("file.cfg"));
    // 5002 bytes are on disk before five are written, so a write that did not truncate would leave
    // the old x's behind "short".
    QVERIFY(TempGame::write(path, QByteArray(5000, 'x') + "\r\n"));

    const FileWrite written = WriteTextFile(path, "short");
    QVERIFY2(written.ok, qPrintable(written.error));
    QCOMPARE(TempGame::read(path), QByteArray("short"));
    // The temporary file used on the way is gone.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("file.cfg")});
}

void TestTextFile::writeCreatesFileAndAddsNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    // Each text is written to a file that does not exist yet, and must come back unchanged: no
    // break is added or removed at the end, even for a lone CR.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no final break") << QByteArray("a\r\nb");
    QTest::newRow("final break") << QByteArray("a\r\nb\r\n");
    QTest::newRow("ends in lone CR") << QByteArray("a\r");
}

void TestTextFile::writeCreatesFileAndAddsNothing()
{
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("new.ide"));
    const FileWrite written = WriteTextFile(path, text);
    QVERIFY2(written.ok, qPrintable(written.error));
    QVERIFY(QFile::exists(path));
    QCOMPARE(TempGame::read(path), text);
}

void TestTextFile::writeIntoMissingFolderFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder "missing" does not exist; the write must fail rather than create it, and no file
    // may appear.
    const QString path = dir.filePath(QStringLiteral("missing/file.cfg"));
    const FileWrite written = WriteTextFile(path, "text");
    QVERIFY(!written.ok);
    QVERIFY(!written.error.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestTextFile::writeOverDirectoryFailsAndKeepsIt()
{
    // A directory where the file should be refuses even the superuser.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("handling.cfg"));
    // The child directory makes handling.cfg non-empty. The test then checks that both the
    // directory and its child are still there after the failed write.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("handling.cfg/inside")));

    const FileWrite written = WriteTextFile(path, "text");
    QVERIFY(!written.ok);
    QVERIFY(!written.error.isEmpty());
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("handling.cfg/inside"))).isDir());
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

// QTEST_GUILESS_MAIN makes a main that runs every slot without a GUI application; the moc include
// supplies the meta-object code that a Q_OBJECT class declared in a .cpp needs.
QTEST_GUILESS_MAIN(TestTextFile)
#include "TestTextFile.moc"
