// The push button on real widgets: its look at rest and while pressed, Click
// on release for every mouse button and wherever the release happens, one
// Click per press, and the caption.
#include "sillyButton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// The colours the button is expected to paint: the background around its face, the raised face and
// the pressed face.
const QColor Background(15, 19, 146);
const QColor RaisedFace(69, 72, 194);
const QColor PressedFace(133, 136, 221);

// A point on the face of the pressed bar that the raised bar leaves to its
// dark lower edge, and that a short caption does not cover.
const QPoint FaceProbe(20, 30);

// Returns the caption label, or null if there is none. restingLook checks for null; the other
// tests use the result directly.
QLabel *lblMain(sillyButton *button)
{
    return button->findChild<QLabel *>(QStringLiteral("lblMain"));
}

QLabel *lblShadow(sillyButton *button)
{
    return button->findChild<QLabel *>(QStringLiteral("lblShadow"));
}

// Renders the button with grab, which also works on a widget never shown, and reads one pixel in
// the button's own coordinates.
QColor pixelAt(sillyButton *button, QPoint point)
{
    return button->grab().toImage().pixelColor(point);
}

// Two buttons in a shown window, so that mouse events go through the window
// system and the toolkit's own choice of receiver and pointer grab.
struct Stage
{
    QWidget window;
    sillyButton *button;
    sillyButton *other;

    // Both buttons are 153 by 41 on the same row, at x 10 and at x 200. The window between them is
    // bare, and the other button spans window x 200 to 352.
    Stage()
    {
        window.resize(400, 120);
        button = new sillyButton(QStringLiteral("OK"), &window);
        button->setGeometry(10, 10, 153, 41);
        other = new sillyButton(QStringLiteral("Other"), &window);
        other->setGeometry(200, 10, 153, 41);
        window.show();
    }
    // The window-level QTest mouse functions take this native window, which exists once the window
    // has been shown.
    QWindow *handle() { return window.windowHandle(); }
    // Maps a point in a widget to window coordinates, the ones the window-level events use: (70,
    // 20) on button becomes (80, 30).
    QPoint at(QWidget *widget, QPoint point) { return widget->mapTo(&window, point); }
};

} // namespace

class TestSillyButton : public QObject
{
    Q_OBJECT

private slots:
    void defaultCaption();
    void caption_data();
    void caption();
    void restingLook();
    void clickOnRelease_data();
    void clickOnRelease();
    void releaseAwayFromTheButton_data();
    void releaseAwayFromTheButton();
    void secondMouseButtonDuringAPress();
    void doubleClickIsTwoPresses();
    void clickComesAfterTheRaisedLook();
    void releaseWithoutPressDoesNothing();
    void keyboardDoesNothing();
};

// A button made without a caption shows "Caption" in both labels and reports it through the
// Caption property. A caption given to the constructor reaches the shadow label too.
void TestSillyButton::defaultCaption()
{
    sillyButton button;
    QCOMPARE(button.Caption(), QStringLiteral("Caption"));
    QCOMPARE(lblMain(&button)->text(), QStringLiteral("Caption"));
    QCOMPARE(lblShadow(&button)->text(), QStringLiteral("Caption"));
    QCOMPARE(button.property("Caption").toString(), QStringLiteral("Caption"));

    sillyButton named(QStringLiteral("Save Changes"));
    QCOMPARE(named.Caption(), QStringLiteral("Save Changes"));
    QCOMPARE(lblShadow(&named)->text(), QStringLiteral("Save Changes"));
}

void TestSillyButton::caption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("short") << QStringLiteral("OK");
    QTest::newRow("with blanks") << QStringLiteral("Change Lumo Directory");
    QTest::newRow("empty") << QString();
    QTest::newRow("accented") << QStringLiteral("Caf\u00e9 \u00c4nderung");
}

// The caption must reach both labels whether it is set by setCaption or through the meta-object
// property. setProperty returns true only if a property of that name exists and takes the value.
void TestSillyButton::caption()
{
    QFETCH(QString, caption);
    sillyButton button;
    button.setCaption(caption);
    QCOMPARE(button.Caption(), caption);
    QCOMPARE(lblMain(&button)->text(), caption);
    QCOMPARE(lblShadow(&button)->text(), caption);

    sillyButton byProperty;
    QVERIFY(byProperty.setProperty("Caption", caption));
    QCOMPARE(byProperty.Caption(), caption);
    QCOMPARE(lblShadow(&byProperty)->text(), caption);
}

void TestSillyButton::restingLook()
{
    sillyButton button(QStringLiteral("OK"));
    button.resize(153, 41);
    QLabel *main = lblMain(&button);
    QLabel *shadow = lblShadow(&button);
    QVERIFY(main);
    QVERIFY(shadow);
    // The shadow is the caption label moved one pixel right and one pixel down.
    QCOMPARE(main->geometry(), QRect(8, 8, 133, 17));
    QCOMPARE(shadow->geometry(), QRect(9, 9, 133, 17));
    QCOMPARE(main->alignment(), Qt::AlignCenter);
    QCOMPARE(main->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(shadow->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(!main->autoFillBackground());
    QVERIFY(!shadow->autoFillBackground());
    // Later siblings are drawn on top: the caption must cover its shadow.
    QVERIFY(button.children().indexOf(main) > button.children().indexOf(shadow));
    // Both labels share one bold 9-point font, which tries Arial first and then Liberation Sans.
    QCOMPARE(main->font().families(),
             QStringList({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}));
    QCOMPARE(main->font().pointSize(), 9);
    QVERIFY(main->font().bold());
    QCOMPARE(shadow->font(), main->font());

    // (75, 27) lies below both labels, on the raised face. The top-right and bottom-left corner
    // pixels show background, so the face does not fill those corners.
    QCOMPARE(pixelAt(&button, QPoint(75, 27)), RaisedFace);
    QCOMPARE(pixelAt(&button, QPoint(152, 1)), Background);
    QCOMPARE(pixelAt(&button, QPoint(1, 40)), Background);
}

// Three mouse buttons are crossed with three press points, giving nine rows named like "left
// button on the caption".
void TestSillyButton::clickOnRelease_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<QPoint>("place");

    const struct
    {
        const char *name;
        Qt::MouseButton button;
    } buttons[] = {
        {"left", Qt::LeftButton}, {"right", Qt::RightButton}, {"middle", Qt::MiddleButton}};
    // (74, 16) is inside the caption label, and (141, 25) is the shadow's bottom-right pixel, just
    // past the caption label. (150, 36) is below and to the right of both labels, so that press
    // lands on the button itself.
    const struct
    {
        const char *name;
        QPoint point;
    } places[] = {{"on the caption", QPoint(74, 16)},
                  {"on the shadow's edge", QPoint(141, 25)},
                  {"beside the caption", QPoint(150, 36)}};
    for (const auto &b : buttons) {
        for (const auto &p : places)
            QTest::addRow("%s button %s", b.name, p.name) << b.button << p.point;
    }
}

void TestSillyButton::clickOnRelease()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(QPoint, place);

    Stage stage;
    QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
    sillyButton *button = stage.button;
    QSignalSpy clicks(button, &sillyButton::Click);

    // A press must not click. Both labels move 8 pixels right and down, and the face takes the
    // pressed colour.
    QTest::mousePress(stage.handle(), mouseButton, {}, stage.at(button, place));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(lblMain(button)->pos(), QPoint(16, 16));
    QCOMPARE(lblShadow(button)->pos(), QPoint(17, 17));
    QCOMPARE(pixelAt(button, FaceProbe), PressedFace);

    QTest::mouseRelease(stage.handle(), mouseButton, {}, stage.at(button, place));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(lblMain(button)->pos(), QPoint(8, 8));
    QCOMPARE(lblShadow(button)->pos(), QPoint(9, 9));
    // After the release the face at the probe matches the never-pressed other button, so it is
    // fully back at rest.
    QCOMPARE(pixelAt(button, FaceProbe), pixelAt(stage.other, FaceProbe));
    QVERIFY(pixelAt(button, FaceProbe) != PressedFace);
}

void TestSillyButton::releaseAwayFromTheButton_data()
{
    QTest::addColumn<QPoint>("releaseAt");
    QTest::newRow("on the window beside it") << QPoint(180, 100);
    QTest::newRow("on another button") << QPoint(270, 30);
}

// The toolkit sends a pressed button's mouse events to that button until release, so the press
// stays with it wherever the pointer goes. (270, 30) is inside the other button, which still gets
// no Click.
void TestSillyButton::releaseAwayFromTheButton()
{
    QFETCH(QPoint, releaseAt);

    Stage stage;
    QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
    QSignalSpy clicks(stage.button, &sillyButton::Click);
    QSignalSpy otherClicks(stage.other, &sillyButton::Click);

    QTest::mousePress(stage.handle(), Qt::LeftButton, {}, stage.at(stage.button, QPoint(70, 20)));
    QTest::mouseMove(stage.handle(), releaseAt);
    // Moving away keeps the pressed look: the caption is still at (16, 16).
    QCOMPARE(lblMain(stage.button)->pos(), QPoint(16, 16));
    QTest::mouseRelease(stage.handle(), Qt::LeftButton, {}, releaseAt);

    // Releasing anywhere gives exactly one Click, and the other button stays at rest.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(otherClicks.count(), 0);
    QCOMPARE(lblMain(stage.button)->pos(), QPoint(8, 8));
    QCOMPARE(lblMain(stage.other)->pos(), QPoint(8, 8));
}

void TestSillyButton::secondMouseButtonDuringAPress()
{
    Stage stage;
    QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
    QSignalSpy clicks(stage.button, &sillyButton::Click);
    QSignalSpy otherClicks(stage.other, &sillyButton::Click);
    const QPoint onButton = stage.at(stage.button, QPoint(70, 20));
    const QPoint onOther = stage.at(stage.other, QPoint(70, 20));

    QTest::mousePress(stage.handle(), Qt::LeftButton, {}, onButton);
    QTest::mouseMove(stage.handle(), onOther);
    // The pointer stays with the first button, so the other one is not
    // pressed; the press lasts until no mouse button is held.
    QTest::mousePress(stage.handle(), Qt::RightButton, {}, onOther);
    QCOMPARE(lblMain(stage.other)->pos(), QPoint(8, 8));
    QTest::mouseRelease(stage.handle(), Qt::RightButton, {}, onOther);
    QCOMPARE(clicks.count(), 0);
    // The left button is still held after the right one is released, so the first button stays
    // pressed and has not clicked.
    QCOMPARE(lblMain(stage.button)->pos(), QPoint(16, 16));

    QTest::mouseRelease(stage.handle(), Qt::LeftButton, {}, onOther);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(otherClicks.count(), 0);
    QCOMPARE(lblMain(stage.button)->pos(), QPoint(8, 8));
}

// mouseDClick makes two presses and releases with a double-click event among them. The button must
// give exactly two Clicks, losing neither press and adding none.
void TestSillyButton::doubleClickIsTwoPresses()
{
    Stage stage;
    QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
    QSignalSpy clicks(stage.button, &sillyButton::Click);

    QTest::mouseDClick(stage.handle(), Qt::LeftButton, {}, stage.at(stage.button, QPoint(70, 20)));
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(lblMain(stage.button)->pos(), QPoint(8, 8));
}

// The slot records both label positions and the face colour at the moment Click is emitted, and
// all must already be back at rest.
void TestSillyButton::clickComesAfterTheRaisedLook()
{
    sillyButton button(QStringLiteral("OK"));
    button.resize(153, 41);
    QPoint captionAtClick;
    QPoint shadowAtClick;
    QColor faceAtClick;
    // The connection uses the button as context on the same thread, so the slot runs during the
    // emit, inside the release handling.
    connect(&button, &sillyButton::Click, &button, [&] {
        captionAtClick = lblMain(&button)->pos();
        shadowAtClick = lblShadow(&button)->pos();
        faceAtClick = pixelAt(&button, FaceProbe);
    });
    // The resting face colour at the probe is read before any press and serves as the reference.
    const QColor raised = pixelAt(&button, FaceProbe);

    // The events go straight to the widget, not through a window, because this button is never
    // shown.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(70, 20));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(70, 20));
    QCOMPARE(captionAtClick, QPoint(8, 8));
    QCOMPARE(shadowAtClick, QPoint(9, 9));
    QCOMPARE(faceAtClick, raised);
}

// A release with no press before it must neither click nor move the labels.
void TestSillyButton::releaseWithoutPressDoesNothing()
{
    sillyButton button;
    button.resize(153, 41);
    QSignalSpy clicks(&button, &sillyButton::Click);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(70, 20));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(lblMain(&button)->pos(), QPoint(8, 8));
}

// The button takes no focus. Key clicks are still sent straight to it, and none of Space, Return
// or Enter may click it or move its caption.
void TestSillyButton::keyboardDoesNothing()
{
    Stage stage;
    QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
    QCOMPARE(stage.button->focusPolicy(), Qt::NoFocus);
    QSignalSpy clicks(stage.button, &sillyButton::Click);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(stage.button, key);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(lblMain(stage.button)->pos(), QPoint(8, 8));
}

QTEST_MAIN(TestSillyButton)
#include "TestSillyButton.moc"
