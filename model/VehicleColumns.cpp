#include "VehicleColumns.h"

namespace {

struct Column
{
    const char *caption;
    const char *helpText;
};

const Column Columns[VehicleColumn::Count] = {
    {"Mass:",
     "The higher, the more you can push other vehicles around. Anything greater than 0, 1500 "
     "is an average mass."},
    {"Width (x):", "How wide does the game think the car is? Not how wide it appears."},
    {"Length (y):", "How long does the game think the car is? Not how long it appears."},
    {"Height (z):", "How tall does the game think the car is? Not how tall it appears."},
    {"CentreOfMass.x:",
     "Where is the weight centered on the width? -1 Closer to rear, and 1 is Closer to front"},
    {"CentreOfMass.y:",
     "Where is the weight centered on the length? -1 Closer to rear, and 1 is Closer to front"},
    {"CentreOfMass.z:",
     "Where is the weight centered on the height? -1 Closer to rear, and 1 is Closer to front"},
    {"Percent Submerged:",
     "How far under water does the car float when you accidently drive in? 10-90 works I "
     "think."},
    {"Traction Multiplier:",
     "How well does the car stick to the road? 0-3 or so. 1.5 to 2 is recommended by me for a "
     "sporty car."},
    {"Traction Loss:",
     "I'm not sure on this one...I've found a value around 1.0 works best though."},
    {"Traction Bias:",
     "Where is the traction best? [0.0-1.0] Closer to 0 is in the front, closer to 1 is in the "
     "back."},
    {"Number of Gears:",
     "How many gears does the transmission have? Fennick also says that values of 6 or 7 seem "
     "to have a totally adverse effect on the modified car. I have not tested this."},
    {"Max Velocity:", "How fast can the car go? 450 is a fast car. 200 is an average car."},
    {"Engine Acceleration:",
     "How fast does the car speed up? 30 is about normal, values of 60 are very fast."},
    {"Drive Type:", "Is it 4 wheel drive, rear wheel drive or front wheel drive? [4/R/F]"},
    {"Engine Type:", "What kind of fuel does it use? [P/D/E] (Petrol, Desiel, Electric)"},
    {"Brake Deceleration:",
     "How fast does it slow down? Most cars have around 10 but I like it at least 20."},
    {"Brake Bias:",
     "Where is the brake deceleration best? [0.0-1.0] Closer to 0 is in the front, closer to 1 "
     "is in the back."},
    {"ABS:", "Do the brakes have an Anti-Lock Braking System? [1/0] 1 for yes, 0 for no."},
    {"Steering Lock:",
     "How far can you turn the wheels? [0-~40] 40 is a very touchy value. You will turn very "
     "sharp with 40."},
    {"Suspension Force Level:",
     "How much force needs to be applied before the suspension pushes back? This value should "
     "be not changed much, otherwise the car gets very bouncy."},
    {"Suspension Damping Level:",
     "How much does the suspension push back? This value should be not changed much, otherwise "
     "the car gets very bouncy or can't drive at all."},
    {"Seat Offset:",
     "I'm not sure but I think this is how far over from the left the seat is in the vehicle."},
    {"Collision Damage Multiplier:",
     "How much can it take before it explodes? 0 will never explode from running into things. "
     "A high value of 1 or so will explode very quickly."},
    {"Monetary Value:",
     "How much is it worth? I don't think this really matters because where it is driven is "
     "stored in another file."},
    {"Suspension Upper Limit:",
     "How low will the car go when the shocks are completely compressed? Negative values are "
     "higher. -0.1 is a very lifted car."},
    {"Suspension Lower Limit:",
     "How high will the car go when the shocks are completely stretched? Negative values are "
     "higher. -0.5 is a very lifted car."},
    {"Suspension Bias:",
     "Do you want the car leaning forward or backward? [0-1] 1 is the nose straight up in the "
     "air. 0.5 is flat. 0 is the tail end up in the air."},
    {"Anti Dive Multiplier:", "\"Possibly the 'Spoiler Effect' \" - Fennick, sounds good to me."},
    {"Flags:", "Click on the edit button to change these."},
    {"Front Lights:", "(0 = long, 1 = small, 2 = big, 3 = tall)"},
    {"Rear Lights:", "(0 = long, 1 = small, 2 = big, 3 = tall)"},
    {"Rim Type:",
     "Choose the type of rims you want on this car. If you are going to use the wheel mod then "
     "just type in the number that you have associated with it."},
    {"Wheel Size:",
     "How big are the wheels on this car? 0.7 is average, 0.9 is getting somewhat larger."},
};

const Column *columnAt(int column)
{
    if (column < 0 || column >= VehicleColumn::Count)
        return nullptr;
    return &Columns[column];
}

} // namespace

namespace VehicleColumn {

QString caption(int column)
{
    const Column *entry = columnAt(column);
    return entry ? QString::fromLatin1(entry->caption) : QString();
}

QString name(int column)
{
    QString text = caption(column);
    if (text.endsWith(u':'))
        text.chop(1);
    return text;
}

QString helpText(int column)
{
    const Column *entry = columnAt(column);
    return entry ? QString::fromLatin1(entry->helpText) : QString();
}

} // namespace VehicleColumn
