// The captions, help texts and places of the labels on the editor's four
// pages. The window builds its page labels from this table alone, so a
// caption or a help text is changed here and nowhere else.
//
// Texts are plain ASCII and are shown exactly as they stand, spelling
// included. Positions are in twips (15 to a pixel at 96 dots per inch),
// relative to the page container that holds the label.
#pragma once

#include <QList>

struct FieldLabel
{
    const char *name;     // objectName, e.g. "lblMass"
    const char *caption;  // "Mass:"
    const char *helpText; // the tooltip, "" when the label has none
    int page;             // 0 pctSize (General), 1 pctEngine, 2 pctSuspension, 3 pctWheels
    int left, top, width, height;
    int valueIndex; // txtValue index on the same row, -1 when none
};

// In page order, and within a page from the top row down.
const QList<FieldLabel> &FieldLabels();
