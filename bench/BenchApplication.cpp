/*
 * Hands every event to QApplication first and only then to afterEvent, returning QApplication's
 * result.
 */
#include "BenchApplication.h"

BenchApplication::BenchApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool BenchApplication::notify(QObject *receiver, QEvent *event)
{
    const bool handled = QApplication::notify(receiver, event);
    if (afterEvent)
        afterEvent(receiver, event);
    return handled;
}
