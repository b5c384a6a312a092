// The flags editor: a small modal window that shows the flag word of the
// current vehicle as 27 check boxes (chkFlag[0] to chkFlag[26]) and writes it
// back into the flag field when OK is pressed. Closing it any other way
// writes nothing.
//
// What the flag word holds beyond the 27 boxes (the value 8 of the seventh
// character, characters after the seventh) is kept while the window is open
// and written back by OK, so OK without a change never changes a flag.
#pragma once

#include "FlagWord.h"

#include <QDialog>
#include <QPointer>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class sillyButton;

class FlagsEditor : public QDialog
{
    Q_OBJECT

public:
    // Opens the editor modal over owner on the text of flagField, and returns
    // when it has closed. At most one editor is open at a time: while one is
    // open, another call brings it to the front and returns at once.
    static void Edit(QLineEdit *flagField, QWidget *owner);

private:
    FlagsEditor(QLineEdit *flagField, QWidget *owner);

    void cmdOKClick();

    QPointer<QLineEdit> flagField;
    // The flag word as the window opened on it; OK keeps what no box shows.
    FlagWord::Word opened;

    QLabel *lblDisclaimer;
    std::array<QCheckBox *, FlagWord::FlagCount> chkFlag;
    sillyButton *cmdOK;
};
