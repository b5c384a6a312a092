// The places of the labels on the editor's four pages. A label that names a
// vehicle column takes its caption and help text from that column
// (VehicleColumns), which every view shares; the few others carry their own.
//
// Texts are plain ASCII and are shown exactly as they stand, spelling
// included. Positions are in twips (15 to a pixel at 96 dots per inch),
// relative to the page container that holds the label.
#pragma once

#include <QList>

#include <QString>

struct FieldLabel
{
    const char *name; // objectName, e.g. "lblMass"
    int column;       // the vehicle column it names, -1 when none
    int page;         // 0 pctSize (General), 1 pctEngine, 2 pctSuspension, 3 pctWheels
    int left, top, width, height;
    int valueIndex;          // txtValue index on the same row, -1 when none
    const char *ownCaption;  // only where column is -1
    const char *ownHelpText; // only where column is -1; "" when the label has none

    QString caption() const;  // "Mass:"
    QString helpText() const; // the tooltip, empty when the label has none
};

// In page order, and within a page from the top row down.
const QList<FieldLabel> &FieldLabels();
