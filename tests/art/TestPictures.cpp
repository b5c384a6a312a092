// The pictures compiled into the program: they load from the resources of a
// static library, come in both densities, and keep the transparent areas and
// colours that the window's layout relies on.
#include <QImage>
#include <QtTest>

// Each test slot with a matching _data slot runs once per row that the _data slot adds, and QFETCH
// reads that row's columns by name.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void loadsAtBothDensities_data();
    void loadsAtBothDensities();
    void transparentArea_data();
    void transparentArea();
    void opaqueColour_data();
    void opaqueColour();
    void wheelsAtRestClearTheBody_data();
    void wheelsAtRestClearTheBody();
};

namespace {

QString doubleDensity(const QString &path)
{
    QString twice = path;
    twice.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    return twice;
}

// Converting to ARGB32 lets qAlpha read each pixel's alpha the same way whatever format the file
// was stored in; callers check isNull before reading pixels.
QImage load(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Each row gives the normal-density size; the @2x file must be exactly twice that in each
// direction.
void TestPictures::loadsAtBothDensities_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("box") << QStringLiteral(":/pictures/imgBox.png") << QSize(350, 350);
    QTest::newRow("combo") << QStringLiteral(":/pictures/imgCombo.png") << QSize(230, 35);
    QTest::newRow("controls") << QStringLiteral(":/pictures/imgControls.png") << QSize(181, 221);
    QTest::newRow("car") << QStringLiteral(":/pictures/imgCar.png") << QSize(304, 103);
    QTest::newRow("wheel") << QStringLiteral(":/pictures/wheel.png") << QSize(50, 50);
    QTest::newRow("icon") << QStringLiteral(":/icons/tarvik.png") << QSize(32, 32);
}

void TestPictures::loadsAtBothDensities()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // QVERIFY2 prints the path on failure, so a missing resource is named rather than only
    // counted.
    const QImage normal(path);
    QVERIFY2(!normal.isNull(), qPrintable(path));
    QCOMPARE(normal.size(), size);
    // The other tests read alpha, so both densities need an alpha channel.
    QVERIFY(normal.hasAlphaChannel());
    const QImage twice(doubleDensity(path));
    QVERIFY2(!twice.isNull(), qPrintable(doubleDensity(path)));
    // For example, the box at 350x350 must have a 700x700 @2x picture.
    QCOMPARE(twice.size(), size * 2);
    QVERIFY(twice.hasAlphaChannel());
}

// Areas are given in normal-density pixels and are doubled for the @2x picture by the test itself.
void TestPictures::transparentArea_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("area");
    const QString car = QStringLiteral(":/pictures/imgCar.png");
    // The heading of the sample lies over this corner.
    QTest::newRow("car, heading corner") << car << QRect(0, 0, 70, 45);
    QTest::newRow("car, rear window") << car << QRect(116, 28, 18, 12);
    QTest::newRow("car, front window") << car << QRect(152, 28, 18, 12);
    QTest::newRow("car, rear arch") << car << QRect(45, 72, 24, 31);
    QTest::newRow("car, front arch") << car << QRect(237, 72, 24, 31);
    // This covers rows 99 to 102, the last four rows of the 103-pixel-high car.
    QTest::newRow("car, below the sill") << car << QRect(90, 99, 110, 4);
    QTest::newRow("wheel, corner") << QStringLiteral(":/pictures/wheel.png") << QRect(0, 0, 6, 6);
    QTest::newRow("box, upper-left corner")
        << QStringLiteral(":/pictures/imgBox.png") << QRect(0, 0, 2, 2);
    // A 2x2 square at 348,348 holds the last two rows and columns of the 350x350 box.
    QTest::newRow("box, lower-right corner")
        << QStringLiteral(":/pictures/imgBox.png") << QRect(348, 348, 2, 2);
    QTest::newRow("combo, upper-right corner")
        << QStringLiteral(":/pictures/imgCombo.png") << QRect(228, 0, 2, 2);
    QTest::newRow("controls, lower-left corner")
        << QStringLiteral(":/pictures/imgControls.png") << QRect(0, 219, 2, 2);
}

void TestPictures::transparentArea()
{
    QFETCH(QString, path);
    QFETCH(QRect, area);
    for (const int scale : {1, 2}) {
        const QImage image = load(scale == 1 ? path : doubleDensity(path));
        QVERIFY(!image.isNull());
        // Both corner and size are doubled, so the rear window (116,28,18,12) becomes
        // (232,56,36,24) and covers the same part of the picture.
        const QRect scaled(area.topLeft() * scale, area.size() * scale);
        // QRect's bottom() and right() are inclusive (right() of the rear window is 133), hence
        // the <= bounds.
        for (int y = scaled.top(); y <= scaled.bottom(); ++y) {
            for (int x = scaled.left(); x <= scaled.right(); ++x) {
                // The test stops at the first pixel with any alpha at all, naming its coordinates
                // and the density.
                if (qAlpha(image.pixel(x, y)) != 0) {
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 at %3x is not transparent")
                                         .arg(x)
                                         .arg(y)
                                         .arg(scale)));
                }
            }
        }
    }
}

void TestPictures::opaqueColour_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    // QColor compares alpha as well, and these colours have alpha 255, so the check also requires
    // a fully opaque pixel.
    const QColor panel(15, 19, 146);
    const QColor olive(148, 149, 98);
    QTest::newRow("box face") << QStringLiteral(":/pictures/imgBox.png") << QPoint(175, 175)
                              << panel;
    QTest::newRow("combo face") << QStringLiteral(":/pictures/imgCombo.png") << QPoint(115, 17)
                                << panel;
    QTest::newRow("controls face")
        << QStringLiteral(":/pictures/imgControls.png") << QPoint(90, 110) << panel;
    QTest::newRow("car, rear door")
        << QStringLiteral(":/pictures/imgCar.png") << QPoint(115, 72) << olive;
    QTest::newRow("car, bonnet") << QStringLiteral(":/pictures/imgCar.png") << QPoint(240, 53)
                                 << olive;
    QTest::newRow("car, boot") << QStringLiteral(":/pictures/imgCar.png") << QPoint(18, 70)
                               << olive;
}

void TestPictures::opaqueColour()
{
    QFETCH(QString, path);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    for (const int scale : {1, 2}) {
        const QImage image = load(scale == 1 ? path : doubleDensity(path));
        QVERIFY(!image.isNull());
        // The point is doubled for @2x, so the box face is read at 350,350 of the 700x700 picture.
        QCOMPARE(QColor::fromRgba(image.pixel(point * scale)), colour);
    }
}

// Only normal-density pictures are checked here; the positions are in car-picture pixels.
void TestPictures::wheelsAtRestClearTheBody_data()
{
    QTest::addColumn<QPoint>("wheelAt");
    // Where the window puts the wheel pictures relative to the car at rest.
    QTest::newRow("rear wheel") << QPoint(32, 68);
    QTest::newRow("front wheel") << QPoint(224, 68);
}

void TestPictures::wheelsAtRestClearTheBody()
{
    QFETCH(QPoint, wheelAt);
    const QImage car = load(QStringLiteral(":/pictures/imgCar.png"));
    const QImage wheel = load(QStringLiteral(":/pictures/wheel.png"));
    // Counts solid wheel pixels that land inside the car picture; a wheel placed mostly off the
    // picture would otherwise pass unchecked.
    int wheelPixelsOnCar = 0;
    for (int y = 0; y < wheel.height(); ++y) {
        for (int x = 0; x < wheel.width(); ++x) {
            const QPoint onCar = wheelAt + QPoint(x, y);
            // Wheel pixels below half opacity count as empty, and wheel pixels outside the car
            // picture are skipped.
            if (qAlpha(wheel.pixel(x, y)) < 128 || !car.rect().contains(onCar))
                continue;
            ++wheelPixelsOnCar;
            // A solid wheel pixel over a car pixel of half opacity or more means the wheel covers
            // the body.
            if (qAlpha(car.pixel(onCar)) >= 128) {
                QFAIL(qPrintable(QStringLiteral("wheel covers the body at %1,%2")
                                     .arg(onCar.x())
                                     .arg(onCar.y())));
            }
        }
    }
    // Most of the wheel stands inside the picture, under its arch.
    QVERIFY(wheelPixelsOnCar > 1000);
}

// QTEST_MAIN creates the application object and runs every private slot in turn.
QTEST_MAIN(TestPictures)
#include "TestPictures.moc"
