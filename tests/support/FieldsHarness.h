// String fields wired to a GameData the way the editor window wires its
// fields: every value change rebuilds the current vehicle's handling line,
// every wheel change rewrites its definition line, each looked up again from
// the current key. Counts the rebuilds so tests can see what a change ran.
#pragma once

#include "GameData.h"
#include "StringFields.h"

#include <QByteArray>

class FieldsHarness : public StringFields
{
public:
    explicit FieldsHarness(GameData &data) : m_data(data)
    {
        onValueChanged = [this](int) {
            ++valueRebuilds;
            m_data.UpdateVehic(m_key, *this);
        };
        onWheelChanged = [this] {
            ++wheelRebuilds;
            m_data.UpdateIDE(m_data.FindIDELine(m_key), *this);
        };
    }

    FieldsHarness(const FieldsHarness &) = delete;
    FieldsHarness &operator=(const FieldsHarness &) = delete;

    // Shows a vehicle as choosing its list entry does: the handling values
    // first, then the wheel fields.
    void show(const QByteArray &key)
    {
        m_key = key;
        m_data.LoadVehic(m_data.FindLine(key), *this);
        m_data.LoadIDE(m_data.FindIDELine(key), *this);
    }

    const QByteArray &key() const { return m_key; }

    int valueRebuilds = 0;
    int wheelRebuilds = 0;

private:
    GameData &m_data;
    QByteArray m_key;
};
