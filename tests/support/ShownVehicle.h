// A vehicle on show the way the editor window shows it, for tests, fuzz
// targets and the benchmark, through the calls the window makes: choosing a
// vehicle shows it (GameData::ShowVehicle) and fills the fields from its
// values; typing into a field writes the field's text into the vehicle at
// once (GameData::SetValue), and typing the text a field already holds
// writes nothing. The fields keep their texts as typed, as the window's do.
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

    // Shows the first vehicle of the list whose key this is, or else whose
    // key finds the same handling line. A key of no vehicle clears the
    // fields.
    void show(const QByteArray &key);
    // Shows the vehicle of a row of the vehicle list.
    void showRow(int row);

    const QByteArray &key() const { return m_key; }

    QString valueText(int index) const;
    // All 32 value texts, to compare what two showings put in the fields.
    QStringList values() const;
    QString rimText() const { return m_texts[VehicleColumn::WheelModel]; }
    QString wheelSizeText() const { return m_texts[VehicleColumn::WheelScale]; }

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
    void showAt(int row, const QByteArray &key);
    bool setText(int column, const QString &text);
    int &changes(int column)
    {
        return VehicleColumn::isWheel(column) ? wheelChanges : valueChanges;
    }

    GameData &m_data;
    QByteArray m_key;
    int m_row = -1;
    std::array<QString, VehicleColumn::Count> m_texts;
};
