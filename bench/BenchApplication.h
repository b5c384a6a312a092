// The application object of the benchmark: it can report each event once the
// receiver has handled it in full, which is where a handler that runs inside
// an event (the window's start-up runs inside its activation) ends.
#pragma once

#include <QApplication>

#include <functional>

class BenchApplication : public QApplication
{
public:
    BenchApplication(int &argc, char **argv);

    // Called after every event, with its receiver, once handled.
    std::function<void(QObject *, QEvent *)> afterEvent;

    bool notify(QObject *receiver, QEvent *event) override;
};
