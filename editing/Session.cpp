#include "Session.h"

Session::Session(QObject *parent) : QObject(parent) {}

void Session::load(const QString &gameDir)
{
    m_vehicles.load(gameDir);
    m_history.clear();
}

SaveResult Session::save(const SaveOptions &options, FileWriter &writer)
{
    SaveResult result = m_vehicles.save(options, writer);
    if (result.ok())
        m_history.markSaved();
    return result;
}
