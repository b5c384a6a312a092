// The game folders the window meets in practice: the sample folder shipped
// with the program, and installations whose folder and file names are spelt
// in another case or whose stored path ends in a separator.
#include "WindowKit.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace WindowKit;

class TestMainWindowGameFolder : public QObject
{
    Q_OBJECT

private slots:
    void showsTheSampleFolder();
    void findsFilesSpeltInAnotherCase_data();
    void findsFilesSpeltInAnotherCase();
};

// A copy, so that the checked-in folder is never written to.
void TestMainWindowGameFolder::showsTheSampleFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir sample(QStringLiteral(TARVIK_SOURCE_DIR "/sample-game/data"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("data")));
    for (const QString &name : {QStringLiteral("handling.cfg"), QStringLiteral("default.ide")})
        QVERIFY(QFile::copy(sample.filePath(name), dir.filePath(QStringLiteral("data/") + name)));

    FakePlatform platform;
    platform.stored = dir.path();
    Session session;
    frmTarvik window(session, platform);
    QVERIFY(startWindow(window));

    auto *list = child<QComboBox>(window, QStringLiteral("cmbVehicles"));
    QCOMPARE(list->count(), 20);
    // Sorted without regard to case, so the first entry is the first by name.
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->itemText(row);
    QStringList sorted = shown;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(shown, sorted);
    QCOMPARE(list->currentIndex(), 0);

    // The first vehicle's own values and wheel fields are on show.
    const QByteArray key = list->currentText().toLatin1();
    const std::optional<int> line = window.Data().FindLine(key);
    QVERIFY(line);
    const QList<QByteArray> values = window.Data().HandlingLines()[*line].split(' ');
    QCOMPARE(values.size(), 33);
    for (int i = 0; i < 32; ++i)
        QCOMPARE(valueField(window, i)->text(), QString::fromLatin1(values[i + 1]));
    QVERIFY(!child<QLineEdit>(window, QStringLiteral("txtWheelSize"))->text().isEmpty());
    QVERIFY(!child<QComboBox>(window, QStringLiteral("cmbRims"))->currentText().isEmpty());
    QVERIFY(platform.directoryTitles.isEmpty());
}

void TestMainWindowGameFolder::findsFilesSpeltInAnotherCase_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("handlingName");
    QTest::addColumn<QString>("ideName");
    QTest::addColumn<bool>("trailingSeparator");

    QTest::newRow("exact names, trailing separator") << "data"
                                                     << "handling.cfg"
                                                     << "default.ide" << true;
    QTest::newRow("capitalised") << "Data"
                                 << "Handling.cfg"
                                 << "Default.ide" << false;
    QTest::newRow("upper case, trailing separator") << "DATA"
                                                    << "HANDLING.CFG"
                                                    << "DEFAULT.IDE" << true;
}

// The edit must go back into the very files that were read: a second,
// lower-case copy beside them would leave the game reading the old one.
void TestMainWindowGameFolder::findsFilesSpeltInAnotherCase()
{
    QFETCH(QString, folder);
    QFETCH(QString, handlingName);
    QFETCH(QString, ideName);
    QFETCH(bool, trailingSeparator);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(folder));
    const QString handlingPath = dir.filePath(folder + QLatin1Char('/') + handlingName);
    const QString idePath = dir.filePath(folder + QLatin1Char('/') + ideName);
    QVERIFY(TempGame::write(handlingPath, joinLines(standardHandling())));
    QVERIFY(TempGame::write(idePath, joinLines(standardIDE())));

    FakePlatform platform;
    platform.stored = dir.path() + (trailingSeparator ? QStringLiteral("/") : QString());
    Session session;
    frmTarvik window(session, platform);
    QVERIFY(startWindow(window));
    auto *list = child<QComboBox>(window, QStringLiteral("cmbVehicles"));
    QCOMPARE(list->count(), 5);
    QCOMPARE(list->currentText(), QStringLiteral("ABC"));
    QCOMPARE(child<QLineEdit>(window, QStringLiteral("txtWheelSize"))->text(),
             QStringLiteral("0.7"));

    QLineEdit *mass = valueField(window, 0);
    mass->setFocus();
    mass->selectAll();
    QTest::keyClicks(mass, QStringLiteral("1111.5"));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);

    QVERIFY(TempGame::read(handlingPath).contains(handlingLine("ABC1", {{0, "1111.5"}})));
    QVERIFY(TempGame::read(idePath).contains("90, ABC1, abc1, car, 250, 0.7"));
    // Written back under their own names, each original kept beside it once.
    QStringList expected = {QFileInfo(handlingPath).fileName(), QFileInfo(idePath).fileName()};
    expected << expected[0] + QStringLiteral(".bak") << expected[1] + QStringLiteral(".bak");
    QStringList files = QDir(dir.filePath(folder)).entryList(QDir::Files);
    files.sort();
    expected.sort();
    QCOMPARE(files, expected);
}

QTEST_MAIN(TestMainWindowGameFolder)
#include "TestMainWindowGameFolder.moc"
