// The marks that show what changed and what the game may not read: bold
// entries in the vehicle list, tinted fields whose tooltip gives the value in
// the file, and the warning colour on values outside the range their help
// gives or not a number where the game reads one. Marks come and go with
// every way a value changes: typing, undoing, typing back, saving; and they
// keep every character of a value in sight, in the narrowest field too.
#include "ValueMarks.h"
#include "WindowKit.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QStyle>
#include <QTest>
#include <QtMath>

using namespace WindowKit;

namespace {

constexpr int BusRow = 2;
constexpr int SedanRow = 4;

// The field a column's value is typed into.
QLineEdit *fieldOf(const QWidget &window, int column)
{
    if (column == VehicleColumn::WheelModel)
        return child<QComboBox>(window, QStringLiteral("cmbRims"))->lineEdit();
    if (column == VehicleColumn::WheelScale)
        return child<QLineEdit>(window, QStringLiteral("txtWheelSize"));
    return valueField(window, column);
}

// The widget that carries the marks of a column's field.
QWidget *markedOf(const QWidget &window, int column)
{
    if (column == VehicleColumn::WheelModel)
        return child<QComboBox>(window, QStringLiteral("cmbRims"));
    return fieldOf(window, column);
}

QColor baseOf(const QWidget *widget)
{
    return widget->palette().color(QPalette::Base);
}

// Marked as changed: the tint, and the text in the font of an unmarked field.
bool isMarkedChanged(const QWidget *widget)
{
    return baseOf(widget) == ValueMarks::ChangedTint && !widget->font().bold();
}

// The pixels of a line edit's text as it paints it: those that differ from
// its ground between the frame's top and bottom. A text that does not fit
// loses pixels at an edge.
int textPixels(QLineEdit *field)
{
    const QImage image = field->grab().toImage();
    const QRgb ground = field->palette().color(QPalette::Base).rgb();
    const qreal ratio = image.devicePixelRatio();
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    int pixels = 0;
    for (int y = qCeil((frame + 1) * ratio); y < image.height() - (frame + 1) * ratio; ++y) {
        for (int x = 0; x < image.width(); ++x)
            pixels += image.pixel(x, y) != ground;
    }
    return pixels;
}

// The same text in a field with all the room it needs, and otherwise alike.
int roomyTextPixels(const QLineEdit *field)
{
    QLineEdit roomy(field->text());
    roomy.setFont(field->font());
    roomy.setPalette(field->palette());
    roomy.setFrame(field->hasFrame());
    roomy.resize(4 * field->width(), field->height());
    return textPixels(&roomy);
}

} // namespace

class TestMainWindowMarks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changedVehicleIsBoldInTheList();
    void changedFieldIsMarkedUntilItMatchesTheFile_data();
    void changedFieldIsMarkedUntilItMatchesTheFile();
    void blanksNormalisedByShowingAreNoChange();
    void doubtfulValuesAreMarked_data();
    void doubtfulValuesAreMarked();
    void doubtfulValueIsStillSaved();
    void markedValuesShowEveryCharacter_data();
    void markedValuesShowEveryCharacter();

private:
    QComboBox *vehicles() const
    {
        return child<QComboBox>(*m_window, QStringLiteral("cmbVehicles"));
    }
    // The entries of the vehicle list that are drawn bold.
    QList<int> boldEntries() const
    {
        // The model the list's own view draws from.
        const QAbstractItemModel *model = vehicles()->view()->model();
        QList<int> bold;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(Qt::FontRole).value<QFont>().bold())
                bold << row;
        }
        return bold;
    }
    void save()
    {
        QTest::mouseClick(child<QWidget>(*m_window, QStringLiteral("cmdSave")), Qt::LeftButton);
    }

    TempGame *m_game = nullptr;
    Session *m_session = nullptr;
    FakePlatform *m_platform = nullptr;
    frmTarvik *m_window = nullptr;
};

void TestMainWindowMarks::init()
{
    QVERIFY(openStandardWindow(m_game, m_session, m_platform, m_window));
}

void TestMainWindowMarks::cleanup()
{
    closeStandardWindow(m_game, m_session, m_platform, m_window);
}

void TestMainWindowMarks::changedVehicleIsBoldInTheList()
{
    const QStringList names = {QStringLiteral("ABC"), QStringLiteral("ABC"), QStringLiteral("BUS"),
                               QStringLiteral("BUSTER"), QStringLiteral("SEDAN")};
    auto listed = [this] {
        QStringList shown;
        for (int row = 0; row < vehicles()->count(); ++row)
            shown << vehicles()->itemText(row);
        return shown;
    };
    QCOMPARE(boldEntries(), QList<int>());

    QLineEdit *mass = valueField(*m_window, 0);
    replaceText(mass, QStringLiteral("1111.0"));
    QVERIFY(pickEntry(vehicles(), BusRow));
    auto *size = child<QLineEdit>(*m_window, QStringLiteral("txtWheelSize"));
    showPageOf(*m_window, size);
    replaceText(size, QStringLiteral("1.25"));
    // Marked, with names and places as they were.
    QCOMPARE(boldEntries(), QList<int>({0, BusRow}));
    QCOMPARE(listed(), names);
    QCOMPARE(vehicles()->currentIndex(), BusRow);

    // Undone: BUS is no longer marked. Typed back: nor is ABC1.
    QTest::keyClick(size, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(boldEntries(), QList<int>({0}));
    QVERIFY(pickEntry(vehicles(), 0));
    showPageOf(*m_window, mass);
    replaceText(mass, QStringLiteral("1100.0"));
    QCOMPARE(boldEntries(), QList<int>());
    QCOMPARE(listed(), names);
}

void TestMainWindowMarks::changedFieldIsMarkedUntilItMatchesTheFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("typed back") << "typed";
    QTest::newRow("undone") << "undone";
    QTest::newRow("saved") << "saved";
}

void TestMainWindowMarks::changedFieldIsMarkedUntilItMatchesTheFile()
{
    QFETCH(QString, how);
    QLineEdit *mass = valueField(*m_window, 0);
    QLineEdit *width = valueField(*m_window, 1);
    const QColor plain = baseOf(mass);
    QVERIFY(!isMarkedChanged(mass));
    QVERIFY(mass->toolTip().isEmpty());

    replaceText(mass, QStringLiteral("4242.5"));
    QVERIFY(isMarkedChanged(mass));
    QCOMPARE(mass->font(), width->font());
    QCOMPARE(mass->toolTip(), QStringLiteral("In the file: 1100.0"));
    QCOMPARE(baseOf(width), plain);

    if (how == QLatin1String("typed")) {
        replaceText(mass, QStringLiteral("1100.0"));
    } else if (how == QLatin1String("undone")) {
        QTest::keyClick(mass, Qt::Key_Z, Qt::ControlModifier);
    } else {
        save();
        QCOMPARE(m_platform->messages.size(), 1);
        QCOMPARE(m_platform->messages[0].text, QStringLiteral("File Saved Successfully!"));
    }
    QCOMPARE(baseOf(mass), plain);
    QVERIFY(mass->toolTip().isEmpty());

    // Another vehicle and back: the marks follow the vehicle on show.
    replaceText(mass, QStringLiteral("1300.0"));
    QVERIFY(pickEntry(vehicles(), BusRow));
    QCOMPARE(baseOf(mass), plain);
    QVERIFY(pickEntry(vehicles(), 0));
    QVERIFY(isMarkedChanged(mass));

    // After a save, the saved text is what a change is measured against.
    if (how == QLatin1String("saved"))
        QCOMPARE(mass->toolTip(), QStringLiteral("In the file: 4242.5"));
    else
        QCOMPARE(mass->toolTip(), QStringLiteral("In the file: 1100.0"));
}

void TestMainWindowMarks::blanksNormalisedByShowingAreNoChange()
{
    const Lines before = m_window->Data().HandlingLines();
    QVERIFY(pickEntry(vehicles(), SedanRow));
    // Showing rewrote the line's blanks, but no value differs.
    QVERIFY(m_window->Data().HandlingLines() != before);
    QCOMPARE(boldEntries(), QList<int>());
    for (int column = 0; column < VehicleColumn::Count; ++column)
        QVERIFY2(!isMarkedChanged(markedOf(*m_window, column)),
                 qPrintable(QString::number(column)));
}

void TestMainWindowMarks::doubtfulValuesAreMarked_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason"); // part of the tooltip; empty when unmarked

    const QString notNumber = QStringLiteral("not a number");
    const auto row = [](const char *name, int column, const char *text, const QString &reason) {
        QTest::newRow(name) << column << QString::fromLatin1(text) << reason;
    };
    row("mass, a number", 0, "1500.0", {});
    row("mass, a large number", 0, "250000", {});
    row("mass, exponent", 0, "1.5e3", {});
    row("mass, leading point", 0, ".5", {});
    row("mass, letters", 0, "heavy", notNumber);
    row("mass, decimal comma", 0, "1500,0", notNumber);
    row("mass, two points", 0, "1.5.0", notNumber);
    row("mass, empty", 0, "", QStringLiteral("empty"));
    row("centre of mass, negative", 6, "-0.3", {});
    row("traction bias, top of [0.0-1.0]", 10, "1.0", {});
    row("traction bias, bottom of [0.0-1.0]", 10, "0", {});
    row("traction bias, above", 10, "1.01", QStringLiteral("outside [0.0-1.0]"));
    row("traction bias, below", 10, "-0.1", QStringLiteral("outside [0.0-1.0]"));
    row("gears, letters", 11, "five", notNumber);
    row("drive type, one of [4/R/F]", 14, "F", {});
    row("drive type, another letter", 14, "X", QStringLiteral("none of [4/R/F]"));
    row("drive type, lower case", 14, "r", QStringLiteral("none of [4/R/F]"));
    row("engine type, one of [P/D/E]", 15, "E", {});
    row("engine type, a number", 15, "1", QStringLiteral("none of [P/D/E]"));
    row("brake bias, above", 17, "1.5", QStringLiteral("outside [0.0-1.0]"));
    row("ABS, one of [1/0]", 18, "1", {});
    row("ABS, 1 as a decimal", 18, "1.0", {});
    row("ABS, another number", 18, "2", QStringLiteral("none of [1/0]"));
    row("ABS, letters", 18, "yes", notNumber);
    row("steering lock, top of [0-~40]", 19, "40", {});
    row("steering lock, above", 19, "45.5", QStringLiteral("outside [0-~40]"));
    row("steering lock, below", 19, "-1", QStringLiteral("outside [0-~40]"));
    row("suspension bias, above [0-1]", 27, "1.2", QStringLiteral("outside [0-1]"));
    row("flags, hex letters", 29, "ABCDEF0", {});
    row("front lights, letters", 30, "big", notNumber);
    row("wheel model, a number", VehicleColumn::WheelModel, "256", {});
    row("wheel model, letters", VehicleColumn::WheelModel, "alloy", notNumber);
    row("wheel scale, a number", VehicleColumn::WheelScale, "0.85", {});
    row("wheel scale, letters", VehicleColumn::WheelScale, "large", notNumber);
}

void TestMainWindowMarks::doubtfulValuesAreMarked()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, reason);

    QLineEdit *field = fieldOf(*m_window, column);
    QWidget *marked = markedOf(*m_window, column);
    showPageOf(*m_window, field);
    replaceText(field, text);
    QCOMPARE(field->text(), text);

    if (reason.isEmpty()) {
        QVERIFY(baseOf(marked) != ValueMarks::WarningTint);
        QVERIFY2(!marked->toolTip().contains(QLatin1String("may not read")),
                 qPrintable(marked->toolTip()));
        return;
    }
    QCOMPARE(baseOf(marked), ValueMarks::WarningTint);
    QVERIFY2(marked->toolTip().contains(QLatin1String("may not read")) &&
                 marked->toolTip().contains(reason),
             qPrintable(marked->toolTip()));
    // Undone, the value the file holds is fine again.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(baseOf(marked) != ValueMarks::WarningTint);
    QVERIFY(marked->toolTip().isEmpty());
}

void TestMainWindowMarks::doubtfulValueIsStillSaved()
{
    QLineEdit *bias = valueField(*m_window, 10);
    showPageOf(*m_window, bias);
    replaceText(bias, QStringLiteral("7"));
    QCOMPARE(baseOf(bias), ValueMarks::WarningTint);

    save();

    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->messages[0].text, QStringLiteral("File Saved Successfully!"));
    QVERIFY(TempGame::read(m_game->handlingPath())
                .contains(handlingLine("ABC1", {{0, "1100.0"}, {10, "7"}})));
    // Saved, it is no change any more, but still doubtful.
    QCOMPARE(baseOf(bias), ValueMarks::WarningTint);
    QVERIFY2(!bias->toolTip().contains(QLatin1String("In the file")), qPrintable(bias->toolTip()));
}

void TestMainWindowMarks::markedValuesShowEveryCharacter_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");

    // The widest value each field usually holds; the fields of the lights,
    // the drive type and the engine type hold one character. Flag words
    // are mostly digits, which are all of a width.
    const auto row = [](int column, const char *text) {
        QTest::addRow("%s: %s", qPrintable(VehicleColumn::name(column)), text)
            << column << QString::fromLatin1(text);
    };
    row(0, "25000.0");
    row(1, "-12.25");
    row(2, "20.75");
    row(3, "-4.525");
    row(4, "-0.35");
    row(7, "100");
    row(8, "0.85");
    row(12, "200.0");
    row(14, "4");
    row(15, "D");
    row(16, "10.0");
    row(19, "35.0");
    row(21, "0.15");
    row(23, "0.05");
    row(24, "100000");
    row(26, "-0.25");
    row(VehicleColumn::Flags, "0200002");
    row(VehicleColumn::Flags, "8888888");
    row(30, "3");
    row(31, "0");
    row(VehicleColumn::WheelModel, "255");
    row(VehicleColumn::WheelScale, "0.825");
}

// The marks keep every character of a changed or doubtful value in sight in
// every field at its fixed size.
void TestMainWindowMarks::markedValuesShowEveryCharacter()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QLineEdit *field = fieldOf(*m_window, column);
    showPageOf(*m_window, field);
    replaceText(field, text);
    QCOMPARE(field->text(), text);
    QVERIFY(baseOf(markedOf(*m_window, column)) != QPalette().color(QPalette::Base));

    // Painted as it stands after typing, without the text cursor.
    field->clearFocus();
    QCOMPARE(field->cursorPosition(), text.size());
    QCOMPARE(textPixels(field), roomyTextPixels(field));
}

QTEST_MAIN(TestMainWindowMarks)
#include "TestMainWindowMarks.moc"
