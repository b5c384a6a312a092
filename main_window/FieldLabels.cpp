#include "FieldLabels.h"

namespace {

// A label stands in the page's left column and ends a little before the
// field column, so its caption never runs under the field. Rows below the
// eighth on the General page, and every row on the Suspension page, sit 60
// twips lower than their field; the others share the field's Top.
constexpr int LabelHeight = 255;
constexpr int GeneralWidth = 2880 - 120;
constexpr int EngineWidth = 1980 - 120;
constexpr int SuspensionWidth = 2940 - 120;

} // namespace

const QList<FieldLabel> &FieldLabels()
{
    static const QList<FieldLabel> labels = {
        {"lblMass", "Mass:",
         "The higher, the more you can push other vehicles around. Anything greater than 0, 1500 "
         "is an average mass.",
         0, 60, 60, GeneralWidth, LabelHeight, 0},
        {"lblDimX",
         "Width (x):", "How wide does the game think the car is? Not how wide it appears.", 0, 60,
         360, GeneralWidth, LabelHeight, 1},
        {"lblDimY",
         "Length (y):", "How long does the game think the car is? Not how long it appears.", 0, 60,
         660, GeneralWidth, LabelHeight, 2},
        {"lblDimZ",
         "Height (z):", "How tall does the game think the car is? Not how tall it appears.", 0, 60,
         960, GeneralWidth, LabelHeight, 3},
        {"lblCentX", "CentreOfMass.x:",
         "Where is the weight centered on the width? -1 Closer to rear, and 1 is Closer to front",
         0, 60, 1260, GeneralWidth, LabelHeight, 4},
        {"lblCentY", "CentreOfMass.y:",
         "Where is the weight centered on the length? -1 Closer to rear, and 1 is Closer to front",
         0, 60, 1560, GeneralWidth, LabelHeight, 5},
        {"lblCentZ", "CentreOfMass.z:",
         "Where is the weight centered on the height? -1 Closer to rear, and 1 is Closer to front",
         0, 60, 1860, GeneralWidth, LabelHeight, 6},
        {"lblPercSub", "Percent Submerged:",
         "How far under water does the car float when you accidently drive in? 10-90 works I "
         "think.",
         0, 60, 2160, GeneralWidth, LabelHeight, 7},
        {"lblSeatOffset", "Seat Offset:",
         "I'm not sure but I think this is how far over from the left the seat is in the vehicle.",
         0, 60, 2520, GeneralWidth, LabelHeight, 22},
        {"lblCollDamage", "Collision Damage Multiplier:",
         "How much can it take before it explodes? 0 will never explode from running into things. "
         "A high value of 1 or so will explode very quickly.",
         0, 60, 2820, GeneralWidth, LabelHeight, 23},
        {"lblValue", "Monetary Value:",
         "How much is it worth? I don't think this really matters because where it is driven is "
         "stored in another file.",
         0, 60, 3120, GeneralWidth, LabelHeight, 24},
        {"lblFlags", "Flags:", "Click on the edit button to change these.", 0, 60, 3420,
         GeneralWidth, LabelHeight, 29},
        {"lblFrontLights", "Front Lights:", "(0 = long, 1 = small, 2 = big, 3 = tall)", 0, 60, 3720,
         GeneralWidth, LabelHeight, 30},
        {"lblRearLights", "Rear Lights:", "(0 = long, 1 = small, 2 = big, 3 = tall)", 0, 60, 4020,
         GeneralWidth, LabelHeight, 31},
        {"lblTractMulti", "Traction Multiplier:",
         "How well does the car stick to the road? 0-3 or so. 1.5 to 2 is recommended by me for a "
         "sporty car.",
         1, 60, 60, EngineWidth, LabelHeight, 8},
        {"lblTractLoss", "Traction Loss:",
         "I'm not sure on this one...I've found a value around 1.0 works best though.", 1, 60, 360,
         EngineWidth, LabelHeight, 9},
        {"lblTractBias", "Traction Bias:",
         "Where is the traction best? [0.0-1.0] Closer to 0 is in the front, closer to 1 is in the "
         "back.",
         1, 60, 660, EngineWidth, LabelHeight, 10},
        {"lblNumGears", "Number of Gears:",
         "How many gears does the transmission have? Fennick also says that values of 6 or 7 seem "
         "to have a totally adverse effect on the modified car. I have not tested this.",
         1, 60, 960, EngineWidth, LabelHeight, 11},
        {"lblMaxVel",
         "Max Velocity:", "How fast can the car go? 450 is a fast car. 200 is an average car.", 1,
         60, 1260, EngineWidth, LabelHeight, 12},
        {"lblAccel", "Engine Acceleration:",
         "How fast does the car speed up? 30 is about normal, values of 60 are very fast.", 1, 60,
         1560, EngineWidth, LabelHeight, 13},
        {"lblDriveType",
         "Drive Type:", "Is it 4 wheel drive, rear wheel drive or front wheel drive? [4/R/F]", 1,
         60, 1860, EngineWidth, LabelHeight, 14},
        {"lblEngType",
         "Engine Type:", "What kind of fuel does it use? [P/D/E] (Petrol, Desiel, Electric)", 1, 60,
         2160, EngineWidth, LabelHeight, 15},
        {"lblDecel", "Brake Deceleration:",
         "How fast does it slow down? Most cars have around 10 but I like it at least 20.", 1, 60,
         2460, EngineWidth, LabelHeight, 16},
        {"lblBrakeBias", "Brake Bias:",
         "Where is the brake deceleration best? [0.0-1.0] Closer to 0 is in the front, closer to 1 "
         "is in the back.",
         1, 60, 2760, EngineWidth, LabelHeight, 17},
        {"lblABS",
         "ABS:", "Do the brakes have an Anti-Lock Braking System? [1/0] 1 for yes, 0 for no.", 1,
         60, 3060, EngineWidth, LabelHeight, 18},
        {"lblSteerLock", "Steering Lock:",
         "How far can you turn the wheels? [0-~40] 40 is a very touchy value. You will turn very "
         "sharp with 40.",
         1, 60, 3420, EngineWidth, LabelHeight, 19},
        {"lblForce", "Suspension Force Level:",
         "How much force needs to be applied before the suspension pushes back? This value should "
         "be not changed much, otherwise the car gets very bouncy.",
         2, 60, 120, SuspensionWidth, LabelHeight, 20},
        {"lblDamping", "Suspension Damping Level:",
         "How much does the suspension push back? This value should be not changed much, otherwise "
         "the car gets very bouncy or can't drive at all.",
         2, 60, 420, SuspensionWidth, LabelHeight, 21},
        {"lblUpLimit", "Suspension Upper Limit:",
         "How low will the car go when the shocks are completely compressed? Negative values are "
         "higher. -0.1 is a very lifted car.",
         2, 60, 720, SuspensionWidth, LabelHeight, 25},
        {"lblLowLimit", "Suspension Lower Limit:",
         "How high will the car go when the shocks are completely stretched? Negative values are "
         "higher. -0.5 is a very lifted car.",
         2, 60, 1020, SuspensionWidth, LabelHeight, 26},
        {"lblSuspBias", "Suspension Bias:",
         "Do you want the car leaning forward or backward? [0-1] 1 is the nose straight up in the "
         "air. 0.5 is flat. 0 is the tail end up in the air.",
         2, 60, 1320, SuspensionWidth, LabelHeight, 27},
        {"lblAntiDive", "Anti Dive Multiplier:",
         "\"Possibly the 'Spoiler Effect' \" - Fennick, sounds good to me.", 2, 60, 1620,
         SuspensionWidth, LabelHeight, 28},
        {"lblRim", "Rim Type:",
         "Choose the type of rims you want on this car. If you are going to use the wheel mod then "
         "just type in the number that you have associated with it.",
         3, 60, 180, 1395, LabelHeight, -1},
        {"lblSize", "Wheel Size:",
         "How big are the wheels on this car? 0.7 is average, 0.9 is getting somewhat larger.", 3,
         60, 2940, 1395, LabelHeight, -1},
        {"lblDisclaimer",
         "If these values have nothing or something not listed in them, DON'T CHANGE THEM! It "
         "could totally screw everything over.",
         "", 3, 60, 3300, 4695, 795, -1},
    };
    return labels;
}
