// A vehicle on show the way the editor window shows it, for tests, fuzz
// targets and the benchmark: choosing a vehicle shows its handling values and
// then its wheel fields, and the texts are kept as the window's fields keep
// them; typing into a field writes the changed text into the vehicle's line at
// once, the line looked up again from the vehicle's key each time, and typing
// the text a field already holds writes nothing.
#pragma once

#include "GameData.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

class ShownVehicle
{
public:
    explicit ShownVehicle(GameData &data) : m_data(data) {}

    ShownVehicle(const ShownVehicle &) = delete;
    ShownVehicle &operator=(const ShownVehicle &) = delete;

    // Shows the vehicle whose key this is: LoadVehic on its handling line,
    // then LoadIDE on its definition line. A key without a line clears the
    // fields.
    void show(const QByteArray &key);
    // Shows the vehicle of a row of the vehicle list.
    void showRow(int row);

    const QByteArray &key() const { return m_key; }

    QString valueText(int index) const;
    // All 32 value texts, to compare what two showings put in the fields.
    QStringList values() const;
    QString rimText() const { return m_rim; }
    QString wheelSizeText() const { return m_wheelSize; }

    // Typing into a field. False, changing nothing, when the files' code page
    // cannot hold the text, which the window refuses.
    bool setValueText(int index, const QString &text);
    bool setRimText(const QString &text);
    bool setWheelSizeText(const QString &text);

    // How often a text changed, on show or typed: what the fields' change
    // signals would count.
    int valueChanges = 0;
    int wheelChanges = 0;

private:
    bool setWheelText(QString &field, const QString &text);
    void writeWheels();

    GameData &m_data;
    QByteArray m_key;
    std::array<QString, HandlingLine::ValueCount> m_values;
    QString m_rim;
    QString m_wheelSize;
};
