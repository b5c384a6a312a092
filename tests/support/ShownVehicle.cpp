/*
 * Carries out ShownVehicle's calls against its GameData. show() and showRow() both end in
 * showAt(), which picks the row, shows it and refreshes the cached field texts, counting each text
 * that differs. Every setter ends in setText(), which encodes the text, stores it and writes it
 * into the vehicle.
 */
#include "ShownVehicle.h"

#include "Cp1252.h"

#include <QtGlobal>

void ShownVehicle::show(const QByteArray &key)
{
    // The first entry of that key, else the first whose key finds the same
    // line (the lookups ignore case).
    int row = -1;
    const std::optional<int> line = m_data.FindLine(key);
    for (int k = 0; k < m_data.VehicleCount() && row < 0; ++k) {
        if (m_data.Vehicles().at(k).key == key)
            row = k;
    }
    // Runs only when no entry has exactly this key and the key finds a line: "abc" then matches an
    // entry "ABC", because FindLine ignores case.
    for (int k = 0; k < m_data.VehicleCount() && row < 0 && line; ++k) {
        if (m_data.FindLine(m_data.Vehicles().at(k).key) == line)
            row = k;
    }
    showAt(row, key);
}

void ShownVehicle::showRow(int row)
{
    showAt(row, m_data.Vehicles().at(row).key);
}

void ShownVehicle::showAt(int row, const QByteArray &key)
{
    m_key = key;
    m_row = row;
    if (m_row >= 0)
        m_data.ShowVehicle(m_row);
    for (int column = 0; column < VehicleColumn::Count; ++column) {
        // With no row (-1) every field becomes empty, so each field that held text counts one
        // change.
        const QString text = m_row >= 0 ? Cp1252::decode(m_data.Value(m_row, column)) : QString();
        if (text != m_texts[size_t(column)]) {
            m_texts[size_t(column)] = text;
            ++changes(column);
        }
    }
}

QString ShownVehicle::valueText(int index) const
{
    if (index < 0 || index >= HandlingLine::ValueCount)
        qFatal("value field %d does not exist", index);
    return m_texts[size_t(index)];
}

QStringList ShownVehicle::values() const
{
    return QStringList(m_texts.begin(), m_texts.begin() + HandlingLine::ValueCount);
}

bool ShownVehicle::setValueText(int index, const QString &text)
{
    if (index < 0 || index >= HandlingLine::ValueCount)
        qFatal("value field %d does not exist", index);
    return setText(index, text);
}

bool ShownVehicle::setRimText(const QString &text)
{
    return setText(VehicleColumn::WheelModel, text);
}

bool ShownVehicle::setWheelSizeText(const QString &text)
{
    return setText(VehicleColumn::WheelScale, text);
}

bool ShownVehicle::setText(int column, const QString &text)
{
    QByteArray bytes;
    if (!Cp1252::encode(text, &bytes))
        return false;
    // Typing the text already held counts nothing and writes nothing, yet still succeeds.
    if (m_texts[size_t(column)] == text)
        return true;
    m_texts[size_t(column)] = text;
    ++changes(column);
    // With no vehicle on show, only the field's text changes.
    if (m_row >= 0)
        m_data.SetValue(m_row, column, bytes);
    return true;
}
