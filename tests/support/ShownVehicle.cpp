#include "ShownVehicle.h"

#include "Cp1252.h"

#include <QtGlobal>

namespace {

void requireField(int index)
{
    if (index < 0 || index >= HandlingLine::ValueCount)
        qFatal("value field %d does not exist", index);
}

} // namespace

void ShownVehicle::show(const QByteArray &key)
{
    m_key = key;
    const HandlingLine::Values values = m_data.LoadVehic(m_data.FindLine(key));
    for (int k = 0; k < HandlingLine::ValueCount; ++k) {
        const QString text = Cp1252::decode(values.values[size_t(k)]);
        if (text != m_values[size_t(k)]) {
            m_values[size_t(k)] = text;
            ++valueChanges;
        }
    }
    const std::optional<DefinitionLine::Wheels> wheels = m_data.LoadIDE(m_data.FindIDELine(key));
    for (auto [field, text] : {std::pair{&m_rim, wheels ? wheels->model : QByteArray()},
                               std::pair{&m_wheelSize, wheels ? wheels->scale : QByteArray()}}) {
        if (Cp1252::decode(text) != *field) {
            *field = Cp1252::decode(text);
            ++wheelChanges;
        }
    }
}

void ShownVehicle::showRow(int row)
{
    show(m_data.Vehicles().at(row).key);
}

QString ShownVehicle::valueText(int index) const
{
    requireField(index);
    return m_values[size_t(index)];
}

QStringList ShownVehicle::values() const
{
    return QStringList(m_values.begin(), m_values.end());
}

bool ShownVehicle::setValueText(int index, const QString &text)
{
    requireField(index);
    QByteArray bytes;
    if (!Cp1252::encode(text, &bytes))
        return false;
    if (m_values[size_t(index)] == text)
        return true;
    m_values[size_t(index)] = text;
    ++valueChanges;
    if (const std::optional<int> line = m_data.FindLine(m_key))
        m_data.UpdateVehic(*line, index, bytes);
    return true;
}

bool ShownVehicle::setRimText(const QString &text)
{
    return setWheelText(m_rim, text);
}

bool ShownVehicle::setWheelSizeText(const QString &text)
{
    return setWheelText(m_wheelSize, text);
}

bool ShownVehicle::setWheelText(QString &field, const QString &text)
{
    if (!Cp1252::canEncode(text))
        return false;
    if (field == text)
        return true;
    field = text;
    ++wheelChanges;
    writeWheels();
    return true;
}

void ShownVehicle::writeWheels()
{
    const std::optional<int> ide = m_data.FindIDELine(m_key);
    if (!ide)
        return;
    QByteArray model;
    QByteArray scale;
    Cp1252::encode(m_rim, &model);
    Cp1252::encode(m_wheelSize, &scale);
    m_data.UpdateIDE(*ide, model, scale);
}
