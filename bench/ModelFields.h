// The 32 value texts and the two wheel texts held as strings and wired to a
// GameData the way the editor window wires its fields: a change of a value
// rebuilds the current vehicle's handling line, a change of a wheel text its
// definition line, each looked up again from the current identifier. Setting
// the text a field already holds runs nothing, as with a real text field.
#pragma once

#include "GameData.h"
#include "VehicleFields.h"

#include <QByteArray>
#include <QString>

#include <array>

class ModelFields : public VehicleFields
{
public:
    explicit ModelFields(GameData &data) : data(data) {}

    // Shows a vehicle as choosing its list entry does.
    void Show(const QByteArray &key)
    {
        current = key;
        data.LoadVehic(data.FindLine(key), *this);
        data.LoadIDE(data.FindIDELine(key), *this);
    }

    QString valueText(int index) const override { return values[size_t(index)]; }
    void setValueText(int index, const QString &text) override
    {
        if (values[size_t(index)] == text)
            return;
        values[size_t(index)] = text;
        data.UpdateVehic(current, *this);
    }

    QString rimText() const override { return rim; }
    void setRimText(const QString &text) override { setWheelText(rim, text); }

    QString wheelSizeText() const override { return wheelSize; }
    void setWheelSizeText(const QString &text) override { setWheelText(wheelSize, text); }

private:
    void setWheelText(QString &field, const QString &text)
    {
        if (field == text)
            return;
        field = text;
        data.UpdateIDE(data.FindIDELine(current), *this);
    }

    GameData &data;
    QByteArray current;
    std::array<QString, ValueCount> values;
    QString rim;
    QString wheelSize;
};
