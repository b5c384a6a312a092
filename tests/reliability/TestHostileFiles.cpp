// Game files that no game wrote: random bytes, NUL bytes, one line of 50 MB,
// nothing but line breaks, lone LF or CR breaks, a handling line of 10,000
// values, a definition line of 10,000 commas, values of 40,000 characters.
// The editor loads each, lists what the naming rule gives, shows the first
// vehicle, and saving without an edit writes the files back byte for byte.
// Shown in the real window, every vehicle in turn, and saved, each file keeps
// every value it was read with.
#include "Cp1252.h"
#include "GameData.h"
#include "ShownVehicle.h"
#include "TempGame.h"
#include "WindowKit.h"

#include <QComboBox>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

namespace {

QByteArray randomBytes(quint32 seed, qsizetype size)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

QByteArray manyValues(int count)
{
    QByteArray line = "many";
    for (int i = 0; i < count; ++i)
        line += " v" + QByteArray::number(i);
    return line;
}

// A literal's bytes, NUL bytes included.
template <qsizetype N> QByteArray bytesOf(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

const qsizetype FiftyMegabytes = 50 * 1024 * 1024;

QByteArray fiftyMegabyteName()
{
    return QByteArray(FiftyMegabytes, 'h');
}

// The values of a line: what follows its first blank, cut at every blank,
// without the empty pieces that blanks at the end leave.
QList<QByteArray> valuesOf(const QByteArray &line)
{
    const qsizetype first = line.indexOf(' ');
    if (first < 0)
        return {};
    QList<QByteArray> values = line.mid(first + 1).split(' ');
    while (!values.isEmpty() && values.last().isEmpty())
        values.removeLast();
    return values;
}

// A file's lines as the editor reads them: cut at every CR LF and nowhere else.
QByteArrayList linesOf(const QByteArray &text)
{
    QByteArrayList lines;
    if (text.isEmpty())
        return lines;
    qsizetype start = 0;
    for (qsizetype end = text.indexOf("\r\n"); end >= 0; end = text.indexOf("\r\n", start)) {
        lines.append(text.mid(start, end - start));
        start = end + 2;
    }
    lines.append(text.mid(start));
    return lines;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The pieces of a text between runs of blanks and tabs.
QByteArrayList wordsOf(QByteArrayView text)
{
    QByteArrayList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool blank = i == text.size() || isBlank(text[i]);
        if (!blank && start < 0) {
            start = i;
        } else if (blank && start >= 0) {
            words.append(text.sliced(start, i - start).toByteArray());
            start = -1;
        }
    }
    return words;
}

// What showing and saving must keep of a handling line: its identifier (up
// to the first blank or tab) and each of its values, whatever blanks and tabs
// stood between them.
QByteArrayList handlingContent(QByteArrayView line)
{
    qsizetype end = 0;
    while (end < line.size() && !isBlank(line[end]))
        ++end;
    return QByteArrayList{line.first(end).toByteArray()} + wordsOf(line.sliced(end));
}

// The same of a definition line: every comma, and the words of each field.
QList<QByteArrayList> definitionContent(const QByteArray &line)
{
    QList<QByteArrayList> fields;
    for (const QByteArray &field : line.split(','))
        fields.append(wordsOf(field));
    return fields;
}

// Where two lists of pieces part, for a failure message that does not print
// pieces of megabytes.
QByteArray firstDifference(const QByteArrayList &saved, const QByteArrayList &read)
{
    for (qsizetype k = 0; k < std::min(saved.size(), read.size()); ++k) {
        if (saved.at(k) != read.at(k))
            return ": piece " + QByteArray::number(k) + " was read with " +
                   QByteArray::number(read.at(k).size()) + " bytes, saved with " +
                   QByteArray::number(saved.at(k).size());
    }
    return ": " + QByteArray::number(read.size()) + " pieces read, " +
           QByteArray::number(saved.size()) + " saved";
}

} // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadListAndSaveUnchanged_data();
    void loadListAndSaveUnchanged();
    void showFirstVehicle_data();
    void showFirstVehicle();
    void windowShowsEveryVehicleAndSavesEveryValue_data();
    void windowShowsEveryVehicleAndSavesEveryValue();

private:
    void addRows();

    std::unique_ptr<TempGame> m_game;
};

void TestHostileFiles::init()
{
    m_game = std::make_unique<TempGame>();
    QVERIFY(m_game->isValid());
}

void TestHostileFiles::cleanup()
{
    m_game.reset();
}

void TestHostileFiles::addRows()
{
    QTest::addColumn<QByteArray>("handling");
    QTest::addColumn<QByteArray>("definition");
    // The names the list must show, in order; none given for random bytes,
    // whose names are checked against their lines instead.
    QTest::addColumn<QByteArrayList>("names");
    QTest::addColumn<bool>("namesKnown");

    QTest::newRow("random bytes") << randomBytes(1729, 256 * 1024) << randomBytes(4104, 256 * 1024)
                                  << QByteArrayList() << false;
    QTest::newRow("NUL bytes") << bytesOf("car\0one 1 2 3\r\nnul\0\0 4 5\r\n\0\0\0\r\n")
                               << bytesOf("1, car\0one, x, 250, 0.7\r\n\0,\0,\0\r\n")
                               << QByteArrayList(
                                      {bytesOf("\0\0"), bytesOf("car\0one"), bytesOf("nul\0")})
                               << true;
    QTest::newRow("single line of 50 MB")
        << fiftyMegabyteName() + " 1.0 2.0 3.0" << QByteArray(FiftyMegabytes, ',')
        << QByteArrayList({fiftyMegabyteName()}) << true;
    QTest::newRow("only CR LF") << QByteArray("\r\n").repeated(1000)
                                << QByteArray("\r\n").repeated(1000) << QByteArrayList() << true;
    QTest::newRow("LF line breaks only") << QByteArray("alpha 1 2\nbeta 3 4\n")
                                         << QByteArray("1, alpha, 250, 0.7\n2, beta, 251, 0.8\n")
                                         << QByteArrayList({"alpha"}) << true;
    QTest::newRow("CR line breaks only") << QByteArray("alpha 1 2\rbeta 3 4\r")
                                         << QByteArray("1, alpha, 250, 0.7\r2, beta, 251, 0.8\r")
                                         << QByteArrayList({"alpha"}) << true;
    QTest::newRow("handling line of 10,000 values")
        << manyValues(10000) + "\r\n"
        << QByteArray("1, many, 250, 0.7\r\n") << QByteArrayList({"many"}) << true;
    QTest::newRow("definition line of 10,000 commas")
        << QByteArray("many 1 2 3\r\n") << "many" + QByteArray(10000, ',') + "\r\n"
        << QByteArrayList({"many"}) << true;
    // The first value, the last one with a field, the one after it, the wheel
    // model id and the wheel scale, each longer than a text field holds by
    // default, and each of its own digit so that a value moved to another
    // column shows.
    const auto longValue = [](char digit) { return QByteArray(40000, digit); };
    QByteArrayList values(32, "0.5");
    values.first() = longValue('1');
    values.last() = longValue('2');
    QTest::newRow("values of 40,000 characters")
        << "; long values\r\nLONGVALUE " + values.join(' ') + ' ' + longValue('3') + "\r\n"
        << "cars\r\n1, LONGVALUE, longvalue, car, " + longValue('4') + ", " + longValue('5') +
               "\r\nend\r\n"
        << QByteArrayList({"LONGVALUE"}) << true;
}

void TestHostileFiles::loadListAndSaveUnchanged_data()
{
    addRows();
}

void TestHostileFiles::loadListAndSaveUnchanged()
{
    QFETCH(QByteArray, handling);
    QFETCH(QByteArray, definition);
    QFETCH(QByteArrayList, names);
    QFETCH(bool, namesKnown);

    QVERIFY(m_game->writeBoth(handling, definition));
    GameData data;
    data.Load(m_game->dir());
    QVERIFY(data.HandlingReadOk() && data.IDEReadOk());

    const QList<VehicleEntry> entries = data.ListVehicles();
    if (namesKnown) {
        QByteArrayList listed;
        for (const VehicleEntry &entry : entries)
            listed.append(entry.name);
        QCOMPARE(listed, names);
    }
    for (const VehicleEntry &entry : entries) {
        // Every entry leads to a line that begins with its name.
        const std::optional<int> line = data.FindLine(entry.key);
        QVERIFY(line.has_value());
        QVERIFY(data.HandlingLines().at(*line).startsWith(entry.name));
        QCOMPARE(GameData::Identifier(data.HandlingLines().at(*line)), QByteArrayView(entry.key));
    }

    QCOMPARE(data.Save().status, SaveResult::Status::Saved);
    QVERIFY(TempGame::read(m_game->handlingPath()) == handling);
    QVERIFY(TempGame::read(m_game->idePath()) == definition);
}

void TestHostileFiles::showFirstVehicle_data()
{
    addRows();
}

void TestHostileFiles::showFirstVehicle()
{
    QFETCH(QByteArray, handling);
    QFETCH(QByteArray, definition);
    QFETCH(QByteArrayList, names);
    QFETCH(bool, namesKnown);

    QVERIFY(m_game->writeBoth(handling, definition));
    GameData data;
    data.Load(m_game->dir());
    const QList<VehicleEntry> entries = data.ListVehicles();
    if (entries.isEmpty()) {
        QVERIFY2(namesKnown && names.isEmpty(), "the file lists no vehicle to show");
        return;
    }

    const Lines handlingBefore = data.HandlingLines();
    const Lines definitionBefore = data.IDELines();
    const QByteArray key = entries.first().key;
    const int index = data.FindLine(key).value();
    const std::optional<int> ideIndex = data.FindIDELine(key);
    QByteArray normalised = handlingBefore.at(index);
    OneSpace(normalised);

    ShownVehicle fields(data);
    fields.show(key);

    // Only the vehicle's own lines changed, and only in their blanks.
    for (qsizetype i = 0; i < handlingBefore.size(); ++i) {
        if (i != index)
            QVERIFY(data.HandlingLines().at(i) == handlingBefore.at(i));
    }
    for (qsizetype i = 0; i < definitionBefore.size(); ++i) {
        if (!ideIndex || i != *ideIndex)
            QVERIFY(data.IDELines().at(i) == definitionBefore.at(i));
    }
    const QByteArray shown = data.HandlingLines().at(index);
    QCOMPARE(GameData::Identifier(shown), GameData::Identifier(handlingBefore.at(index)));
    const QList<QByteArray> values = valuesOf(normalised);
    QVERIFY(valuesOf(shown) == values);
    for (int k = 0; k < HandlingLine::ValueCount; ++k) {
        QCOMPARE(fields.valueText(k), k < values.size() ? Cp1252::decode(values.at(k)) : QString());
    }

    // Saving writes what is in memory, the rest of both files unchanged.
    QCOMPARE(data.Save().status, SaveResult::Status::Saved);
    QVERIFY(TempGame::read(m_game->handlingPath()) == JoinLines(data.HandlingLines()));
    QVERIFY(TempGame::read(m_game->idePath()) == JoinLines(data.IDELines()));
}

void TestHostileFiles::windowShowsEveryVehicleAndSavesEveryValue_data()
{
    addRows();
}

void TestHostileFiles::windowShowsEveryVehicleAndSavesEveryValue()
{
    QFETCH(QByteArray, handling);
    QFETCH(QByteArray, definition);

    QVERIFY(m_game->writeBoth(handling, definition));
    FakePlatform platform;
    platform.stored = m_game->dir();
    frmTarvik window(platform);
    QVERIFY(WindowKit::startWindow(window));

    // Every entry, walked with the arrow key from the first, which the window
    // shows at start; the lines each one reaches are noted.
    auto *list = WindowKit::child<QComboBox>(window, QStringLiteral("cmbVehicles"));
    QVERIFY(list);
    const QList<VehicleEntry> entries = window.Data().ListVehicles();
    QCOMPARE(list->count(), entries.size());
    QSet<int> shownHandling;
    QSet<int> shownDefinition;
    for (int row = 0; row < entries.size(); ++row) {
        if (row > 0)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), row);
        if (const std::optional<int> line = window.Data().FindLine(entries.at(row).key))
            shownHandling.insert(*line);
        if (const std::optional<int> line = window.Data().FindIDELine(entries.at(row).key))
            shownDefinition.insert(*line);
    }

    QTest::keyClick(list, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(platform.messages.size(), 1);
    QCOMPARE(platform.messages.at(0).text, QStringLiteral("File Saved Successfully!"));

    // A shown vehicle's lines may differ in their blanks and tabs only; every
    // other line is written back byte for byte.
    const QByteArrayList handlingRead = linesOf(handling);
    const QByteArrayList handlingSaved = linesOf(TempGame::read(m_game->handlingPath()));
    QCOMPARE(handlingSaved.size(), handlingRead.size());
    for (int i = 0; i < handlingRead.size(); ++i) {
        const QByteArray where = "handling line " + QByteArray::number(i);
        if (shownHandling.contains(i))
            QVERIFY2(handlingContent(handlingSaved.at(i)) == handlingContent(handlingRead.at(i)),
                     (where + firstDifference(handlingContent(handlingSaved.at(i)),
                                              handlingContent(handlingRead.at(i))))
                         .constData());
        else
            QVERIFY2(handlingSaved.at(i) == handlingRead.at(i), where.constData());
    }
    const QByteArrayList definitionRead = linesOf(definition);
    const QByteArrayList definitionSaved = linesOf(TempGame::read(m_game->idePath()));
    QCOMPARE(definitionSaved.size(), definitionRead.size());
    for (int i = 0; i < definitionRead.size(); ++i) {
        const QByteArray where = "definition line " + QByteArray::number(i);
        if (shownDefinition.contains(i))
            QVERIFY2(definitionContent(definitionSaved.at(i)) ==
                         definitionContent(definitionRead.at(i)),
                     where.constData());
        else
            QVERIFY2(definitionSaved.at(i) == definitionRead.at(i), where.constData());
    }
}

QTEST_MAIN(TestHostileFiles)
#include "TestHostileFiles.moc"
