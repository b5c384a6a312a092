// The side view of a car on the Suspension page whose two wheels show a
// suspension limit: they stand lower the larger the limit. It covers its page
// behind the page's controls and takes no mouse input, so the labels and
// fields under and over it keep their tooltips and clicks.
#pragma once

#include <QWidget>

class QLabel;

class SuspensionSample : public QWidget
{
    Q_OBJECT

public:
    // The wheels move by the limit times this many twips: more when "Upper"
    // or "Lower" is clicked than after a limit is edited.
    static constexpr double ClickScale = 350;
    static constexpr double EditScale = 250;

    explicit SuspensionSample(QWidget *page);

    // Places both wheels for a limit typed as text with a full stop as the
    // decimal point, whatever the user's locale. A text that is not a number,
    // or a place outside what a window can show, leaves the wheels where they
    // are.
    void placeWheels(const QString &limit, double scale);

    // The wheels' Top in twips, as last placed; the pictures stand at the
    // nearest pixel.
    float RearWheelTop() const { return m_rearWheelTop; }
    float FrontWheelTop() const { return m_frontWheelTop; }

private:
    QLabel *lblSuspSamp = nullptr;
    QLabel *imgCar = nullptr;
    QLabel *RearWheel = nullptr;
    QLabel *FrontWheel = nullptr;
    float m_rearWheelTop = 3000;
    float m_frontWheelTop = 3000;
};
