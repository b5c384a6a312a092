// The label table the window builds its pages from: every value field has
// exactly one label, labels stay inside their page and clear of the field
// column and of each other, and the texts that are easy to "correct" by
// mistake stand as the program shows them.
#include "FieldLabels.h"

#include <QRect>
#include <QSet>
#include <QtTest>

// Each check walks the whole table that FieldLabels() returns and fails naming the label at fault.
class TestFieldLabels : public QObject
{
    Q_OBJECT

private slots:
    void labelsPerPage_data();
    void labelsPerPage();
    void everyValueFieldHasOneLabel();
    void namesAreUnique();
    void labelsStayInTheirColumn_data();
    void labelsStayInTheirColumn();
    void labelsDoNotOverlap_data();
    void labelsDoNotOverlap();
    void text_data();
    void text();
    void textsArePlainAndTrimmed();
};

namespace {

// Linear search by C string content; gives the first match, or nullptr when no label has the name.
const FieldLabel *find(const char *name)
{
    for (const FieldLabel &label : FieldLabels()) {
        if (qstrcmp(label.name, name) == 0)
            return &label;
    }
    return nullptr;
}

// QRect's right edge is left+width-1, so QRect(0,0,10,10) and QRect(10,0,10,10) do not intersect:
// labels that only touch pass.
QRect rectOf(const FieldLabel &label)
{
    return QRect(label.left, label.top, label.width, label.height);
}

} // namespace

void TestFieldLabels::labelsPerPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("count");
    // The four rows add up to 35 labels, on pages 0 to 3.
    QTest::newRow("General") << 0 << 14;
    QTest::newRow("Engine and Braking") << 1 << 12;
    QTest::newRow("Suspension") << 2 << 6;
    QTest::newRow("Wheels") << 3 << 3;
}

void TestFieldLabels::labelsPerPage()
{
    QFETCH(int, page);
    QFETCH(int, count);
    int found = 0;
    for (const FieldLabel &label : FieldLabels())
        found += label.page == page ? 1 : 0;
    QCOMPARE(found, count);
}

void TestFieldLabels::everyValueFieldHasOneLabel()
{
    // One counter for each of the 32 value fields, indices 0 to 31.
    QList<int> labelsOfField(32, 0);
    for (const FieldLabel &label : FieldLabels()) {
        // -1 marks a label tied to no value field; it is not counted.
        if (label.valueIndex == -1)
            continue;
        // Fails before an index out of range could be used on the list.
        QVERIFY2(label.valueIndex >= 0 && label.valueIndex < 32, label.name);
        ++labelsOfField[label.valueIndex];
    }
    // A count of 0 is a field without a label, and 2 or more is a field labelled twice; the
    // message names the field.
    for (int i = 0; i < 32; ++i)
        QVERIFY2(labelsOfField.at(i) == 1, qPrintable(QStringLiteral("txtValue(%1)").arg(i)));
}

void TestFieldLabels::namesAreUnique()
{
    QSet<QByteArray> names;
    for (const FieldLabel &label : FieldLabels()) {
        // QSet<QByteArray> compares the names' contents, not their pointers.
        QVERIFY2(QByteArray(label.name).startsWith("lbl"), label.name);
        QVERIFY2(!names.contains(label.name), label.name);
        names.insert(label.name);
    }
}

void TestFieldLabels::labelsStayInTheirColumn_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("fieldColumn");
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<int>("pageHeight");
    // Page containers and the Left of each page's value fields, in twips.
    QTest::newRow("General") << 0 << 2880 << 4755 << 4395;
    QTest::newRow("Engine and Braking") << 1 << 1980 << 4755 << 4395;
    QTest::newRow("Suspension") << 2 << 2940 << 4755 << 4395;
    // On Wheels the field column lies at the page's right edge, so both bounds are the same.
    QTest::newRow("Wheels") << 3 << 4815 << 4815 << 4395;
}

void TestFieldLabels::labelsStayInTheirColumn()
{
    QFETCH(int, page);
    QFETCH(int, fieldColumn);
    QFETCH(int, pageWidth);
    QFETCH(int, pageHeight);
    for (const FieldLabel &label : FieldLabels()) {
        if (label.page != page)
            continue;
        QVERIFY2(label.width > 0 && label.height > 0, label.name);
        QVERIFY2(label.left >= 0 && label.top >= 0, label.name);
        // A label may end exactly where the fields begin; on General, a label at left 120 may be
        // at most 2760 wide.
        QVERIFY2(label.left + label.width <= fieldColumn, label.name);
        QVERIFY2(label.top + label.height <= pageHeight, label.name);
        QVERIFY2(label.left + label.width <= pageWidth, label.name);
    }
}

void TestFieldLabels::labelsDoNotOverlap_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("General") << 0;
    QTest::newRow("Engine and Braking") << 1;
    QTest::newRow("Suspension") << 2;
    QTest::newRow("Wheels") << 3;
}

// Each unordered pair is tested once; General's 14 labels give 91 pairs.
void TestFieldLabels::labelsDoNotOverlap()
{
    QFETCH(int, page);
    QList<const FieldLabel *> onPage;
    for (const FieldLabel &label : FieldLabels()) {
        if (label.page == page)
            onPage.append(&label);
    }
    for (int i = 0; i < onPage.size(); ++i) {
        for (int j = i + 1; j < onPage.size(); ++j) {
            // On failure, both labels are named.
            QVERIFY2(!rectOf(*onPage.at(i)).intersects(rectOf(*onPage.at(j))),
                     qPrintable(QStringLiteral("%1 and %2")
                                    .arg(QLatin1String(onPage.at(i)->name),
                                         QLatin1String(onPage.at(j)->name))));
        }
    }
}

void TestFieldLabels::text_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QByteArray>("helpText");
    QTest::newRow("quotes inside the help text")
        << QByteArray("lblAntiDive") << QByteArray("Anti Dive Multiplier:")
        << QByteArray("\"Possibly the 'Spoiler Effect' \" - Fennick, sounds good "
                      "to me.");
    QTest::newRow("spelling kept: Desiel")
        << QByteArray("lblEngType") << QByteArray("Engine Type:")
        << QByteArray("What kind of fuel does it use? [P/D/E] (Petrol, Desiel, "
                      "Electric)");
    QTest::newRow("spelling kept: accidently")
        << QByteArray("lblPercSub") << QByteArray("Percent Submerged:")
        << QByteArray("How far under water does the car float when you "
                      "accidently drive in? "
                      "10-90 works I think.");
    QTest::newRow("same help text on two labels")
        << QByteArray("lblRearLights") << QByteArray("Rear Lights:")
        << QByteArray("(0 = long, 1 = small, 2 = big, 3 = tall)");
    QTest::newRow("longest help text")
        << QByteArray("lblNumGears") << QByteArray("Number of Gears:")
        << QByteArray("How many gears does the transmission have? Fennick also "
                      "says that values "
                      "of 6 or 7 seem to have a totally adverse effect on the "
                      "modified car. I "
                      "have not tested this.");
    QTest::newRow("wheels page") << QByteArray("lblSize") << QByteArray("Wheel Size:")
                                 << QByteArray(
                                        "How big are the wheels on this car? 0.7 is average, 0.9 "
                                        "is getting "
                                        "somewhat larger.");
    // An empty expected help text: a null QByteArray compares equal to the empty result of
    // toLatin1.
    QTest::newRow("disclaimer has no help text")
        << QByteArray("lblDisclaimer")
        << QByteArray("If these values have nothing or something not listed in "
                      "them, DON'T "
                      "CHANGE THEM! It could totally screw everything over.")
        << QByteArray();
}

void TestFieldLabels::text()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, caption);
    QFETCH(QByteArray, helpText);
    const FieldLabel *label = find(name.constData());
    QVERIFY(label);
    // The texts are compared byte for byte, so any change to spelling or punctuation fails.
    QCOMPARE(label->caption().toLatin1(), caption);
    QCOMPARE(label->helpText().toLatin1(), helpText);
}

void TestFieldLabels::textsArePlainAndTrimmed()
{
    for (const FieldLabel &label : FieldLabels()) {
        for (const QString &text : {label.caption(), label.helpText()}) {
            // Trimming must change nothing, so no text has spaces or line breaks at either end.
            const QByteArray bytes = text.toLatin1();
            QVERIFY2(bytes == bytes.trimmed(), label.name);
            // char may be signed, so Latin-1 bytes above 0x7f read as negative and fail the first
            // test as well; only 0x20 to 0x7e pass.
            for (const char c : bytes)
                QVERIFY2(c >= 0x20 && c < 0x7f, label.name);
        }
        // Every label has a caption, the disclaimer included.
        QVERIFY2(!label.caption().isEmpty(), label.name);
        // Every label but the disclaimer explains its field.
        if (qstrcmp(label.name, "lblDisclaimer") != 0)
            QVERIFY2(!label.helpText().isEmpty(), label.name);
    }
}

QTEST_MAIN(TestFieldLabels)
#include "TestFieldLabels.moc"
