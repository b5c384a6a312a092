// Saving the chart as an image: a PNG of the chart as shown, at the screen's
// resolution or twice it, under the name the file dialog gives; nothing at
// all when the dialog is cancelled; and a message naming the file and the
// reason when it cannot be written.
#include "ChartKit.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <optional>

using namespace ChartKit;
using namespace WindowKit;

// Builds on ChartWindowTest's fixture; every test saves through the fake platform's dialog, whose
// answers the test queues before clicking.
class TestChartImage : public ChartWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void writesAPngOfTheChosenResolution_data();
    void writesAPngOfTheChosenResolution();
    void cancellingWritesNothing();
    void aFileThatCannotBeWrittenIsReported_data();
    void aFileThatCannotBeWrittenIsReported();

private:
    // cancellingWritesNothing queues no answer and expects no file, so an empty answer queue
    // stands for a cancelled dialog.
    void save() { QTest::mouseClick(part<QWidget>(*chart(), "cmdSaveImage"), Qt::LeftButton); }

    // A new folder for each test.
    std::optional<QTemporaryDir> m_images;
};

void TestChartImage::initTestCase()
{
    isolate();
}

// A fresh folder per test keeps files from earlier rows out of the folder listing that
// cancellingWritesNothing compares.
void TestChartImage::init()
{
    m_images.emplace();
    QVERIFY(m_images->isValid());
    openEditor();
    QVERIFY(openChart());
}

// The windows close before the folder is removed with its files.
void TestChartImage::cleanup()
{
    closeWindows();
    m_images.reset();
}

void TestChartImage::writesAPngOfTheChosenResolution_data()
{
    QTest::addColumn<bool>("points");
    QTest::addColumn<int>("scale");
    QTest::newRow("bars, the screen's") << false << 1;
    QTest::newRow("bars, twice the screen's") << false << 2;
    QTest::newRow("points, twice the screen's") << true << 2;
}

// The chart's kind and resolution are chosen before the click, since the image is taken from the
// chart as shown at that moment.
void TestChartImage::writesAPngOfTheChosenResolution()
{
    QFETCH(bool, points);
    QFETCH(int, scale);
    chooseTwoValues(*chart(), points);
    auto *resolution = part<QComboBox>(*chart(), "cmbImageScale");
    QVERIFY(pickEntry(resolution, resolution->findData(scale)));
    // The data tag names the file, e.g. "chart bars, the screen's.png", so each row writes its own
    // file.
    const QString path = m_images->filePath(
        QStringLiteral("chart %1.png").arg(QLatin1String(QTest::currentDataTag())));
    m_platform->saveFileAnswers << path;
    save();

    QVERIFY(m_platform->messages.isEmpty());
    // The first suggested name follows the charted columns: Mass alone for bars, both columns for
    // points.
    QCOMPARE(QFileInfo(m_platform->saveFileSuggestions.value(0)).fileName(),
             points ? QStringLiteral("Mass and Max Velocity.png") : QStringLiteral("Mass.png"));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // The view's size in device pixels; with a 600x400 view at ratio 2 this is 1200x800, and a
    // file at scale 2 must then be 2400x1600.
    const QSize shown = chart()->view()->size() * chart()->view()->devicePixelRatioF();
    QCOMPARE(image.size(), shown * scale);
    // The chart as shown, marks and all: BRAVO's mark has the colour there
    // that it has on the screen.
    QPoint onBravo = pointOnRow(*chart(), Bravo);
    // A bar's mark point lies on its end, so moving 4 pixels down lands on the bar's fill.
    if (!points)
        onBravo.ry() += 4;
    const QImage onScreen = chart()->view()->grab().toImage();
    const qreal ratio = onScreen.devicePixelRatio();
    // The point is in logical pixels; the ratio turns it into grab pixels, and the scale then
    // turns it into file pixels.
    const QColor shownColour = onScreen.pixelColor(onBravo * ratio);
    // This rules out matching the background against the background.
    QVERIFY(shownColour != QColor(Qt::white));
    QCOMPARE(image.pixelColor(onBravo * ratio * scale), shownColour);
    if (scale == 1) {
        // A file keeps no pixel ratio.
        QImage same = image.convertToFormat(onScreen.format());
        // Given the grab's format and ratio, the comparison rests on the pixels alone.
        same.setDevicePixelRatio(ratio);
        QCOMPARE(same, onScreen);
    }
}

// Nothing is queued, so the dialog is cancelled: it is asked exactly once, no message appears, and
// the folder stays empty.
void TestChartImage::cancellingWritesNothing()
{
    save();
    QCOMPARE(m_platform->saveFileSuggestions.size(), 1);
    QVERIFY(m_platform->messages.isEmpty());
    QCOMPARE(QDir(m_images->path()).entryList(QDir::Files), QStringList());
}

// Each name gives a path that cannot be created as a file.
void TestChartImage::aFileThatCannotBeWrittenIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("in a folder that does not exist") << QStringLiteral("no such folder/chart.png");
    QTest::newRow("in a file, as if a folder") << QStringLiteral("a file/chart.png");
    QTest::newRow("in place of a folder") << QStringLiteral("a folder");
}

void TestChartImage::aFileThatCannotBeWrittenIsReported()
{
    QFETCH(QString, name);
    // Both obstacles are made for every row, and the test checks at the end that the failed save
    // left them untouched.
    QVERIFY(TempGame::write(m_images->filePath(QStringLiteral("a file")), "not a folder"));
    QVERIFY(QDir(m_images->path()).mkpath(QStringLiteral("a folder")));
    const QString path = m_images->filePath(name);
    m_platform->saveFileAnswers << path;
    save();

    QCOMPARE(m_platform->messages.size(), 1);
    const FakePlatform::Message message = m_platform->messages.front();
    QCOMPARE(message.icon, Platform::MessageIcon::Warning);
    // The message must have exactly two lines: the native path in the first line and a non-empty
    // reason in the second.
    const QStringList lines = message.text.split(u'\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(
        lines.at(0),
        QStringLiteral("The chart was not saved as \"%1\".").arg(QDir::toNativeSeparators(path)));
    QVERIFY2(!lines.at(1).trimmed().isEmpty(), "no reason given");
    QCOMPARE(TempGame::read(m_images->filePath(QStringLiteral("a file"))),
             QByteArray("not a folder"));
    QVERIFY(QFileInfo(m_images->filePath(QStringLiteral("a folder"))).isDir());
}

QTEST_MAIN(TestChartImage)
#include "TestChartImage.moc"
