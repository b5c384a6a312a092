// Game files that no game wrote: random bytes, NUL bytes, one line of 50 MB,
// nothing but line breaks, lone LF or CR breaks, a handling line of 10,000
// values, a definition line of 10,000 commas, values of 40,000 characters.
// At that size they go through the model that every window is a view of: the
// editor loads each, lists what the naming rule gives, and saving without an
// edit writes the files back byte for byte; every vehicle shown in turn shows
// each value as its lines hold it, and saved, each file keeps every value it
// was read with. Showing the first vehicle the way the fuzz targets do
// changes its own lines only, and only in their blanks.
//
// The real window walks and saves the same kinds of lines cut down, each
// still past what its widgets meet in any game: a name of 100,000 characters
// (wider than any 16-bit coordinate), more values than it has fields, values
// longer than a text field holds by default. At full size the window took
// minutes over the 50 MB name, which the model's walk reads as the window's
// fields do.
#include "Cp1252.h"
#include "GameData.h"
#include "ShownVehicle.h"
#include "TempGame.h"
#include "VehicleTableModel.h"
#include "WindowKit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <optional>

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

// How big the hostile inputs are made.
struct Sizes
{
    qsizetype randomBytes;
    qsizetype singleLine;
    int values;
    int commas;
};

// What the model takes on.
const Sizes FullSize{256 * 1024, 50 * 1024 * 1024, 10000, 10000};
// What the window takes on: see the top of this file.
const Sizes WindowSize{32 * 1024, 100000, 1000, 1000};

// A literal's bytes, NUL bytes included.
template <qsizetype N> QByteArray bytesOf(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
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

// The same of a definition line: the words of each field, and an empty piece
// for each comma, which no word is, so that a comma moved shows.
QByteArrayList definitionContent(const QByteArray &line)
{
    QByteArrayList pieces;
    for (const QByteArray &field : line.split(',')) {
        if (!pieces.isEmpty())
            pieces.append(QByteArray());
        pieces.append(wordsOf(field));
    }
    return pieces;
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

// A text with the blanks at either end taken off, tabs kept.
QByteArray trimmedBlanks(QByteArray text)
{
    while (text.startsWith(' '))
        text.remove(0, 1);
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

// What the window's fields show of a vehicle whose lines, as read, are these
// (none for a line it does not find): the values of its handling line once
// its blanks are normalised, the fields after its last value empty; then the
// wheel model id and the wheel scale, the fields before and after the last
// comma of its normalised definition line, blanks trimmed.
QStringList fieldTexts(const std::optional<QByteArray> &handling,
                       const std::optional<QByteArray> &definition)
{
    QList<QByteArray> values;
    if (handling) {
        QByteArray normalised = *handling;
        OneSpace(normalised);
        values = valuesOf(normalised);
    }
    QStringList texts;
    for (int k = 0; k < HandlingLine::ValueCount; ++k)
        texts.append(k < values.size() ? Cp1252::decode(values.at(k)) : QString());
    QByteArray model;
    QByteArray scale;
    if (definition) {
        QByteArray normalised = *definition;
        OneSpace(normalised);
        const qsizetype last = normalised.lastIndexOf(',');
        if (last >= 0) {
            const qsizetype before = last > 0 ? normalised.lastIndexOf(',', last - 1) : -1;
            model = trimmedBlanks(normalised.mid(before + 1, last - before - 1));
            scale = trimmedBlanks(normalised.mid(last + 1));
        }
    }
    return texts << Cp1252::decode(model) << Cp1252::decode(scale);
}

// Where a field's text parts from the expected one, for a failure message
// that does not print texts of megabytes.
QByteArray textDifference(int row, int column, const QString &shown, const QString &expected)
{
    qsizetype at = 0;
    while (at < shown.size() && at < expected.size() && shown.at(at) == expected.at(at))
        ++at;
    return "row " + QByteArray::number(row) + ", column " + QByteArray::number(column) +
           ": shows " + QByteArray::number(shown.size()) + " characters, expected " +
           QByteArray::number(expected.size()) + ", first different at " + QByteArray::number(at);
}

// The line at the index, as read; none for a vehicle without one.
std::optional<QByteArray> lineOf(const QByteArrayList &lines, std::optional<int> index)
{
    if (!index)
        return std::nullopt;
    return lines.at(*index);
}

// How a saved file must compare with the one read: the lines of shown
// vehicles may differ in their blanks and tabs only, and every other line is
// written back byte for byte. Empty when it does; else the first line that
// does not.
template <class Content>
QByteArray savedDifference(const char *file, const QByteArray &read, const QByteArray &saved,
                           const QSet<int> &shown, Content content)
{
    const QByteArrayList readLines = linesOf(read);
    const QByteArrayList savedLines = linesOf(saved);
    if (savedLines.size() != readLines.size())
        return file + QByteArray(": ") + QByteArray::number(readLines.size()) + " lines read, " +
               QByteArray::number(savedLines.size()) + " saved";
    for (int i = 0; i < readLines.size(); ++i) {
        const QByteArray where = file + QByteArray(" line ") + QByteArray::number(i);
        if (!shown.contains(i)) {
            if (savedLines.at(i) != readLines.at(i))
                return where + ", never shown, was not saved as read";
        } else if (savedLines.at(i) != readLines.at(i) &&
                   content(savedLines.at(i)) != content(readLines.at(i))) {
            return where + firstDifference(content(savedLines.at(i)), content(readLines.at(i)));
        }
    }
    return {};
}

} // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void modelListsShowsAndSavesEveryVehicle_data();
    void modelListsShowsAndSavesEveryVehicle();
    void windowShowsEveryVehicleAndSavesEveryValue_data();
    void windowShowsEveryVehicleAndSavesEveryValue();

private:
    void addRows(const Sizes &sizes);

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

void TestHostileFiles::addRows(const Sizes &sizes)
{
    QTest::addColumn<QByteArray>("handling");
    QTest::addColumn<QByteArray>("definition");
    // The names the list must show, in order; none given for random bytes,
    // whose names are checked against their lines instead.
    QTest::addColumn<QByteArrayList>("names");
    QTest::addColumn<bool>("namesKnown");

    QTest::addRow("random bytes, %lld", qlonglong(sizes.randomBytes))
        << randomBytes(1729, sizes.randomBytes) << randomBytes(4104, sizes.randomBytes)
        << QByteArrayList() << false;
    QTest::newRow("NUL bytes") << bytesOf("car\0one 1 2 3\r\nnul\0\0 4 5\r\n\0\0\0\r\n")
                               << bytesOf("1, car\0one, x, 250, 0.7\r\n\0,\0,\0\r\n")
                               << QByteArrayList(
                                      {bytesOf("\0\0"), bytesOf("car\0one"), bytesOf("nul\0")})
                               << true;
    const QByteArray longName(sizes.singleLine, 'h');
    QTest::addRow("single line of %lld bytes", qlonglong(sizes.singleLine))
        << longName + " 1.0 2.0 3.0" << QByteArray(sizes.singleLine, ',')
        << QByteArrayList({longName}) << true;
    QTest::newRow("only CR LF") << QByteArray("\r\n").repeated(1000)
                                << QByteArray("\r\n").repeated(1000) << QByteArrayList() << true;
    QTest::newRow("LF line breaks only") << QByteArray("alpha 1 2\nbeta 3 4\n")
                                         << QByteArray("1, alpha, 250, 0.7\n2, beta, 251, 0.8\n")
                                         << QByteArrayList({"alpha"}) << true;
    QTest::newRow("CR line breaks only") << QByteArray("alpha 1 2\rbeta 3 4\r")
                                         << QByteArray("1, alpha, 250, 0.7\r2, beta, 251, 0.8\r")
                                         << QByteArrayList({"alpha"}) << true;
    QTest::addRow("handling line of %d values", sizes.values)
        << manyValues(sizes.values) + "\r\n"
        << QByteArray("1, many, 250, 0.7\r\n") << QByteArrayList({"many"}) << true;
    QTest::addRow("definition line of %d commas", sizes.commas)
        << QByteArray("many 1 2 3\r\n") << "many" + QByteArray(sizes.commas, ',') + "\r\n"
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

void TestHostileFiles::modelListsShowsAndSavesEveryVehicle_data()
{
    addRows(FullSize);
}

void TestHostileFiles::modelListsShowsAndSavesEveryVehicle()
{
    QFETCH(QByteArray, handling);
    QFETCH(QByteArray, definition);
    QFETCH(QByteArrayList, names);
    QFETCH(bool, namesKnown);

    // One load serves every check here: each pass over the 50 MB line takes
    // a good part of a second in a Debug build.
    QVERIFY(m_game->writeBoth(handling, definition));
    GameData data;
    VehicleTableModel vehicles(data);
    vehicles.load(m_game->dir());
    QVERIFY(data.HandlingReadOk() && data.IDEReadOk());

    // Every entry leads to a line that begins with its name. Lookups read no
    // blank, so the lines found now are those found after any showing.
    const QList<VehicleEntry> entries = data.Vehicles();
    QCOMPARE(vehicles.rowCount(), entries.size());
    QByteArrayList listed;
    QList<std::optional<int>> lines;
    QList<std::optional<int>> ideLines;
    for (const VehicleEntry &entry : entries) {
        const std::optional<int> line = data.FindLine(entry.key);
        QVERIFY(line.has_value());
        QVERIFY(data.HandlingLines().at(*line).startsWith(entry.name));
        QCOMPARE(GameData::Identifier(data.HandlingLines().at(*line)), QByteArrayView(entry.key));
        listed.append(entry.name);
        lines.append(line);
        ideLines.append(data.FindIDELine(entry.key));
    }
    if (namesKnown)
        QVERIFY(listed == names);

    // Saving without an edit writes both files back byte for byte.
    QCOMPARE(vehicles.save().status, SaveResult::Status::Saved);
    QVERIFY(TempGame::read(m_game->handlingPath()) == handling);
    QVERIFY(TempGame::read(m_game->idePath()) == definition);
    if (entries.isEmpty()) {
        QVERIFY2(namesKnown && names.isEmpty(), "the file lists no vehicle to show");
        return;
    }

    // The first vehicle shown as a pick shows it: only its own lines change,
    // and only in their blanks.
    {
        const Lines handlingBefore = data.HandlingLines();
        const Lines definitionBefore = data.IDELines();
        const int index = *lines.first();
        const std::optional<int> ideIndex = ideLines.first();
        QByteArray normalised = handlingBefore.at(index);
        OneSpace(normalised);

        ShownVehicle fields(data);
        fields.show(entries.first().key);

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
            QCOMPARE(fields.valueText(k),
                     k < values.size() ? Cp1252::decode(values.at(k)) : QString());
        }
    }

    // Every vehicle in turn, as the window shows one: each column shows what
    // the vehicle's lines hold as read.
    const QByteArrayList handlingRead = linesOf(handling);
    const QByteArrayList definitionRead = linesOf(definition);
    QCOMPARE(data.HandlingLines().size(), handlingRead.size());
    QCOMPARE(data.IDELines().size(), definitionRead.size());
    QSet<int> shownHandling;
    QSet<int> shownDefinition;
    for (int row = 0; row < entries.size(); ++row) {
        data.ShowVehicle(row);
        const QStringList expected = fieldTexts(lineOf(handlingRead, lines.at(row)),
                                                lineOf(definitionRead, ideLines.at(row)));
        for (int column = 0; column < VehicleColumn::Count; ++column) {
            const QString shown = vehicles.index(row, column).data().toString();
            QVERIFY2(shown == expected.at(column),
                     textDifference(row, column, shown, expected.at(column)).constData());
        }
        shownHandling.insert(*lines.at(row));
        if (ideLines.at(row))
            shownDefinition.insert(*ideLines.at(row));
    }

    // Saving writes what is in memory, which keeps every value as read.
    QCOMPARE(vehicles.save().status, SaveResult::Status::Saved);
    const QByteArray handlingSaved = TempGame::read(m_game->handlingPath());
    const QByteArray definitionSaved = TempGame::read(m_game->idePath());
    QVERIFY(handlingSaved == JoinLines(data.HandlingLines()));
    QVERIFY(definitionSaved == JoinLines(data.IDELines()));
    const QByteArray handlingDifference =
        savedDifference("handling", handling, handlingSaved, shownHandling, handlingContent);
    QVERIFY2(handlingDifference.isEmpty(), handlingDifference.constData());
    const QByteArray definitionDifference = savedDifference(
        "definition", definition, definitionSaved, shownDefinition, definitionContent);
    QVERIFY2(definitionDifference.isEmpty(), definitionDifference.constData());
}

void TestHostileFiles::windowShowsEveryVehicleAndSavesEveryValue_data()
{
    addRows(WindowSize);
}

void TestHostileFiles::windowShowsEveryVehicleAndSavesEveryValue()
{
    QFETCH(QByteArray, handling);
    QFETCH(QByteArray, definition);

    QVERIFY(m_game->writeBoth(handling, definition));
    FakePlatform platform;
    platform.stored = m_game->dir();
    Session session;
    frmTarvik window(session, platform);
    QVERIFY(WindowKit::startWindow(window));

    QList<QLineEdit *> fields;
    for (int k = 0; k < HandlingLine::ValueCount; ++k)
        fields.append(WindowKit::valueField(window, k));
    auto *rims = WindowKit::child<QComboBox>(window, QStringLiteral("cmbRims"));
    fields.append(rims ? rims->lineEdit() : nullptr);
    fields.append(WindowKit::child<QLineEdit>(window, QStringLiteral("txtWheelSize")));
    QVERIFY(!fields.contains(nullptr));

    // Every entry, walked with the arrow key from the first, which the window
    // shows at start: each field shows what the vehicle's lines hold. The
    // lines each one reaches are noted.
    auto *list = WindowKit::child<QComboBox>(window, QStringLiteral("cmbVehicles"));
    QVERIFY(list);
    const QList<VehicleEntry> entries = window.Data().ListVehicles();
    QCOMPARE(list->count(), entries.size());
    const QByteArrayList handlingRead = linesOf(handling);
    const QByteArrayList definitionRead = linesOf(definition);
    QSet<int> shownHandling;
    QSet<int> shownDefinition;
    for (int row = 0; row < entries.size(); ++row) {
        if (row > 0)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), row);
        const std::optional<int> line = window.Data().FindLine(entries.at(row).key);
        const std::optional<int> ideLine = window.Data().FindIDELine(entries.at(row).key);
        const QStringList expected =
            fieldTexts(lineOf(handlingRead, line), lineOf(definitionRead, ideLine));
        for (int column = 0; column < VehicleColumn::Count; ++column) {
            const QString shown = fields.at(column)->text();
            QVERIFY2(shown == expected.at(column),
                     textDifference(row, column, shown, expected.at(column)).constData());
        }
        if (line)
            shownHandling.insert(*line);
        if (ideLine)
            shownDefinition.insert(*ideLine);
    }

    QTest::keyClick(list, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(platform.messages.size(), 1);
    QCOMPARE(platform.messages.at(0).text, QStringLiteral("File Saved Successfully!"));

    const QByteArray handlingDifference =
        savedDifference("handling", handling, TempGame::read(m_game->handlingPath()), shownHandling,
                        handlingContent);
    QVERIFY2(handlingDifference.isEmpty(), handlingDifference.constData());
    const QByteArray definitionDifference =
        savedDifference("definition", definition, TempGame::read(m_game->idePath()),
                        shownDefinition, definitionContent);
    QVERIFY2(definitionDifference.isEmpty(), definitionDifference.constData());
}

QTEST_MAIN(TestHostileFiles)
#include "TestHostileFiles.moc"
