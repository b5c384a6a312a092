// What the model needs of the editor's fields: the 32 value texts of a
// handling line and the two wheel texts of a definition line.
//
// A setter must behave like a real text field: when the text changes, the
// field's change handling (the rebuild of the current line) runs before the
// setter returns; setting the text a field already holds runs nothing.
#pragma once

#include <QString>

class VehicleFields
{
public:
    static constexpr int ValueCount = 32;

    virtual ~VehicleFields() = default;

    virtual QString valueText(int index) const = 0;
    virtual void setValueText(int index, const QString &text) = 0;

    virtual QString rimText() const = 0; // wheel model id
    virtual void setRimText(const QString &text) = 0;

    virtual QString wheelSizeText() const = 0; // wheel scale
    virtual void setWheelSizeText(const QString &text) = 0;
};
