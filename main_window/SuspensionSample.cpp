/*
 * Lays a caption, a car picture and two wheel pictures over the suspension page. placeWheels moves
 * each wheel up or down from a limit text and a scale, and keeps each wheel's new Top in twips.
 */
#include "SuspensionSample.h"

#include "Cp1252.h"
#include "ProgramLook.h"
#include "VehicleColumns.h"
#include "WindowParts.h"

#include <QLabel>

#include <cmath>
#include <limits>
#include <optional>

using ProgramLook::boldArial;
using ProgramLook::twipRect;
using ProgramLook::TwipsPerPixel;

namespace {

// The wheels stand at this Top (twips) for a limit of 0.
constexpr double WheelBaseTop = 3060;

} // namespace

SuspensionSample::SuspensionSample(QWidget *page) : QWidget(page)
{
    setObjectName(QStringLiteral("SuspensionSample"));
    // Clicks pass through this overlay to the page's own widgets beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The overlay covers the whole page, so the twip rects below are page coordinates too.
    setGeometry(page->rect());
    lblSuspSamp =
        WindowParts::addLabel(this, "lblSuspSamp", QStringLiteral("Suspension Layout Sample:"),
                              boldArial(9), Qt::white, twipRect(60, 1920, 1035, 735));
    lblSuspSamp->setWordWrap(true);
    imgCar = WindowParts::addPicture(this, "imgCar", QStringLiteral(":/pictures/imgCar.png"),
                                     twipRect(60, 1980, 4560, 1545));
    const QString wheel = QStringLiteral(":/pictures/wheel.png");
    RearWheel = WindowParts::addPicture(this, "RearWheel", wheel, twipRect(540, 3000, 750, 750));
    FrontWheel = WindowParts::addPicture(this, "FrontWheel", wheel, twipRect(3420, 3000, 750, 750));
}

void SuspensionSample::placeWheels(const QString &limit, double scale)
{
    // Each wheel reads the limit on its own, and a wheel whose step fails
    // keeps its place.
    const auto place = [&limit, scale](QLabel *wheel, float &top) {
        QByteArray bytes;
        if (!Cp1252::encode(limit, &bytes))
            return;
        const std::optional<double> value = VehicleColumn::number(bytes);
        if (!value)
            return;
        // For example, a scale of 1000 and a limit of 0.5 give 3060 − 500 = 2560 twips, so a
        // larger limit places the wheel higher.
        const double result = WheelBaseTop - scale * *value;
        // The result must fit a float, because the Top is kept as a float.
        if (!std::isfinite(result) || std::abs(result) > std::numeric_limits<float>::max())
            return;
        const float twips = static_cast<float>(result);
        // The position in pixels must also stay within QWIDGETSIZE_MAX before qRound turns it into
        // an int.
        if (std::abs(twips / TwipsPerPixel) > QWIDGETSIZE_MAX)
            return;
        top = twips;
        // Only the vertical position changes; the wheel keeps its x.
        wheel->move(wheel->x(), qRound(twips / TwipsPerPixel));
    };
    place(RearWheel, m_rearWheelTop);
    place(FrontWheel, m_frontWheelTop);
}
