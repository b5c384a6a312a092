// The flags editor window on real widgets, opened through Edit as the main
// window opens it: decoding on opening, OK writing the field through its
// ordinary change signal, the close box writing nothing, and the window's
// shape.
#include "FlagWord.h"
#include "FlagsEditor.h"
#include "sillyButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

using Boxes = QList<int>;

// Finds the check box of flag n by its object name; returns null when the editor has no box of
// that name.
QCheckBox *chkFlag(QWidget *editor, int n)
{
    return editor->findChild<QCheckBox *>(QStringLiteral("chkFlag_%1").arg(n));
}

// Lists the numbers of the checked boxes in ascending order, so a row can compare them with a
// literal list. A flag whose box is missing is skipped and so reads as unchecked here.
Boxes checkedBoxes(QWidget *editor)
{
    Boxes checked;
    for (int n = 0; n < FlagWord::FlagCount; ++n) {
        if (QCheckBox *box = chkFlag(editor, n); box && box->isChecked())
            checked << n;
    }
    return checked;
}

// Toggles box n with a real mouse click and fails unless its state flipped. A failed QVERIFY or
// QCOMPARE in a helper returns only from the helper, but the running test is already marked
// failed.
void clickBox(QWidget *editor, int n)
{
    QCheckBox *box = chkFlag(editor, n);
    QVERIFY(box);
    const bool was = box->isChecked();
    // An x of 6 is near the left edge, so the point is inside the box however short its caption
    // is. Half the height is its vertical middle.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(box->isChecked(), !was);
}

// The point (70, 20) is inside the 153 by 41 button that windowShape checks. The press and release
// together make the button's Click.
void pressOK(QWidget *editor)
{
    auto *ok = editor->findChild<sillyButton *>(QStringLiteral("cmdOK"));
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(70, 20));
}

// Opens the editor as the main window does and runs action on it while Edit
// waits for it to close; whatever the action leaves open is closed by its
// close box, so a failing action cannot leave the test waiting. Returns
// whether an editor was open.
template <typename Action> bool editWith(QLineEdit *field, QWidget *owner, Action action)
{
    bool opened = false;
    // A zero timer fires only once an event loop runs, and here that is the loop Edit waits in, so
    // the action sees the editor already open and modal.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The active modal widget is taken to be the editor just opened. Anything else leaves
        // opened false and runs no action.
        auto *editor = qobject_cast<FlagsEditor *>(QApplication::activeModalWidget());
        if (!editor)
            return;
        opened = true;
        action(editor);
        // The editor is closed only if the action left it showing, so an action that already
        // closed it is not closed a second time.
        if (editor->isVisible())
            editor->close();
    });
    timer.start(0);
    // When Edit opens nothing it returns before any event loop runs, so the timer never fires and
    // opened stays false, as noFieldOpensNothing expects.
    FlagsEditor::Edit(field, owner);
    return opened;
}

// Counts every FlagsEditor that still exists, shown or hidden. A zero count after Edit returns
// therefore needs the editor destroyed, not just hidden.
int openEditors()
{
    int count = 0;
    for (QWidget *widget : QApplication::allWidgets())
        count += qobject_cast<FlagsEditor *>(widget) != nullptr;
    return count;
}

} // namespace

// Each slot makes its own owner widget and field on the stack, opens the editor through editWith,
// and checks the boxes or the field once Edit has returned.
class TestFlagsEditor : public QObject
{
    Q_OBJECT

private slots:
    void opensDecoded_data();
    void opensDecoded();
    void okWritesTheField_data();
    void okWritesTheField();
    void closingOtherwiseWritesNothing_data();
    void closingOtherwiseWritesNothing();
    void everyOpeningDecodesAfresh();
    void onlyOneAtATime();
    void noFieldOpensNothing();
    void windowShape();
};

// The rows read each of the first seven characters as a hexadecimal digit, in either case, holding
// four flags, lowest bit first. In "28", the '2' at digit 0 sets its second bit, which is flag 1,
// and the '8' at digit 1 sets its fourth bit, which is flag 7.
void TestFlagsEditor::opensDecoded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Boxes>("checked");

    QTest::newRow("worked example") << QStringLiteral("1000002") << Boxes{0, 25};
    QTest::newRow("empty") << QString() << Boxes{};
    QTest::newRow("two characters") << QStringLiteral("28") << Boxes{1, 7};
    // The seventh digit holds only flags 24 to 26, so a 9 there checks 24 and its top bit checks
    // nothing.
    QTest::newRow("digit 7 is 9") << QStringLiteral("0000009") << Boxes{24};
    QTest::newRow("lower case") << QStringLiteral("a000000") << Boxes{1, 3};
    // Characters past the seventh are not decoded: the '7' at digit 7 gives 24, 25 and 26, and
    // "89" adds nothing.
    QTest::newRow("longer than seven")
        << QStringLiteral("123456789") << Boxes{0, 5, 8, 9, 14, 16, 18, 21, 22, 24, 25, 26};
    Boxes all;
    for (int n = 0; n < FlagWord::FlagCount; ++n)
        all << n;
    // FFFFFF7 must check every box, so the test expects the FlagCount flags to fill six whole
    // digits plus three bits of the seventh.
    QTest::newRow("all flags") << QStringLiteral("FFFFFF7") << all;
}

void TestFlagsEditor::opensDecoded()
{
    QFETCH(QString, text);
    QFETCH(Boxes, checked);

    QWidget owner;
    QLineEdit field(text);
    // Seeded with -1 so that an action that never ran cannot match the empty row's empty list.
    Boxes seen{-1};
    QVERIFY(editWith(&field, &owner, [&](QWidget *editor) { seen = checkedBoxes(editor); }));
    QCOMPARE(seen, checked);
    // Opening the editor and leaving it by the close box must leave the text exactly as it was,
    // even when it is short or lower case.
    QCOMPARE(field.text(), text);
}

// Each row gives a starting text, the boxes to click and the text OK must leave. Even with no
// click, OK rewrites the text: it pads short text with zeros to seven digits and writes upper
// case. The non-flag bit of the seventh digit and the characters past it are kept.
void TestFlagsEditor::okWritesTheField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Boxes>("clicked");
    QTest::addColumn<QString>("written");

    QTest::newRow("unchanged") << QStringLiteral("1000002") << Boxes{} << QStringLiteral("1000002");
    QTest::newRow("unchanged short text is padded")
        << QStringLiteral("28") << Boxes{} << QStringLiteral("2800000");
    QTest::newRow("unchanged empty") << QString() << Boxes{} << QStringLiteral("0000000");
    QTest::newRow("unchanged lower case")
        << QStringLiteral("a000000") << Boxes{} << QStringLiteral("A000000");
    QTest::newRow("unchanged digit 7 above 7")
        << QStringLiteral("000000F") << Boxes{} << QStringLiteral("000000F");
    QTest::newRow("unchanged longer than seven")
        << QStringLiteral("123456789") << Boxes{} << QStringLiteral("123456789");
    QTest::newRow("worked example") << QString() << Boxes{0, 25} << QStringLiteral("1000002");
    // In "0000009", unchecking 24 clears bit 0 of the 9 and leaves 8, because the top bit is kept.
    QTest::newRow("clearing keeps the high bit of digit 7")
        << QStringLiteral("0000009") << Boxes{24} << QStringLiteral("0000008");
    // In "123456789", clicking 0 clears the low bit of '1', giving '0', and clicking 26 clears the
    // third bit of '7', giving '3'. The "89" is copied through, which gives "023456389".
    QTest::newRow("change before the kept tail")
        << QStringLiteral("123456789") << Boxes{0, 26} << QStringLiteral("023456389");
    Boxes all;
    for (int n = 0; n < FlagWord::FlagCount; ++n)
        all << n;
    QTest::newRow("checking all") << QStringLiteral("0000000") << all << QStringLiteral("FFFFFF7");
    QTest::newRow("clearing all") << QStringLiteral("FFFFFF7") << all << QStringLiteral("0000000");
}

void TestFlagsEditor::okWritesTheField()
{
    QFETCH(QString, text);
    QFETCH(Boxes, clicked);
    QFETCH(QString, written);

    QWidget owner;
    QLineEdit field(text);
    QSignalSpy changes(&field, &QLineEdit::textChanged);
    QVERIFY(editWith(&field, &owner, [&](QWidget *editor) {
        for (int n : clicked)
            clickBox(editor, n);
        // Clicking boxes alone must not touch the field; only OK writes it.
        QCOMPARE(field.text(), text);
        pressOK(editor);
        QVERIFY(!editor->isVisible());
    }));

    QCOMPARE(field.text(), written);
    // There must be exactly one textChanged, carrying the new text, when the text differs, and
    // none when OK writes the same text back.
    QCOMPARE(changes.count(), written == text ? 0 : 1);
    if (!changes.isEmpty())
        QCOMPARE(changes.first().first().toString(), written);
    // OK must also end the editor, leaving no FlagsEditor behind.
    QCOMPARE(openEditors(), 0);
}

void TestFlagsEditor::closingOtherwiseWritesNothing_data()
{
    // how picks the way out: 0 is close(), as the close box does, 1 is reject() and 2 is the
    // Escape key.
    QTest::addColumn<int>("how");
    QTest::newRow("close box") << 0;
    QTest::newRow("reject") << 1;
    QTest::newRow("escape key") << 2;
}

void TestFlagsEditor::closingOtherwiseWritesNothing()
{
    QFETCH(int, how);

    QWidget owner;
    QLineEdit field(QStringLiteral("28"));
    QSignalSpy changes(&field, &QLineEdit::textChanged);
    QVERIFY(editWith(&field, &owner, [&](FlagsEditor *editor) {
        // "28" opens with boxes 1 and 7 checked, so these clicks check 0 and uncheck 1; any write
        // would therefore change the text.
        clickBox(editor, 0);
        clickBox(editor, 1);
        if (how == 0)
            editor->close();
        else if (how == 1)
            editor->reject();
        else
            QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!editor->isVisible());
    }));

    QCOMPARE(field.text(), QStringLiteral("28"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(openEditors(), 0);
}

// Each opening must decode the field's current text rather than keep the boxes of the last editor.
// The click on box 5, discarded by closing, is gone next time, and a new text is read when the
// editor opens again.
void TestFlagsEditor::everyOpeningDecodesAfresh()
{
    QWidget owner;
    QLineEdit field(QStringLiteral("1000002"));
    Boxes seen;

    QVERIFY(editWith(&field, &owner, [&](QWidget *editor) {
        clickBox(editor, 5);
        editor->close();
    }));
    QVERIFY(editWith(&field, &owner, [&](QWidget *editor) { seen = checkedBoxes(editor); }));
    QCOMPARE(seen, (Boxes{0, 25}));

    field.setText(QStringLiteral("28"));
    QVERIFY(editWith(&field, &owner, [&](QWidget *editor) { seen = checkedBoxes(editor); }));
    QCOMPARE(seen, (Boxes{1, 7}));
}

void TestFlagsEditor::onlyOneAtATime()
{
    QWidget owner;
    QLineEdit field(QStringLiteral("1000002"));
    QLineEdit otherField(QStringLiteral("FFFFFF7"));
    int editorsDuringSecondCall = 0;
    bool secondOpened = false;
    QVERIFY(editWith(&field, &owner, [&](QWidget *editor) {
        // Should a second editor open, it is closed at once so that the test
        // goes on to fail instead of waiting for it.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != editor) {
                secondOpened = true;
                modal->close();
            }
        });
        guard.start(0);
        // Returns at once instead of opening a second editor over the first.
        FlagsEditor::Edit(&otherField, &owner);
        // Counted right after the call returns, while the first editor is still open. A count of 1
        // means no second editor was made, not even a hidden one.
        editorsDuringSecondCall = openEditors();
        QVERIFY(!secondOpened);
        QCOMPARE(QApplication::activeModalWidget(), editor);
        // The first editor still shows its own field's flags, untouched by the other field's
        // "FFFFFF7".
        QCOMPARE(checkedBoxes(editor), (Boxes{0, 25}));
        pressOK(editor);
    }));
    QCOMPARE(editorsDuringSecondCall, 1);
    // Neither field is written: the second call opened nothing, and OK on an unchanged "1000002"
    // writes the same text back.
    QCOMPARE(otherField.text(), QStringLiteral("FFFFFF7"));
    QCOMPARE(field.text(), QStringLiteral("1000002"));

    // And once it has closed, the next one opens.
    QVERIFY(editWith(&otherField, &owner, [](QWidget *) {}));
}

void TestFlagsEditor::noFieldOpensNothing()
{
    QWidget owner;
    // With no field, Edit returns without opening anything, so the zero timer never finds a modal
    // editor.
    QVERIFY(!editWith(nullptr, &owner, [](QWidget *) {}));
    QCOMPARE(openEditors(), 0);
}

void TestFlagsEditor::windowShape()
{
    QWidget owner;
    // The owner is shown at a known geometry so that the editor's centring on it can be measured.
    owner.setGeometry(100, 100, 500, 400);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QLineEdit field;

    QVERIFY(editWith(&field, &owner, [&](FlagsEditor *editor) {
        // The editor's object name is expected to be "chkFlag", the same stem its boxes use.
        QCOMPARE(editor->objectName(), QStringLiteral("chkFlag"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("Flags Editor"));
        QCOMPARE(editor->parentWidget(), &owner);
        QVERIFY(editor->isModal());
        // The size, the minimum and the maximum are all 354 by 424, so the window cannot be
        // resized.
        QCOMPARE(editor->size(), QSize(354, 424));
        QCOMPARE(editor->minimumSize(), QSize(354, 424));
        QCOMPARE(editor->maximumSize(), QSize(354, 424));
        const Qt::WindowFlags flags = editor->windowFlags();
        // Masking keeps only the window-type part of the flags. It must be a dialog with a close
        // button and no minimize or maximize buttons.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // The frame's centre may be at most 2 pixels from the owner's centre, counted across both
        // axes, to allow for rounding. On failure the message gives the offset.
        const QPoint offCentre = editor->frameGeometry().center() - owner.geometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
        QCOMPARE(editor->palette().color(QPalette::Window), QColor(15, 19, 146));

        auto *disclaimer = editor->findChild<QLabel *>(QStringLiteral("lblDisclaimer"));
        QVERIFY(disclaimer);
        QCOMPARE(disclaimer->text(), QStringLiteral("Edit these at your own risk, some might "
                                                    "cause strange things to happen."));
        QCOMPARE(disclaimer->geometry(), QRect(8, 4, 344, 35));
        QVERIFY(disclaimer->wordWrap());
        QVERIFY(!disclaimer->autoFillBackground());
        QCOMPARE(disclaimer->palette().color(QPalette::WindowText), QColor(Qt::white));

        QList<QWidget *> focusOrder;
        for (int n = 0; n < FlagWord::FlagCount; ++n) {
            const FlagWord::Flag &flag = FlagWord::Flags[n];
            QCheckBox *box = chkFlag(editor, n);
            QVERIFY(box);
            QCOMPARE(box->text(), QString::fromLatin1(flag.caption));
            // The boxes sit in two columns, at x 8 or 176, in rows 24 pixels apart starting at y
            // 40, so row 2 of the right column is at (176, 88).
            const int left = flag.column == FlagWord::Column::Left ? 8 : 176;
            QCOMPARE(box->pos(), QPoint(left, 40 + 24 * flag.row));
            QCOMPARE(box->height(), 17);
            // Each box must be at least as wide as its size hint, so its caption is not cut, and
            // it must end inside the 354-wide editor.
            QVERIFY(box->width() >= box->sizeHint().width());
            QVERIFY2(box->geometry().right() < editor->width(), qPrintable(box->text()));
            QCOMPARE(box->palette().color(QPalette::WindowText), QColor(Qt::white));
            focusOrder << box;
        }

        auto *ok = editor->findChild<sillyButton *>(QStringLiteral("cmdOK"));
        QVERIFY(ok);
        QCOMPARE(ok->Caption(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(101, 376, 153, 41));
        focusOrder << ok;

        // The boxes and the button come in this order in the focus chain.
        QList<QWidget *> chain;
        // Walks the whole focus chain from the editor until it comes back round, keeping only the
        // listed widgets in the order they are met. Other widgets in the chain do not affect the
        // comparison.
        QWidget *w = editor;
        do {
            if (focusOrder.contains(w))
                chain << w;
            w = w->nextInFocusChain();
        } while (w != editor);
        QCOMPARE(chain, focusOrder);
    }));
}

QTEST_MAIN(TestFlagsEditor)
#include "TestFlagsEditor.moc"
