// Value and wheel fields held as plain strings, behaving like the editor's
// real text fields: a setter that changes the text runs the change callback
// before it returns, and setting the text a field already holds runs nothing.
// Tests wire the callbacks to whatever the field's change handling should do.
#pragma once

#include "VehicleFields.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

class StringFields : public VehicleFields
{
public:
    StringFields() : m_values(ValueCount) {}

    std::function<void(int index)> onValueChanged;
    std::function<void()> onWheelChanged;

    QString valueText(int index) const override
    {
        if (!inRange(index))
            return QString();
        return m_values.at(index);
    }

    void setValueText(int index, const QString &text) override
    {
        if (!inRange(index) || m_values.at(index) == text)
            return;
        m_values[index] = text;
        if (onValueChanged)
            onValueChanged(index);
    }

    QString rimText() const override { return m_rim; }
    void setRimText(const QString &text) override { setWheelText(m_rim, text); }

    QString wheelSizeText() const override { return m_wheelSize; }
    void setWheelSizeText(const QString &text) override { setWheelText(m_wheelSize, text); }

    // All 32 value texts, for comparing what two showings put in the fields.
    QStringList values() const { return m_values; }

private:
    static bool inRange(int index)
    {
        if (index >= 0 && index < ValueCount)
            return true;
        QTest::qFail("value field index out of range", __FILE__, __LINE__);
        return false;
    }

    void setWheelText(QString &field, const QString &text)
    {
        if (field == text)
            return;
        field = text;
        if (onWheelChanged)
            onWheelChanged();
    }

    QStringList m_values;
    QString m_rim;
    QString m_wheelSize;
};
