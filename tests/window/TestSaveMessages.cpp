// What the user is told after a save: every message names the files, says
// which of them hold the edits, and never reports a failure as a success.
#include "SaveMessages.h"

#include <QDir>
#include <QTest>

// Registers SaveResult as a metatype so QTest::addColumn and QFETCH can carry it through the data
// rows.
Q_DECLARE_METATYPE(SaveResult)

class TestSaveMessages : public QObject
{
    Q_OBJECT

private slots:
    void everyFileWrittenIsConfirmed();
    void problem_data();
    void problem();
};

namespace {

const QString Handling = QStringLiteral("/games/lumo/data/handling.cfg");
const QString Definitions = QStringLiteral("/games/lumo/data/default.ide");

// The expected texts use the platform's own separators, so on Windows each "/" in these paths
// becomes "\"; elsewhere the path is unchanged.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// A result that only lists saved paths, with its status left at the default, must give no problem
// text; success is reported only by the fixed saved text.
void TestSaveMessages::everyFileWrittenIsConfirmed()
{
    SaveResult result;
    result.savedPaths = {Handling, Definitions};
    QVERIFY(SaveMessages::problemText(result).isEmpty());
    QCOMPARE(SaveMessages::savedText(), QStringLiteral("File Saved Successfully!"));
}

// Each row pairs a result with text parts that must appear and parts that must not; problem()
// checks each part as a substring, so wording around the parts is free.
void TestSaveMessages::problem_data()
{
    QTest::addColumn<SaveResult>("result");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("notSaid");

    SaveResult leftAlone;
    leftAlone.savedPaths = {Handling};
    leftAlone.leftAlone = {{Definitions, QStringLiteral("No such file or directory")}};
    QTest::newRow("one file left alone")
        << leftAlone
        << QStringList{QStringLiteral("Saved:\n") + native(Handling),
                       QStringLiteral("Not saved: ") + native(Definitions),
                       QStringLiteral("No such file or directory")}
        << QStringList{QStringLiteral("Nothing was saved")};

    // Handling was written with the new text and could not be put back, so the message must say
    // which file holds the edits and which still holds its old text.
    SaveResult halfway;
    halfway.status = SaveResult::Status::RollbackFailed;
    halfway.path = Definitions;
    halfway.reason = QStringLiteral("No space left on device");
    halfway.newTextPaths = {Handling};
    halfway.rollbackReason = QStringLiteral("Permission denied");
    QTest::newRow("putting the first file back failed")
        << halfway
        << QStringList{native(Definitions) + QStringLiteral(" could not be written: No space"),
                       QStringLiteral("Permission denied"),
                       QStringLiteral("now hold your edits:\n") + native(Handling),
                       native(Definitions) + QStringLiteral(" still holds its old text"),
                       QStringLiteral("Your changes are kept in the editor.")}
        << QStringList{QStringLiteral("Nothing was saved")};

    SaveResult failed;
    failed.status = SaveResult::Status::Failed;
    failed.path = Definitions;
    failed.reason = QStringLiteral("File too large");
    // Because "Saved" is in the notSaid list, no form of that word may appear once the failed
    // write was put back.
    QTest::newRow("failed and put back")
        << failed
        << QStringList{QStringLiteral("Nothing was saved: ") + native(Definitions),
                       QStringLiteral("File too large"),
                       QStringLiteral("Your changes are kept in the editor.")}
        << QStringList{QStringLiteral("Saved")};

    // Field 0 is expected to be named "Mass" in the message, together with the vehicle's
    // identifier.
    SaveResult invalid;
    invalid.status = SaveResult::Status::InvalidValue;
    invalid.vehicle = "BUS";
    invalid.field = 0;
    QTest::newRow("empty value") << invalid
                                 << QStringList{QStringLiteral("\"Mass\" of the vehicle BUS"),
                                                QStringLiteral("Nothing was saved")}
                                 << QStringList{};

    SaveResult neither;
    neither.status = SaveResult::Status::NotReadAtStart;
    neither.path = Handling;
    neither.reason = QStringLiteral("Permission denied");
    QTest::newRow("no file could be read")
        << neither
        << QStringList{QStringLiteral("Nothing was saved: ") + native(Handling),
                       QStringLiteral("Permission denied")}
        << QStringList{};
}

void TestSaveMessages::problem()
{
    QFETCH(SaveResult, result);
    QFETCH(QStringList, said);
    QFETCH(QStringList, notSaid);

    const QString text = SaveMessages::problemText(result);
    // The failure message includes the whole text so that a missing or unwanted part can be seen
    // in context.
    for (const QString &part : said)
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in: ") + text));
    for (const QString &part : notSaid)
        QVERIFY2(!text.contains(part), qPrintable(part + QStringLiteral(" in: ") + text));
}

// Runs the test without a GUI application, since only message text is checked.
QTEST_GUILESS_MAIN(TestSaveMessages)
#include "TestSaveMessages.moc"
