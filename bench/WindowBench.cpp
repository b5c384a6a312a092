#include "WindowBench.h"

#include "Baselines.h"
#include "BenchApplication.h"
#include "FakePlatform.h"
#include "Stopwatch.h"
#include "frmTarvik.h"
#include "sillyButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

constexpr qint64 StartUpTimeoutMs = 120000;
const QString SavedMessage = QStringLiteral("File Saved Successfully!");

QString lastMessage(const FakePlatform &platform)
{
    return platform.messages.isEmpty() ? QString() : platform.messages.last().text;
}

template <class Widget> Widget *child(const QWidget &window, const char *name)
{
    return window.findChild<Widget *>(QLatin1String(name));
}

// Shows the window and lets it run its start-up. Returns the milliseconds
// from its reading the stored directory to the end of the activation in
// which it did so (the first vehicle's values are then in the fields; the
// repaint that follows is not counted), or -1 when it never started.
double startWindow(frmTarvik &window, FakePlatform &platform)
{
    auto *app = static_cast<BenchApplication *>(QCoreApplication::instance());
    const int readsBefore = platform.storedReads;
    double elapsed = -1;
    app->afterEvent = [&](QObject *receiver, QEvent *event) {
        if (elapsed < 0 && receiver == &window && event->type() == QEvent::ActivationChange &&
            platform.storedReads > readsBefore)
            elapsed = double(platform.sinceStoredRead.nsecsElapsed()) / 1e6;
    };
    window.show();
    window.activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (elapsed < 0 && waited.elapsed() < StartUpTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    app->afterEvent = nullptr;
    return elapsed;
}

// Types one character, then takes it away again with Backspace, alternately,
// timing each keystroke.
double timeKeystrokes(QLineEdit *field, int repetitions)
{
    field->setFocus();
    field->end(false);
    int run = 0;
    return Stopwatch::MedianMs(repetitions, [&] {
        QTest::keyClick(field, run++ % 2 == 0 ? Qt::Key_5 : Qt::Key_Backspace);
    });
}

// Presses Edit..., and once the flags editor is open ticks its first box and
// presses OK. Returns false when the editor did not open.
bool flagsEditorRoundTrip(QPushButton *cmdFlags)
{
    bool answered = false;
    bool done = false;
    int tries = 0;
    // Looks for the editor from inside its event loop; should that loop not be
    // running yet, it looks again a little later.
    std::function<void()> answer = [&] {
        QWidget *editor = QApplication::activeModalWidget();
        if (!editor && ++tries < 1000) {
            QTimer::singleShot(0, answer);
            return;
        }
        done = true;
        if (!editor)
            return;
        auto *box = editor->findChild<QCheckBox *>(QStringLiteral("chkFlag_0"));
        auto *ok = editor->findChild<sillyButton *>(QStringLiteral("cmdOK"));
        if (!box || !ok) {
            editor->close();
            return;
        }
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(ok, Qt::LeftButton);
        answered = true;
    };
    QTimer::singleShot(0, answer);
    QTest::mouseClick(cmdFlags, Qt::LeftButton);
    // The timer refers to this call's variables, so it must have run out first.
    while (!done)
        QCoreApplication::processEvents();
    return answered;
}

struct Controls
{
    QComboBox *cmbVehicles = nullptr;
    QLineEdit *txtValue0 = nullptr;
    QLineEdit *txtWheelSize = nullptr;
    QLineEdit *txtFlags = nullptr;
    QPushButton *cmdFlags = nullptr;
    sillyButton *cmdSave = nullptr;

    explicit Controls(const QWidget &window)
        : cmbVehicles(child<QComboBox>(window, "cmbVehicles")),
          txtValue0(child<QLineEdit>(window, "txtValue_0")),
          txtWheelSize(child<QLineEdit>(window, "txtWheelSize")),
          txtFlags(child<QLineEdit>(window, "txtValue_29")),
          cmdFlags(child<QPushButton>(window, "cmdFlags")),
          cmdSave(child<sillyButton>(window, "cmdSave"))
    {
    }

    bool complete() const
    {
        return cmbVehicles && txtValue0 && txtWheelSize && txtFlags && cmdFlags && cmdSave;
    }
};

} // namespace

WindowBench::Figures WindowBench::Run(const QString &gameDir, int repetitions,
                                      const Interleaved &interleaved)
{
    Figures figures;
    FakePlatform platform;
    platform.stored = gameDir;

    // A fresh window for every start-up; building and closing it is not timed.
    QList<double> startUps;
    // A fresh session too, as a program just started makes it.
    std::unique_ptr<::Session> session;
    std::unique_ptr<frmTarvik> window;
    for (int i = 0; i < repetitions; ++i) {
        window.reset();
        session = std::make_unique<::Session>();
        window = std::make_unique<frmTarvik>(*session, platform);
        if (interleaved.beforeStartUp)
            interleaved.beforeStartUp();
        const double ms = startWindow(*window, platform);
        if (ms < 0) {
            figures.error = QStringLiteral("the window did not start up");
            return figures;
        }
        startUps.append(ms);
    }
    figures.startUp = Stopwatch::Median(startUps);

    const Controls controls(*window);
    if (!controls.complete()) {
        figures.error = QStringLiteral("a control was not found by its name");
        return figures;
    }
    QComboBox *list = controls.cmbVehicles;
    const int count = list->count();
    if (count < 3 || controls.txtValue0->text().isEmpty()) {
        figures.error = QStringLiteral("no vehicle was shown after start-up");
        return figures;
    }

    // Each choice is made from another entry, so that the fields change.
    const int quick = repetitions * 3 + 1;
    const int middle = count / 2;
    int missed = 0;
    auto press = [list](Qt::Key key) { QTest::keyClick(list, key); };
    auto expect = [list, &missed](int row) { missed += list->currentIndex() == row ? 0 : 1; };
    figures.chooseFirst = Stopwatch::MedianMs(
        quick, [&] { press(Qt::Key_Home); }, [&] { press(Qt::Key_End); });
    expect(0);
    figures.chooseLast = Stopwatch::MedianMs(
        quick, [&] { press(Qt::Key_End); }, [&] { press(Qt::Key_Home); });
    expect(count - 1);
    figures.chooseMiddle = Stopwatch::MedianMs(
        quick, [&] { press(Qt::Key_Down); },
        [&] {
            press(Qt::Key_Home);
            // Moves the list without choosing, so that Down chooses the middle.
            list->setCurrentIndex(middle - 1);
        });
    expect(middle);
    if (missed > 0) {
        figures.error = QStringLiteral("a key did not choose the expected entry");
        return figures;
    }

    figures.valueKeystroke = timeKeystrokes(controls.txtValue0, quick);
    figures.wheelKeystroke = timeKeystrokes(controls.txtWheelSize, quick);

    // Every OK ticks the first flag the other way, so the flag field changes.
    bool flipped = true;
    figures.flagsOk = Stopwatch::MedianMs(quick, [&] {
        const QString before = controls.txtFlags->text();
        flipped = flagsEditorRoundTrip(controls.cmdFlags) && flipped &&
                  controls.txtFlags->text() != before;
    });
    if (!flipped) {
        figures.error = QStringLiteral("the flags editor did not change the flag field");
        return figures;
    }

    const qsizetype messagesBefore = platform.messages.size();
    figures.save = Stopwatch::MedianMs(
        repetitions, [&] { QTest::mouseClick(controls.cmdSave, Qt::LeftButton); },
        [&] {
            if (interleaved.beforeSave)
                interleaved.beforeSave();
            Baselines::SettleDisk();
        });
    if (platform.messages.size() != messagesBefore + repetitions ||
        lastMessage(platform) != SavedMessage) {
        figures.error = QStringLiteral("saving did not report success: ") + lastMessage(platform);
        return figures;
    }
    figures.ok = true;
    return figures;
}

bool WindowBench::Session(const QString &gameDir, QString *error)
{
    FakePlatform platform;
    platform.stored = gameDir;
    ::Session session;
    frmTarvik window(session, platform);
    if (startWindow(window, platform) < 0) {
        *error = QStringLiteral("the window did not start up");
        return false;
    }
    const Controls controls(window);
    if (!controls.complete()) {
        *error = QStringLiteral("a control was not found by its name");
        return false;
    }
    // On an empty folder the same steps run, but there is nothing to save.
    QTest::keyClick(controls.cmbVehicles, Qt::Key_End);
    timeKeystrokes(controls.txtValue0, 2);
    timeKeystrokes(controls.txtWheelSize, 2);
    if (!flagsEditorRoundTrip(controls.cmdFlags)) {
        *error = QStringLiteral("the flags editor did not open");
        return false;
    }
    if (controls.cmbVehicles->count() == 0)
        return true;
    QTest::mouseClick(controls.cmdSave, Qt::LeftButton);
    if (lastMessage(platform) != SavedMessage) {
        *error = QStringLiteral("saving did not report success: ") + lastMessage(platform);
        return false;
    }
    return true;
}
