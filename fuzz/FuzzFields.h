// Value and wheel texts held as strings that behave like the editor's text
// fields, wired the way the editor wires them: a text that changes runs its
// field's change handling before the setter returns (every handler looks the
// current vehicle's line up again by its key), and setting the text a field
// already holds runs nothing.
#pragma once

#include "GameData.h"
#include "VehicleFields.h"

#include <QByteArray>
#include <QString>

#include <array>

class FuzzFields : public VehicleFields
{
public:
    explicit FuzzFields(GameData &data) : m_data(data) {}

    FuzzFields(const FuzzFields &) = delete;
    FuzzFields &operator=(const FuzzFields &) = delete;

    // Shows the vehicle's handling values, as choosing it in the list does.
    void showHandling(const QByteArray &key)
    {
        m_key = key;
        m_data.LoadVehic(m_data.FindLine(key), *this);
    }

    // Shows the vehicle's wheel fields, as choosing it in the list does after
    // the handling values.
    void showDefinition(const QByteArray &key)
    {
        m_key = key;
        m_data.LoadIDE(m_data.FindIDELine(key), *this);
    }

    QString valueText(int index) const override { return m_values.at(size_t(index)); }
    void setValueText(int index, const QString &text) override
    {
        QString &value = m_values.at(size_t(index));
        if (value == text)
            return;
        value = text;
        ++valueChanges;
        m_data.UpdateVehic(m_key, *this);
    }

    QString rimText() const override { return m_rim; }
    void setRimText(const QString &text) override { setWheelText(m_rim, text); }

    QString wheelSizeText() const override { return m_wheelSize; }
    void setWheelSizeText(const QString &text) override { setWheelText(m_wheelSize, text); }

    int valueChanges = 0;
    int wheelChanges = 0;

private:
    void setWheelText(QString &field, const QString &text)
    {
        if (field == text)
            return;
        field = text;
        ++wheelChanges;
        m_data.UpdateIDE(m_data.FindIDELine(m_key), *this);
    }

    GameData &m_data;
    QByteArray m_key;
    std::array<QString, ValueCount> m_values;
    QString m_rim;
    QString m_wheelSize;
};
