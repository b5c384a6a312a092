// Help on hover that wraps at a readable width.
//
// Qt's tool tip window word-wraps its text only when the text is rich text
// (or wider than the whole screen), so a plain help text of a few sentences
// runs on in one line, wider than the editor. Rich text alone is not enough
// either: Qt then shapes the text to a box of about 5 by 3, which breaks a
// short sentence into lines of two or three words. So a text wider than a
// readable measure (60 characters) is given as rich text in a box of that
// width, where Qt's text layout breaks its lines, and a shorter one stays
// plain, on one line. The words are the plain text's either way.
#pragma once

#include <QString>

class QWidget;

// The plain text as a tool tip for the current tool tip font.
QString HelpTip(const QString &plainText);

// Sets the widget's tool tip to HelpTip(plainText), and its accessible
// description to the plain text itself, which assistive tools would otherwise
// read from the tool tip, markup included.
void SetHelpTip(QWidget *widget, const QString &plainText);
