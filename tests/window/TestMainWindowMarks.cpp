// The marks that show what changed and what the game may not read: bold
// entries in the vehicle list, bold and tinted fields whose tooltip gives the
// value in the file, and the warning colour on values outside the range their
// help gives or not a number where the game reads one. Marks come and go with
// every way a value changes: typing, undoing, typing back, saving.
#include "ValueMarks.h"
#include "WindowKit.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QTest>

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

bool isBold(const QWidget *widget)
{
    return widget->font().bold();
}

QColor baseOf(const QWidget *widget)
{
    return widget->palette().color(QPalette::Base);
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
    FakePlatform *m_platform = nullptr;
    frmTarvik *m_window = nullptr;
};

void TestMainWindowMarks::init()
{
    QVERIFY(openStandardWindow(m_game, m_platform, m_window));
}

void TestMainWindowMarks::cleanup()
{
    closeStandardWindow(m_game, m_platform, m_window);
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
    QVERIFY(!isBold(mass));
    QVERIFY(mass->toolTip().isEmpty());

    replaceText(mass, QStringLiteral("4242.5"));
    QVERIFY(isBold(mass));
    QCOMPARE(baseOf(mass), ValueMarks::ChangedTint);
    QCOMPARE(mass->toolTip(), QStringLiteral("In the file: 1100.0"));
    QVERIFY(!isBold(width));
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
    QVERIFY(!isBold(mass));
    QCOMPARE(baseOf(mass), plain);
    QVERIFY(mass->toolTip().isEmpty());

    // Another vehicle and back: the marks follow the vehicle on show.
    replaceText(mass, QStringLiteral("1300.0"));
    QVERIFY(pickEntry(vehicles(), BusRow));
    QVERIFY(!isBold(mass));
    QVERIFY(pickEntry(vehicles(), 0));
    QVERIFY(isBold(mass));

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
        QVERIFY2(!isBold(markedOf(*m_window, column)), qPrintable(QString::number(column)));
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
    QVERIFY(!isBold(bias));
    QCOMPARE(baseOf(bias), ValueMarks::WarningTint);
}

QTEST_MAIN(TestMainWindowMarks)
#include "TestMainWindowMarks.moc"
