/*
 * Holds the fixed table of label places and resolves each label's caption and help text. The table
 * is built once, on the first call, and handed out by reference. A label that names a column
 * (column 0 or above) takes both texts from VehicleColumn; the label with column -1 takes them
 * from its own strings. Each entry lists, in order: name, column, page, left, top, width, height,
 * value index, own caption and own help text.
 */
#include "FieldLabels.h"

#include "VehicleColumns.h"

namespace {

// A label stands in the page's left column and ends a little before the
// field column, so its caption never runs under the field. Rows below the
// eighth on the General page, and every row on the Suspension page, sit 60
// twips lower than their field; the others share the field's Top.
constexpr int LabelHeight = 255;
// Each label starts at Left 60, so a General label ends at 60 + 2760 = 2820 twips, and the other
// pages work the same way with their own figures.
constexpr int GeneralWidth = 2880 - 120;
constexpr int EngineWidth = 1980 - 120;
constexpr int SuspensionWidth = 2940 - 120;

} // namespace

const QList<FieldLabel> &FieldLabels()
{
    // General rows step 300 twips (60, 360, … 2160), then jump 360 to 2520 after the eighth row.
    // Engine rows step 300 too, with 360 before lblSteerLock. Suspension rows start at 120. On the
    // pages 0 to 2, valueIndex equals column. The two wheel labels name columns 32 and 33 but have
    // no txtValue index.
    static const QList<FieldLabel> labels = {
        {"lblMass", 0, 0, 60, 60, GeneralWidth, LabelHeight, 0, nullptr, nullptr},
        {"lblDimX", 1, 0, 60, 360, GeneralWidth, LabelHeight, 1, nullptr, nullptr},
        {"lblDimY", 2, 0, 60, 660, GeneralWidth, LabelHeight, 2, nullptr, nullptr},
        {"lblDimZ", 3, 0, 60, 960, GeneralWidth, LabelHeight, 3, nullptr, nullptr},
        {"lblCentX", 4, 0, 60, 1260, GeneralWidth, LabelHeight, 4, nullptr, nullptr},
        {"lblCentY", 5, 0, 60, 1560, GeneralWidth, LabelHeight, 5, nullptr, nullptr},
        {"lblCentZ", 6, 0, 60, 1860, GeneralWidth, LabelHeight, 6, nullptr, nullptr},
        {"lblPercSub", 7, 0, 60, 2160, GeneralWidth, LabelHeight, 7, nullptr, nullptr},
        {"lblSeatOffset", 22, 0, 60, 2520, GeneralWidth, LabelHeight, 22, nullptr, nullptr},
        {"lblCollDamage", 23, 0, 60, 2820, GeneralWidth, LabelHeight, 23, nullptr, nullptr},
        {"lblValue", 24, 0, 60, 3120, GeneralWidth, LabelHeight, 24, nullptr, nullptr},
        {"lblFlags", 29, 0, 60, 3420, GeneralWidth, LabelHeight, 29, nullptr, nullptr},
        {"lblFrontLights", 30, 0, 60, 3720, GeneralWidth, LabelHeight, 30, nullptr, nullptr},
        {"lblRearLights", 31, 0, 60, 4020, GeneralWidth, LabelHeight, 31, nullptr, nullptr},
        {"lblTractMulti", 8, 1, 60, 60, EngineWidth, LabelHeight, 8, nullptr, nullptr},
        {"lblTractLoss", 9, 1, 60, 360, EngineWidth, LabelHeight, 9, nullptr, nullptr},
        {"lblTractBias", 10, 1, 60, 660, EngineWidth, LabelHeight, 10, nullptr, nullptr},
        {"lblNumGears", 11, 1, 60, 960, EngineWidth, LabelHeight, 11, nullptr, nullptr},
        {"lblMaxVel", 12, 1, 60, 1260, EngineWidth, LabelHeight, 12, nullptr, nullptr},
        {"lblAccel", 13, 1, 60, 1560, EngineWidth, LabelHeight, 13, nullptr, nullptr},
        {"lblDriveType", 14, 1, 60, 1860, EngineWidth, LabelHeight, 14, nullptr, nullptr},
        {"lblEngType", 15, 1, 60, 2160, EngineWidth, LabelHeight, 15, nullptr, nullptr},
        {"lblDecel", 16, 1, 60, 2460, EngineWidth, LabelHeight, 16, nullptr, nullptr},
        {"lblBrakeBias", 17, 1, 60, 2760, EngineWidth, LabelHeight, 17, nullptr, nullptr},
        {"lblABS", 18, 1, 60, 3060, EngineWidth, LabelHeight, 18, nullptr, nullptr},
        {"lblSteerLock", 19, 1, 60, 3420, EngineWidth, LabelHeight, 19, nullptr, nullptr},
        {"lblForce", 20, 2, 60, 120, SuspensionWidth, LabelHeight, 20, nullptr, nullptr},
        {"lblDamping", 21, 2, 60, 420, SuspensionWidth, LabelHeight, 21, nullptr, nullptr},
        {"lblUpLimit", 25, 2, 60, 720, SuspensionWidth, LabelHeight, 25, nullptr, nullptr},
        {"lblLowLimit", 26, 2, 60, 1020, SuspensionWidth, LabelHeight, 26, nullptr, nullptr},
        {"lblSuspBias", 27, 2, 60, 1320, SuspensionWidth, LabelHeight, 27, nullptr, nullptr},
        {"lblAntiDive", 28, 2, 60, 1620, SuspensionWidth, LabelHeight, 28, nullptr, nullptr},
        {"lblRim", 32, 3, 60, 180, 1395, LabelHeight, -1, nullptr, nullptr},
        {"lblSize", 33, 3, 60, 2940, 1395, LabelHeight, -1, nullptr, nullptr},
        {"lblDisclaimer", -1, 3, 60, 3300, 4695, 795, -1,
         "If these values have nothing or something not listed in them, DON'T CHANGE THEM! It "
         "could totally screw everything over.",
         ""},
    };
    return labels;
}

QString FieldLabel::caption() const
{
    // Only the label with column -1 reads ownCaption; the others hold nullptr there, so this
    // branch never reaches it for them.
    return column >= 0 ? VehicleColumn::caption(column) : QString::fromLatin1(ownCaption);
}

QString FieldLabel::helpText() const
{
    // The disclaimer's own help text is "", so fromLatin1 gives an empty string and the label has
    // no tooltip.
    return column >= 0 ? VehicleColumn::helpText(column) : QString::fromLatin1(ownHelpText);
}
