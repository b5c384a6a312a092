// Everything the editor holds for one run: the game's files as read and
// edited (GameData), the item model of every vehicle over them, and the one
// undo history of every change. It is made once, in main(), and given to
// every window, so that each window is a view of the same vehicles and every
// change, wherever it is made, is a step of the same history.
#pragma once

#include "EditHistory.h"
#include "GameData.h"
#include "VehicleTableModel.h"

#include <QObject>

class Session : public QObject
{
    Q_OBJECT

public:
    explicit Session(QObject *parent = nullptr);

    const GameData &data() const { return m_data; }
    VehicleTableModel &vehicles() { return m_vehicles; }
    EditHistory &history() { return m_history; }

    // Reads the game folder: every view is reset, and the history forgets
    // every step of the folder before.
    void load(const QString &gameDir);

    // Writes both files (see GameData::Save). When both were written, the
    // history marks the values as saved.
    SaveResult save(const SaveOptions &options = {}, FileWriter &writer = FileWriter::system());

private:
    GameData m_data;
    VehicleTableModel m_vehicles{m_data};
    EditHistory m_history{m_vehicles};
};
