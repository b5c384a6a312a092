// The window's look and the behaviour that only moves things: its size and
// the places of its controls, what lies in front of what, the page switch,
// the wheels of the suspension sample, the help texts and the Tab order.
#include "WindowKit.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QWindow>

using namespace WindowKit;

namespace {

// Named child widgets of a container, back to front.
QStringList stackingOrder(const QWidget *container)
{
    QStringList names;
    // QObject::children() keeps child widgets in stacking order, because raise() and lower() move
    // a widget to the end or the start of that list, so the last name returned is the one in
    // front.
    for (QObject *object : container->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        // Layouts and other plain objects, unnamed helper widgets and child windows such as
        // dialogs are left out, since none of them is stacked among the named controls.
        if (widget && !widget->objectName().isEmpty() && !widget->isWindow())
            names << widget->objectName();
    }
    return names;
}

// Keeps only the names starting with "pct" and prepends each, turning back-to-front into
// front-to-back: a stacking order of pctWheels, pctEngine, pctSuspension, pctSize gives pctSize,
// pctSuspension, pctEngine, pctWheels.
QStringList pagesFrontToBack(const QWidget *window)
{
    QStringList pages;
    for (const QString &name : stackingOrder(window)) {
        if (name.startsWith(QLatin1String("pct")))
            pages.prepend(name);
    }
    return pages;
}

// The background colour expected of the rim reference's Base role in rimTypesReference.
const QColor Panel(15, 19, 146);

// A tool tip's text as the reader sees it, without the markup that makes a
// long one wrap.
QString shownText(const QString &toolTip)
{
    // Plain text passes through as it is, while rich text is reduced to its plain characters and
    // trimmed, so the wrapping markup never takes part in a comparison.
    return Qt::mightBeRichText(toolTip)
               ? QTextDocumentFragment::fromHtml(toolTip).toPlainText().trimmed()
               : toolTip;
}

// Rests the pointer on the label, as far as Qt's tool tips are concerned, and
// returns the tool tip window that opens; none when the label has no help.
QLabel *showToolTipOf(QLabel *label)
{
    // The centre of the label in its own coordinates; the event also needs the same point in
    // global coordinates, because that is where the tip is placed.
    const QPoint at(label->width() / 2, label->height() / 2);
    QHelpEvent event(QEvent::ToolTip, at, label->mapToGlobal(at));
    // Sent directly rather than posted, so the label has handled the event and any tip window
    // exists before the search below runs.
    QApplication::sendEvent(label, &event);
    // The tip window is a top-level widget of Qt's private QTipLabel class, so it can only be
    // found by class name; a hidden tip left over from an earlier call does not count.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return qobject_cast<QLabel *>(widget);
    }
    return nullptr;
}

} // namespace

// Each test function builds a fresh game folder, platform and window in init(); some checks start
// the window first and others inspect it as constructed.
class TestMainWindowLook : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and before every data row, so no row sees another row's
    // edits, page switches or tool tips.
    void init();
    // Runs after every row, even after a failed check, and undoes everything init() and the test
    // changed.
    void cleanup();

    void startsEmptyWithGeneralInFront();
    void windowIsFixedAtItsSize();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void windowStackingOrder();
    void pageStackingOrder();
    void coloursAndFonts_data();
    void coloursAndFonts();
    void rimTypesReference();
    void pageSwitchRaisesOnlyThePage_data();
    void pageSwitchRaisesOnlyThePage();
    void suspensionSample_data();
    void suspensionSample();
    void labelsCarryTheirHelpTexts_data();
    void labelsCarryTheirHelpTexts();
    void helpTextIsShownWhole_data();
    void helpTextIsShownWhole();
    void helpTextWrapsWithinTheWindow_data();
    void helpTextWrapsWithinTheWindow();
    void tabRunsThroughThePageInFront_data();
    void tabRunsThroughThePageInFront();

private:
    // Shows and activates the window through startWindow(); tests that never call it look at the
    // window before its first activation, when nothing is loaded yet.
    bool start();

    // Created in init() and deleted in cleanup(); the window refers to the session and the
    // platform, so it is deleted before the platform.
    TempGame *m_game = nullptr;
    // A plain member, so a single session lives as long as the test object and is shared by every
    // row.
    Session m_session;
    FakePlatform *m_platform = nullptr;
    frmTarvik *m_window = nullptr;
};

void TestMainWindowLook::init()
{
    // A temporary folder holding the standard game files; the window is pointed at it through the
    // platform's stored path.
    m_game = new TempGame;
    QVERIFY(writeStandardGame(*m_game));
    m_platform = new FakePlatform;
    m_platform->stored = m_game->dir();
    // Only constructed, not shown, so the game files are not read until start() activates the
    // window.
    m_window = new frmTarvik(m_session, *m_platform);
}

void TestMainWindowLook::cleanup()
{
    // Hidden at once: hideText() lets a tip linger for a moment.
    QToolTip::hideText();
    // A tip can stay on screen after hideText(), and showToolTipOf() in the next row would
    // otherwise find that stale tip.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel"))
            widget->hide();
    }
    // suspensionSample() sets a German default locale, and later rows must not inherit it.
    QLocale::setDefault(QLocale::c());
    // Reverse order of creation: the window first, then the platform and the temporary game.
    delete m_window;
    delete m_platform;
    delete m_game;
}

bool TestMainWindowLook::start()
{
    return startWindow(*m_window);
}

// start() is never called here, so every check describes the window as constructed.
void TestMainWindowLook::startsEmptyWithGeneralInFront()
{
    // Before the first activation nothing is loaded.
    for (int index = 0; index < 32; ++index)
        QVERIFY(valueField(*m_window, index)->text().isEmpty());
    QVERIFY(child<QLineEdit>(*m_window, QStringLiteral("txtWheelSize"))->text().isEmpty());
    QVERIFY(child<QComboBox>(*m_window, QStringLiteral("cmbRims"))->currentText().isEmpty());
    // An index of -1 means no choice has been made in that list yet.
    for (const char *name : {"cmbDriveType", "cmbEngine", "cmbFrontLights", "cmbRearLights"})
        QCOMPARE(child<QComboBox>(*m_window, QLatin1String(name))->currentIndex(), -1);
    QVERIFY(child<QPushButton>(*m_window, QStringLiteral("optGeneral"))->isChecked());
    QVERIFY(child<QRadioButton>(*m_window, QStringLiteral("optUpper"))->isChecked());
    QVERIFY(!child<QRadioButton>(*m_window, QStringLiteral("optLower"))->isChecked());
    // At construction the General page (pctSize) lies in front and pctWheels lies furthest back.
    QCOMPARE(pagesFrontToBack(m_window),
             (QStringList{QStringLiteral("pctSize"), QStringLiteral("pctSuspension"),
                          QStringLiteral("pctEngine"), QStringLiteral("pctWheels")}));
    // A wheel top of 3000 places the wheel label at qRound(3000 / 15) = 200, the y checked on the
    // next lines.
    QCOMPARE(m_window->RearWheelTop(), 3000.0f);
    QCOMPARE(m_window->FrontWheelTop(), 3000.0f);
    QCOMPARE(child<QLabel>(*m_window, QStringLiteral("RearWheel"))->y(), 200);
    // Constructing the window alone never reads the stored game folder.
    QVERIFY(m_platform->storedReads == 0);
}

void TestMainWindowLook::windowIsFixedAtItsSize()
{
    QVERIFY(start());
    // Size, minimum and maximum are all equal, so the user cannot resize the window.
    QCOMPARE(m_window->size(), QSize(539, 396));
    QCOMPARE(m_window->minimumSize(), QSize(539, 396));
    QCOMPARE(m_window->maximumSize(), QSize(539, 396));
    const Qt::WindowFlags flags = m_window->windowFlags();
    // Only the close button is offered; the window can neither be minimised nor maximised.
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // As the caption shows it, with no unsaved work to mark.
    QCOMPARE(m_window->windowHandle()->title(), QStringLiteral("Tarvik " TARVIK_VERSION));
}

void TestMainWindowLook::controlsStandWhereDesigned_data()
{
    // Each row names a control, the object name of its expected parent, and its rectangle in the
    // parent's coordinates.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");

    const QString window = QStringLiteral("frmTarvik");
    const QString general = QStringLiteral("pctSize");
    const QString engine = QStringLiteral("pctEngine");
    const QString suspension = QStringLiteral("pctSuspension");
    const QString sample = QStringLiteral("SuspensionSample");
    const QString wheels = QStringLiteral("pctWheels");
    // parent refers to one of the local strings above; they outlive the array because both stay in
    // this scope until the loop has run.
    struct Row
    {
        const char *name;
        const QString &parent;
        QRect rect;
    };
    // Rows with a zero-sized rectangle are field labels, whose position alone is checked.
    const Row rows[] = {
        {"cmbVehicles", window, {12, 10, 213, 21}},
        {"cmdSave", window, {368, 184, 153, 41}},
        {"cmdChangeDir", window, {368, 236, 153, 41}},
        {"optGeneral", window, {16, 55, 61, 25}},
        {"optEngine", window, {80, 55, 113, 25}},
        {"optSuspension", window, {196, 55, 77, 25}},
        {"optWheels", window, {276, 55, 57, 25}},
        {"pctSize", window, {19, 80, 317, 293}},
        {"pctEngine", window, {20, 80, 317, 293}},
        {"pctSuspension", window, {20, 80, 317, 293}},
        {"pctWheels", window, {16, 80, 321, 293}},
        {"lblHelp", window, {364, 128, 162, 45}},
        {"lblHelpShadow", window, {365, 129, 162, 45}},
        {"lblContact", window, {364, 288, 165, 33}},
        {"lblContactShadow", window, {365, 289, 165, 33}},
        {"imgBox", window, {4, 40, 350, 350}},
        {"imgCombo", window, {4, 4, 230, 35}},
        {"imgControls", window, {356, 116, 181, 221}},
        {"txtValue_0", general, {192, 4, 101, 19}},
        {"txtValue_7", general, {192, 144, 101, 19}},
        {"txtValue_24", general, {192, 204, 101, 19}},
        {"txtValue_29", general, {192, 224, 59, 19}},
        {"cmdFlags", general, {252, 224, 41, 19}},
        {"txtValue_31", general, {192, 264, 84, 20}},
        {"cmbRearLights", general, {268, 264, 26, 21}},
        {"lblMass", general, {4, 4, 0, 0}},
        {"lblSeatOffset", general, {4, 168, 0, 0}},
        {"txtValue_8", engine, {132, 4, 101, 19}},
        {"txtValue_14", engine, {132, 124, 84, 20}},
        {"cmbDriveType", engine, {208, 123, 26, 21}},
        {"cmbEngine", engine, {208, 144, 26, 21}},
        {"txtValue_19", engine, {132, 224, 101, 19}},
        {"lblSteerLock", engine, {4, 228, 0, 0}},
        {"txtValue_20", suspension, {196, 4, 101, 19}},
        {"txtValue_28", suspension, {196, 104, 101, 19}},
        {"lblAntiDive", suspension, {4, 108, 0, 0}},
        {"lblSuspSamp", sample, {4, 128, 69, 49}},
        {"imgCar", sample, {4, 132, 304, 103}},
        {"RearWheel", sample, {36, 200, 50, 50}},
        {"FrontWheel", sample, {228, 200, 50, 50}},
        {"optUpper", suspension, {236, 132, 61, 17}},
        {"optLower", suspension, {236, 152, 61, 21}},
        {"lblRim", wheels, {4, 12, 93, 17}},
        {"cmbRims", wheels, {76, 8, 133, 21}},
        {"txtRimTypes", wheels, {76, 32, 145, 161}},
        {"txtWheelSize", wheels, {76, 196, 81, 19}},
        {"lblDisclaimer", wheels, {4, 220, 313, 53}},
    };
    // The control's name doubles as the row's tag, so a failure names the control directly.
    for (const Row &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.parent << row.rect;
}

void TestMainWindowLook::controlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    QVERIFY(start());

    // Found by object name anywhere under the window, so the parent is checked separately on the
    // next lines.
    auto *control = child<QWidget>(*m_window, name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // An empty rectangle gives only the position (the width of a field label
    // is not part of the design).
    if (rect.isEmpty())
        QCOMPARE(control->pos(), rect.topLeft());
    else
        QCOMPARE(control->geometry(), rect);
    // Visibility needs start(), because before that nothing is shown.
    QVERIFY(control->isVisible());
}

void TestMainWindowLook::windowStackingOrder()
{
    // Back to front: the decorative pictures first, then the help and contact labels each behind
    // its shadow's partner, then the four pages, and finally the window's own buttons and lists in
    // front of every page.
    QCOMPARE(stackingOrder(m_window),
             (QStringList{QStringLiteral("imgControls"), QStringLiteral("imgCombo"),
                          QStringLiteral("imgBox"), QStringLiteral("lblHelpShadow"),
                          QStringLiteral("lblHelp"), QStringLiteral("lblContactShadow"),
                          QStringLiteral("lblContact"), QStringLiteral("pctWheels"),
                          QStringLiteral("pctEngine"), QStringLiteral("pctSuspension"),
                          QStringLiteral("pctSize"), QStringLiteral("cmdChangeDir"),
                          QStringLiteral("cmbVehicles"), QStringLiteral("optGeneral"),
                          QStringLiteral("optEngine"), QStringLiteral("optSuspension"),
                          QStringLiteral("cmdSave"), QStringLiteral("optWheels")}));
}

void TestMainWindowLook::pageStackingOrder()
{
    // On every page the labels and pictures lie behind the input controls;
    // on the Suspension page the wheels lie in front of the car, and the car
    // in front of the sample's heading.
    for (const char *page : {"pctSize", "pctEngine", "pctSuspension", "pctWheels"}) {
        const QStringList order = stackingOrder(child<QWidget>(*m_window, QLatin1String(page)));
        // lastBehind ends as the index of the last label or picture and firstInput as that of the
        // first other control; a page passes only if every label or picture precedes every input.
        // For example [lblMass, txtValue_0, imgX] gives 2 and 1 and fails.
        qsizetype lastBehind = -1;
        // Starting at the list's size lets a page with no inputs pass, since lastBehind is always
        // smaller than that.
        qsizetype firstInput = order.size();
        for (qsizetype i = 0; i < order.size(); ++i) {
            // The suspension sample counts as background because it holds only labels and
            // pictures.
            const bool behind = order[i].startsWith(QLatin1String("lbl")) ||
                                order[i].startsWith(QLatin1String("img")) ||
                                order[i] == QLatin1String("SuspensionSample");
            if (behind)
                lastBehind = i;
            else
                firstInput = std::min(firstInput, i);
        }
        QVERIFY2(lastBehind < firstInput, page);
    }
    // The sample covers its page behind the controls and lets the mouse
    // through to the labels under it.
    auto *sample = child<QWidget>(*m_window, QStringLiteral("SuspensionSample"));
    QVERIFY(sample);
    QCOMPARE(sample->parentWidget()->objectName(), QStringLiteral("pctSuspension"));
    // Equal to the page's own rectangle, so the sample covers the whole Suspension page.
    QCOMPARE(sample->geometry(), sample->parentWidget()->rect());
    QVERIFY(sample->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QStringList suspension = stackingOrder(sample);
    const qsizetype heading = suspension.indexOf(QStringLiteral("lblSuspSamp"));
    const qsizetype car = suspension.indexOf(QStringLiteral("imgCar"));
    // indexOf() returns -1 for a missing name; once the heading is found, heading < car also
    // proves the car is there, and a missing wheel makes its comparison with car fail.
    QVERIFY(heading >= 0);
    QVERIFY(heading < car);
    QVERIFY(car < suspension.indexOf(QStringLiteral("RearWheel")));
    QVERIFY(car < suspension.indexOf(QStringLiteral("FrontWheel")));
}

void TestMainWindowLook::coloursAndFonts_data()
{
    // Each row gives a control, its expected point size and its expected text colour.
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("points"); // 0: the toolkit's default font
    QTest::addColumn<QColor>("text");  // the colour of the text role it draws with

    QTest::newRow("field label") << "lblMass" << 9.0 << QColor(Qt::white);
    QTest::newRow("Engine page label") << "lblNumGears" << 9.0 << QColor(Qt::white);
    QTest::newRow("sample heading") << "lblSuspSamp" << 9.0 << QColor(Qt::white);
    QTest::newRow("disclaimer") << "lblDisclaimer" << 9.0 << QColor(Qt::white);
    QTest::newRow("help note") << "lblHelp" << 9.0 << QColor(Qt::white);
    QTest::newRow("help note shadow") << "lblHelpShadow" << 9.0 << QColor(Qt::black);
    QTest::newRow("contact shadow") << "lblContactShadow" << 9.0 << QColor(Qt::black);
    QTest::newRow("option button") << "optLower" << 9.0 << QColor(Qt::white);
    QTest::newRow("wheel label") << "lblRim" << 8.25 << QColor(Qt::white);
    QTest::newRow("page selector") << "optEngine" << 8.25 << QColor(Qt::white);
    QTest::newRow("rim reference") << "txtRimTypes" << 8.25 << QColor(Qt::white);
    QTest::newRow("value field") << "txtValue_0" << 0.0 << QColor();
    QTest::newRow("choice list") << "cmbDriveType" << 0.0 << QColor();
    QTest::newRow("flags button") << "cmdFlags" << 0.0 << QColor();
}

void TestMainWindowLook::coloursAndFonts()
{
    QFETCH(QString, name);
    QFETCH(qreal, points);
    QFETCH(QColor, text);

    auto *control = child<QWidget>(*m_window, name);
    QVERIFY(control);
    // Controls in the toolkit's default font are checked only for that font, with no colour check.
    if (points == 0) {
        QCOMPARE(control->font(), QApplication::font(control));
        return;
    }
    QCOMPARE(control->font().pointSizeF(), points);
    QVERIFY(control->font().bold());
    QCOMPARE(control->font().families().value(0), QStringLiteral("Arial"));
    // A plain text editor draws its text with the Text role, while labels and buttons draw with
    // their foreground role.
    const QPalette::ColorRole role =
        qobject_cast<QPlainTextEdit *>(control) ? QPalette::Text : control->foregroundRole();
    if (!qobject_cast<QPushButton *>(control)) // selectors are coloured by their style sheet
        QCOMPARE(control->palette().color(role), text);
    // A label that filled its background would hide the page picture behind it.
    if (auto *label = qobject_cast<QLabel *>(control))
        QVERIFY2(!label->autoFillBackground(), "labels are transparent");
}

void TestMainWindowLook::rimTypesReference()
{
    // Read-only and frameless, with the panel colour as its background, so it reads as part of the
    // page rather than as an input field.
    auto *reference = child<QPlainTextEdit>(*m_window, QStringLiteral("txtRimTypes"));
    QVERIFY(reference->isReadOnly());
    QCOMPARE(reference->frameShape(), QFrame::NoFrame);
    QCOMPARE(reference->palette().color(QPalette::Base), Panel);
    // Ten lines, each ended by a line break, and no stray carriage return.
    QCOMPARE(reference->toPlainText(),
             QStringLiteral("237 = wheel_rim\n238 = wheel_offroad\n239 = wheel_truck\n"
                            "250 = wheel_sport\n251 = wheel_saloon\n252 = wheel_lightvan\n"
                            "253 = wheel_classic\n254 = wheel_alloy\n255 = wheel_lighttruck\n"
                            "256 = wheel_smallcar\n"));
}

void TestMainWindowLook::pageSwitchRaisesOnlyThePage_data()
{
    // The selector buttons clicked in turn, and the expected page order front to back afterwards.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("frontToBack");

    const QString general = QStringLiteral("optGeneral");
    const QString engine = QStringLiteral("optEngine");
    const QString suspension = QStringLiteral("optSuspension");
    const QString wheels = QStringLiteral("optWheels");
    // Only the clicked page is raised and the others keep their order: from Size, Suspension,
    // Engine, Wheels, clicking Wheels gives Wheels, Size, Suspension, Engine.
    QTest::newRow("Wheels, from the back")
        << QStringList{wheels} << names({"pctWheels", "pctSize", "pctSuspension", "pctEngine"});
    // General then raises Size above Wheels and leaves Suspension and Engine where they were.
    QTest::newRow("Wheels, then General again")
        << QStringList{wheels, general}
        << names({"pctSize", "pctWheels", "pctSuspension", "pctEngine"});
    QTest::newRow("Engine and Braking")
        << QStringList{engine} << names({"pctEngine", "pctSize", "pctSuspension", "pctWheels"});
    QTest::newRow("Suspension, Engine, Suspension")
        << QStringList{suspension, engine, suspension}
        << names({"pctSuspension", "pctEngine", "pctSize", "pctWheels"});
    // Clicking the selector of the page already in front changes nothing.
    QTest::newRow("General while in front")
        << QStringList{general} << names({"pctSize", "pctSuspension", "pctEngine", "pctWheels"});
}

void TestMainWindowLook::pageSwitchRaisesOnlyThePage()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, frontToBack);
    QVERIFY(start());
    // Picks the third vehicle, so the checks below cover a vehicle other than the one shown at
    // start-up.
    QVERIFY(pickEntry(child<QComboBox>(*m_window, QStringLiteral("cmbVehicles")), 2));
    // Snapshot of everything a page switch must leave alone: field texts, page places, the wheel
    // position and the handling data.
    QStringList texts;
    for (int index = 0; index < 32; ++index)
        texts << valueField(*m_window, index)->text();
    QHash<QString, QRect> places;
    for (const QString &page : frontToBack)
        places.insert(page, child<QWidget>(*m_window, page)->geometry());
    const float wheelTop = m_window->RearWheelTop();
    const Lines lines = m_window->Data().HandlingLines();

    for (const QString &selector : clicks)
        QTest::mouseClick(child<QPushButton>(*m_window, selector), Qt::LeftButton);

    QCOMPARE(pagesFrontToBack(m_window), frontToBack);
    // The selectors act as one exclusive group: only the last one clicked stays checked.
    for (const QString &selector : {QStringLiteral("optGeneral"), QStringLiteral("optEngine"),
                                    QStringLiteral("optSuspension"), QStringLiteral("optWheels")})
        QCOMPARE(child<QPushButton>(*m_window, selector)->isChecked(), selector == clicks.last());
    // The window's own controls stay in front of every page.
    const QStringList order = stackingOrder(m_window);
    // A smaller index lies further back, so even the page in front stays behind the window's own
    // buttons.
    QVERIFY(order.indexOf(frontToBack.first()) < order.indexOf(QStringLiteral("cmdChangeDir")));
    // Switching raises a page but hides none of them, moves none of them and gives none of them
    // focus.
    for (const QString &page : frontToBack) {
        auto *container = child<QWidget>(*m_window, page);
        QVERIFY(container->isVisible());
        QCOMPARE(container->geometry(), places.value(page));
        QVERIFY(!container->hasFocus());
    }
    for (int index = 0; index < 32; ++index)
        QCOMPARE(valueField(*m_window, index)->text(), texts.at(index));
    QCOMPARE(child<QComboBox>(*m_window, QStringLiteral("cmbVehicles"))->currentIndex(), 2);
    QCOMPARE(m_window->RearWheelTop(), wheelTop);
    QCOMPARE(m_window->Data().HandlingLines(), lines);
}

void TestMainWindowLook::suspensionSample_data()
{
    // Each row runs under a locale, applies its steps in order and expects a wheel top for both
    // wheels.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("steps"); // "Upper", "Lower", or "<field>=<typed text>"
    QTest::addColumn<float>("top");

    // The first vehicle has an upper limit of 0.25 and a lower limit of
    // -0.15; showing it with "Upper" selected placed the wheels at
    // 3060 - 250 * 0.25 = 2997.5.
    struct Row
    {
        const char *name;
        std::initializer_list<const char *> steps;
        float top;
    };
    // Typed limits fit the formula above: -0.1 typed with Upper gives 3060 + 250 * 0.1 = 3085.
    // Rows ending in a click expect 3060 - 350 * limit: Lower with -0.15 gives 3060 + 52.5 =
    // 3112.5.
    const Row rows[] = {
        {"as shown at start-up", {}, 2997.5f},
        {"Lower clicked with -0.15", {"Lower"}, 3112.5f},
        {"Upper clicked with 0.25", {"Upper"}, 2972.5f},
        {"0 typed with Upper selected", {"25=0"}, 3060.0f},
        {"-0.1 typed with Upper selected", {"25=-0.1"}, 3085.0f},
        {"-0.1 typed, then Lower and Upper", {"25=-0.1", "Lower", "Upper"}, 3095.0f},
        {"upper limit typed with Lower selected", {"Lower", "25=-0.1"}, 3112.5f},
        {"upper limit typed with Lower, then Upper", {"Lower", "25=-0.1", "Upper"}, 3095.0f},
        {"lower limit typed with Lower selected", {"Lower", "26=0.2"}, 3010.0f},
        {"lower limit typed with Upper selected", {"26=0.2"}, 2997.5f},
        {"Upper clicked on an empty limit", {"25=", "Upper"}, 2997.5f},
        {"a letter typed with Lower selected", {"Lower", "26=x"}, 3112.5f},
        // Typed while the other option is selected, so that the numbers on
        // the way ("-0", "4e3") place nothing.
        {"a decimal comma is no number", {"26=-0,1", "Lower"}, 2997.5f},
        {"a limit too large for a position", {"26=4e38", "Lower"}, 2997.5f},
    };
    // Every row runs under the C locale and under German, whose decimal separator is a comma; the
    // same expected tops show that "-0.1" is read the same way in both and that "-0,1" is read in
    // neither.
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)};
    for (const QLocale &locale : locales) {
        for (const Row &row : rows)
            QTest::addRow("%s, %s", row.name, qPrintable(locale.name()))
                << locale << names(row.steps) << row.top;
    }
}

void TestMainWindowLook::suspensionSample()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, steps);
    QFETCH(float, top);
    // Set before start() so the window's first loading already runs under the row's locale.
    QLocale::setDefault(locale);
    QVERIFY(start());
    // Brings the Suspension page to the front so its fields and option buttons can take clicks and
    // typing.
    QTest::mouseClick(child<QPushButton>(*m_window, QStringLiteral("optSuspension")),
                      Qt::LeftButton);
    auto *rear = child<QLabel>(*m_window, QStringLiteral("RearWheel"));
    auto *front = child<QLabel>(*m_window, QStringLiteral("FrontWheel"));

    for (const QString &step : std::as_const(steps)) {
        if (step == QLatin1String("Upper") || step == QLatin1String("Lower")) {
            // The step text completes the button's name: "Upper" clicks optUpper and "Lower"
            // clicks optLower.
            QTest::mouseClick(child<QRadioButton>(*m_window, QStringLiteral("opt") + step),
                              Qt::LeftButton);
            continue;
        }
        // In "25=-0.1" the number before '=' picks the value field and the rest, which may be
        // empty, is typed into it.
        const qsizetype equals = step.indexOf(u'=');
        QLineEdit *field = valueField(*m_window, step.left(equals).toInt());
        const QString text = step.mid(equals + 1);
        replaceText(field, text);
        // Typing must not move the focus out of the field, and the field must keep the text
        // exactly as typed.
        QVERIFY(field->hasFocus());
        QCOMPARE(field->text(), text);
    }

    QCOMPARE(m_window->RearWheelTop(), top);
    QCOMPARE(m_window->FrontWheelTop(), top);
    // The label's y is the wheel top divided by 15 and rounded: 2997.5 gives 199.8, that is 200,
    // and 3112.5 gives 207.5, that is 208.
    QCOMPARE(rear->geometry(), QRect(36, qRound(top / 15), 50, 50));
    QCOMPARE(front->geometry(), QRect(228, qRound(top / 15), 50, 50));
    // Rejected input such as a letter or an oversized number must not raise any message.
    QVERIFY(m_platform->messages.isEmpty());
}

void TestMainWindowLook::labelsCarryTheirHelpTexts_data()
{
    // Each row gives a label, the object name of its parent, its caption and its help text, which
    // is empty when the label has no tool tip.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("help");

    struct Row
    {
        const char *name;
        const char *page;
        const char *caption;
        const char *help;
    };
    const Row rows[] = {
        {"lblMass", "pctSize", "Mass:",
         "The higher, the more you can push other vehicles around. Anything greater than 0, "
         "1500 is an average mass."},
        {"lblDimX", "pctSize",
         "Width (x):", "How wide does the game think the car is? Not how wide it appears."},
        {"lblDimY", "pctSize",
         "Length (y):", "How long does the game think the car is? Not how long it appears."},
        {"lblDimZ", "pctSize",
         "Height (z):", "How tall does the game think the car is? Not how tall it appears."},
        {"lblCentX", "pctSize", "CentreOfMass.x:",
         "Where is the weight centered on the width? -1 Closer to rear, and 1 is Closer to "
         "front"},
        {"lblCentY", "pctSize", "CentreOfMass.y:",
         "Where is the weight centered on the length? -1 Closer to rear, and 1 is Closer to "
         "front"},
        {"lblCentZ", "pctSize", "CentreOfMass.z:",
         "Where is the weight centered on the height? -1 Closer to rear, and 1 is Closer to "
         "front"},
        {"lblPercSub", "pctSize", "Percent Submerged:",
         "How far under water does the car float when you accidently drive in? 10-90 works I "
         "think."},
        {"lblSeatOffset", "pctSize", "Seat Offset:",
         "I'm not sure but I think this is how far over from the left the seat is in the "
         "vehicle."},
        {"lblCollDamage", "pctSize", "Collision Damage Multiplier:",
         "How much can it take before it explodes? 0 will never explode from running into "
         "things. A high value of 1 or so will explode very quickly."},
        {"lblValue", "pctSize", "Monetary Value:",
         "How much is it worth? I don't think this really matters because where it is driven is "
         "stored in another file."},
        {"lblFlags", "pctSize", "Flags:", "Click on the edit button to change these."},
        {"lblFrontLights", "pctSize", "Front Lights:", "(0 = long, 1 = small, 2 = big, 3 = tall)"},
        {"lblRearLights", "pctSize", "Rear Lights:", "(0 = long, 1 = small, 2 = big, 3 = tall)"},
        {"lblTractMulti", "pctEngine", "Traction Multiplier:",
         "How well does the car stick to the road? 0-3 or so. 1.5 to 2 is recommended by me for "
         "a sporty car."},
        {"lblTractLoss", "pctEngine", "Traction Loss:",
         "I'm not sure on this one...I've found a value around 1.0 works best though."},
        {"lblTractBias", "pctEngine", "Traction Bias:",
         "Where is the traction best? [0.0-1.0] Closer to 0 is in the front, closer to 1 is in "
         "the back."},
        {"lblNumGears", "pctEngine", "Number of Gears:",
         "How many gears does the transmission have? Fennick also says that values of 6 or 7 "
         "seem to have a totally adverse effect on the modified car. I have not tested this."},
        {"lblMaxVel", "pctEngine",
         "Max Velocity:", "How fast can the car go? 450 is a fast car. 200 is an average car."},
        {"lblAccel", "pctEngine", "Engine Acceleration:",
         "How fast does the car speed up? 30 is about normal, values of 60 are very fast."},
        {"lblDriveType", "pctEngine",
         "Drive Type:", "Is it 4 wheel drive, rear wheel drive or front wheel drive? [4/R/F]"},
        {"lblEngType", "pctEngine",
         "Engine Type:", "What kind of fuel does it use? [P/D/E] (Petrol, Desiel, Electric)"},
        {"lblDecel", "pctEngine", "Brake Deceleration:",
         "How fast does it slow down? Most cars have around 10 but I like it at least 20."},
        {"lblBrakeBias", "pctEngine", "Brake Bias:",
         "Where is the brake deceleration best? [0.0-1.0] Closer to 0 is in the front, closer to "
         "1 is in the back."},
        {"lblABS", "pctEngine",
         "ABS:", "Do the brakes have an Anti-Lock Braking System? [1/0] 1 for yes, 0 for no."},
        {"lblSteerLock", "pctEngine", "Steering Lock:",
         "How far can you turn the wheels? [0-~40] 40 is a very touchy value. You will turn very "
         "sharp with 40."},
        {"lblForce", "pctSuspension", "Suspension Force Level:",
         "How much force needs to be applied before the suspension pushes back? This value "
         "should be not changed much, otherwise the car gets very bouncy."},
        {"lblDamping", "pctSuspension", "Suspension Damping Level:",
         "How much does the suspension push back? This value should be not changed much, "
         "otherwise the car gets very bouncy or can't drive at all."},
        {"lblUpLimit", "pctSuspension", "Suspension Upper Limit:",
         "How low will the car go when the shocks are completely compressed? Negative values "
         "are higher. -0.1 is a very lifted car."},
        {"lblLowLimit", "pctSuspension", "Suspension Lower Limit:",
         "How high will the car go when the shocks are completely stretched? Negative values "
         "are higher. -0.5 is a very lifted car."},
        {"lblSuspBias", "pctSuspension", "Suspension Bias:",
         "Do you want the car leaning forward or backward? [0-1] 1 is the nose straight up in "
         "the air. 0.5 is flat. 0 is the tail end up in the air."},
        {"lblAntiDive", "pctSuspension", "Anti Dive Multiplier:",
         "\"Possibly the 'Spoiler Effect' \" - Fennick, sounds good to me."},
        {"lblSuspSamp", "SuspensionSample", "Suspension Layout Sample:", ""},
        {"lblRim", "pctWheels", "Rim Type:",
         "Choose the type of rims you want on this car. If you are going to use the wheel mod "
         "then just type in the number that you have associated with it."},
        {"lblSize", "pctWheels", "Wheel Size:",
         "How big are the wheels on this car? 0.7 is average, 0.9 is getting somewhat larger."},
        {"lblDisclaimer", "pctWheels",
         "If these values have nothing or something not listed in them, DON'T CHANGE THEM! It "
         "could totally screw everything over.",
         ""},
        {"lblHelp", "frmTarvik", "Move the cursor over a description for more detailed help.", ""},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.page)
                                << QString::fromLatin1(row.caption)
                                << QString::fromLatin1(row.help);
}

void TestMainWindowLook::labelsCarryTheirHelpTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, page);
    QFETCH(QString, caption);
    QFETCH(QString, help);

    auto *label = child<QLabel>(*m_window, name);
    QVERIFY(label);
    QCOMPARE(label->parentWidget()->objectName(), page);
    QCOMPARE(label->text(), caption);
    // The tool tip may carry markup to make it wrap, so only its plain text is compared.
    QCOMPARE(shownText(label->toolTip()), help);
    // Read out by assistive tools without the tool tip's markup.
    QCOMPARE(label->accessibleDescription(), help);
}

void TestMainWindowLook::helpTextIsShownWhole_data()
{
    // Uses the same rows, so every label with help is also checked on screen and every label
    // without help shows no tip.
    labelsCarryTheirHelpTexts_data();
}

void TestMainWindowLook::helpTextIsShownWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, help);
    QVERIFY(start());
    auto *label = child<QLabel>(*m_window, name);
    // Its page must be in front for the pointer to rest on it.
    showPageOf(*m_window, label);

    QLabel *tipLabel = showToolTipOf(label);
    QWidget *tip = tipLabel;
    if (help.isEmpty()) {
        // An empty tool tip must open no tip window at all.
        QVERIFY(!tip);
        return;
    }
    QVERIFY(tip);
    QCOMPARE(shownText(tipLabel->text()), help);
    // Whole: on the screen, and large enough for its text.
    const QRect screen = tip->screen()->geometry();
    // The whole tip lies on the screen, with no part cut off at an edge.
    QVERIFY2(screen.contains(tip->geometry()), qPrintable(name));
    QVERIFY(tip->width() >= tipLabel->minimumSizeHint().width());
    // A wrapping tip must be tall enough for its text at its actual width; a tip that does not
    // wrap must be wide enough for its single line.
    if (tipLabel->wordWrap())
        QVERIFY(tip->height() >= tipLabel->heightForWidth(tip->width()));
    else
        QVERIFY(tip->width() >= tipLabel->sizeHint().width());
}

void TestMainWindowLook::helpTextWrapsWithinTheWindow_data()
{
    labelsCarryTheirHelpTexts_data();
}

// A long help text is broken into lines no wider than the editor, and no
// text into lines of a few words.
void TestMainWindowLook::helpTextWrapsWithinTheWindow()
{
    QFETCH(QString, name);
    QFETCH(QString, help);
    // Rows with no help text have no tip to measure.
    if (help.isEmpty())
        QSKIP("This label has no help.");
    QVERIFY(start());
    auto *label = child<QLabel>(*m_window, name);
    showPageOf(*m_window, label);

    QLabel *tip = showToolTipOf(label);
    QVERIFY(tip);
    const QFontMetrics metrics = tip->fontMetrics();
    // About forty average characters, for example 280 px at 7 px a character; the window itself is
    // 539 px wide.
    const int readable = 40 * metrics.averageCharWidth();
    // Shorter than two line spacings means the tip shows a single line.
    const bool oneLine = tip->height() < 2 * metrics.lineSpacing();
    const QString shape = QStringLiteral("%1 by %2 px").arg(tip->width()).arg(tip->height());
    QVERIFY2(tip->width() <= m_window->width(), qPrintable(shape));
    // A help text that fits in forty characters' width must stay on one line; a longer one may
    // wrap, but then not into lines narrower than that width, and a single line only has to fit
    // inside the window.
    if (metrics.horizontalAdvance(help) <= readable)
        QVERIFY2(oneLine, qPrintable(shape));
    else if (!oneLine)
        QVERIFY2(tip->width() >= readable, qPrintable(shape));
}

void TestMainWindowLook::tabRunsThroughThePageInFront_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("order");

    // The expected Tab order on each page, starting after the vehicle list and stopping when focus
    // returns to it; no control of a page behind, and none of the window's own buttons, appears.
    QStringList general;
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 22, 23, 24, 29})
        general << QStringLiteral("txtValue_%1").arg(index);
    // The flags button and the two light lists sit between the value fields next to them, so they
    // follow those fields rather than the numeric order.
    general << QStringLiteral("cmdFlags") << QStringLiteral("txtValue_30")
            << QStringLiteral("cmbFrontLights") << QStringLiteral("txtValue_31")
            << QStringLiteral("cmbRearLights");
    QStringList engine;
    for (int index = 8; index < 14; ++index)
        engine << QStringLiteral("txtValue_%1").arg(index);
    engine << QStringLiteral("txtValue_14") << QStringLiteral("cmbDriveType")
           << QStringLiteral("txtValue_15") << QStringLiteral("cmbEngine");
    for (int index = 16; index < 20; ++index)
        engine << QStringLiteral("txtValue_%1").arg(index);
    QStringList suspension;
    for (int index : {20, 21, 25, 26, 27, 28})
        suspension << QStringLiteral("txtValue_%1").arg(index);
    // The Suspension page offers the option pair once, through optUpper, the option checked at
    // start-up.
    suspension << QStringLiteral("optUpper");
    const QStringList wheels = {QStringLiteral("cmbRims"), QStringLiteral("txtWheelSize")};

    QTest::newRow("General") << "optGeneral" << general;
    QTest::newRow("Engine and Braking") << "optEngine" << engine;
    QTest::newRow("Suspension") << "optSuspension" << suspension;
    QTest::newRow("Wheels") << "optWheels" << wheels;
}

void TestMainWindowLook::tabRunsThroughThePageInFront()
{
    QFETCH(QString, selector);
    QFETCH(QStringList, order);
    QVERIFY(start());
    QTest::mouseClick(child<QPushButton>(*m_window, selector), Qt::LeftButton);
    auto *vehicles = child<QComboBox>(*m_window, QStringLiteral("cmbVehicles"));
    // Starting from the vehicle list makes it both the start and the end of the cycle.
    vehicles->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), vehicles);

    QStringList visited;
    // Forty steps go well beyond the longest expected list, seventeen controls on General, so a
    // cycle that never returns to the vehicle list fails on the comparison rather than looping
    // forever.
    for (int step = 0; step < 40; ++step) {
        // Each Tab is sent to whatever holds focus at that moment, as it would be for a real key
        // press.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (focus == vehicles)
            break;
        visited << focus->objectName();
    }

    // Joined into one string so that a failure prints the whole visited order beside the expected
    // one.
    QCOMPARE(visited.join(u' '), order.join(u' '));
}

// Creates the application object that the widgets need and runs every test slot with its data
// rows.
QTEST_MAIN(TestMainWindowLook)
#include "TestMainWindowLook.moc"
