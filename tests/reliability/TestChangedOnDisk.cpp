// A game file that another program changed after the editor read it: saving
// refuses and names the file unless told to write over it, and then writes
// both files.
#include "GameData.h"
#include "ShownVehicle.h"
#include "TempGame.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/time.h>

namespace {

const QByteArray Handling("; made-up vehicles\r\n"
                          "dune 900.0 1.8 3.9 1.3 0.0 0.0 -0.1 60 0.9 0.8 0.5 5 170.0 30.0 R P "
                          "9.0 0.5 0 38.0 1.2 0.1 0.25 0.3 9000 0.2 -0.1 0.5 0.0 0 1 1\r\n");
const QByteArray Definition("400, dune, dune, car, DUNE, 253, 0.65\r\n");

enum class Change {
    SameSize, // the same number of bytes, one of them different
    Longer,   // a line added
    TimeOnly, // written again with the same bytes and a new time
};

QStringList cleaned(const QStringList &paths)
{
    QStringList result;
    for (const QString &path : paths)
        result.append(QDir::cleanPath(path));
    return result;
}

} // namespace

class TestChangedOnDisk : public QObject
{
    Q_OBJECT

private slots:
    void saveAnswersChangedFiles_data();
    void saveAnswersChangedFiles();
};

void TestChangedOnDisk::saveAnswersChangedFiles_data()
{
    QTest::addColumn<bool>("handlingChanged");
    QTest::addColumn<bool>("definitionChanged");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("overwrite");

    QTest::newRow("handling, same size, keep") << true << false << Change::SameSize << false;
    QTest::newRow("handling, same size, overwrite") << true << false << Change::SameSize << true;
    QTest::newRow("definition, longer, keep") << false << true << Change::Longer << false;
    QTest::newRow("definition, longer, overwrite") << false << true << Change::Longer << true;
    QTest::newRow("both, longer, keep") << true << true << Change::Longer << false;
    QTest::newRow("both, same size, overwrite") << true << true << Change::SameSize << true;
    QTest::newRow("both rewritten unchanged") << true << true << Change::TimeOnly << false;
}

void TestChangedOnDisk::saveAnswersChangedFiles()
{
    QFETCH(bool, handlingChanged);
    QFETCH(bool, definitionChanged);
    QFETCH(Change, change);
    QFETCH(bool, overwrite);

    TempGame game;
    QVERIFY(game.isValid());
    QVERIFY(game.writeBoth(Handling, Definition));

    GameData data;
    data.Load(game.dir());
    ShownVehicle fields(data);
    fields.show("dune");
    fields.setValueText(0, QStringLiteral("950.0"));
    fields.setRimText(QStringLiteral("256"));
    const QByteArray editedHandling = JoinLines(data.HandlingLines());
    const QByteArray editedDefinition = JoinLines(data.IDELines());
    QVERIFY(editedHandling != Handling && editedDefinition != Definition);

    auto changed = [change](QByteArray text) {
        switch (change) {
        case Change::SameSize:
            text[text.size() - 3] = text[text.size() - 3] == '9' ? '8' : '9';
            break;
        case Change::Longer:
            text += "; added by another program\r\n";
            break;
        case Change::TimeOnly:
            break;
        }
        return text;
    };
    const QByteArray otherHandling = handlingChanged ? changed(Handling) : Handling;
    const QByteArray otherDefinition = definitionChanged ? changed(Definition) : Definition;
    QStringList changedPaths;
    if (handlingChanged) {
        QVERIFY(TempGame::write(game.handlingPath(), otherHandling));
        if (change != Change::TimeOnly)
            changedPaths.append(game.handlingPath());
    }
    if (definitionChanged) {
        QVERIFY(TempGame::write(game.idePath(), otherDefinition));
        if (change != Change::TimeOnly)
            changedPaths.append(game.idePath());
    }
    if (change == Change::TimeOnly) {
        // Bytes rewritten as they were are no change, whatever the file's time.
        const timeval later[2] = {{2000000000, 0}, {2000000000, 0}};
        QCOMPARE(utimes(QFile::encodeName(game.handlingPath()).constData(), later), 0);
    }

    SaveOptions options;
    options.overwriteChangedFiles = overwrite;
    const SaveResult result = data.Save(options);

    if (changedPaths.isEmpty() || overwrite) {
        QCOMPARE(result.status, SaveResult::Status::Saved);
        QCOMPARE(TempGame::read(game.handlingPath()), editedHandling);
        QCOMPARE(TempGame::read(game.idePath()), editedDefinition);
    } else {
        QCOMPARE(result.status, SaveResult::Status::ChangedOnDisk);
        QCOMPARE(cleaned(result.changedPaths), cleaned(changedPaths));
        QCOMPARE(TempGame::read(game.handlingPath()), otherHandling);
        QCOMPARE(TempGame::read(game.idePath()), otherDefinition);
        // The edits wait in memory for the user's answer.
        QCOMPARE(JoinLines(data.HandlingLines()), editedHandling);
        QCOMPARE(JoinLines(data.IDELines()), editedDefinition);
        // Told to write over them, the next save does.
        options.overwriteChangedFiles = true;
        QCOMPARE(data.Save(options).status, SaveResult::Status::Saved);
        QCOMPARE(TempGame::read(game.handlingPath()), editedHandling);
        QCOMPARE(TempGame::read(game.idePath()), editedDefinition);
    }

    // What was written is what is on disk now: saving again is no conflict.
    QCOMPARE(data.Save().status, SaveResult::Status::Saved);
}

QTEST_GUILESS_MAIN(TestChangedOnDisk)
#include "TestChangedOnDisk.moc"
