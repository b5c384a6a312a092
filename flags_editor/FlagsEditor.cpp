#include "FlagsEditor.h"

#include "ProgramLook.h"

#include "sillyButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const QColor Background(15, 19, 146);

} // namespace

void FlagsEditor::Edit(QLineEdit *flagField, QWidget *owner)
{
    static QPointer<FlagsEditor> open;
    if (open) {
        open->raise();
        open->activateWindow();
        return;
    }
    if (!flagField)
        return;

    auto *editor = new FlagsEditor(flagField, owner);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    open = editor;
    editor->exec();
}

FlagsEditor::FlagsEditor(QLineEdit *flagField, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      flagField(flagField)
{
    setObjectName(QStringLiteral("chkFlag"));
    setWindowTitle(QStringLiteral("Flags Editor"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(ProgramLook::pixels(5310), ProgramLook::pixels(6360));
    setFont(ProgramLook::boldArial(9));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Background);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    lblDisclaimer = new QLabel(
        QStringLiteral("Edit these at your own risk, some might cause strange things to happen."),
        this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setGeometry(ProgramLook::pixels(120), ProgramLook::pixels(60),
                               ProgramLook::pixels(5160), ProgramLook::pixels(525));

    // Made in index order, which is also their tab order.
    for (int n = 0; n < FlagWord::FlagCount; ++n) {
        const FlagWord::Flag &flag = FlagWord::Flags[n];
        auto *box = new QCheckBox(QString::fromLatin1(flag.caption), this);
        box->setObjectName(QStringLiteral("chkFlag_%1").arg(n));
        const int left = flag.column == FlagWord::Column::Left ? ProgramLook::pixels(120)
                                                               : ProgramLook::pixels(2640);
        box->setGeometry(left, ProgramLook::pixels(600 + 360 * flag.row), box->sizeHint().width(),
                         ProgramLook::pixels(255));
        chkFlag[n] = box;
    }

    cmdOK = new sillyButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(ProgramLook::pixels(1515), ProgramLook::pixels(5640),
                       ProgramLook::pixels(2295), ProgramLook::pixels(615));
    connect(cmdOK, &sillyButton::Click, this, &FlagsEditor::cmdOKClick);

    // Decoded afresh at every opening: the window lives only while it is open.
    opened = FlagWord::decode(flagField->text());
    for (int n = 0; n < FlagWord::FlagCount; ++n)
        chkFlag[n]->setChecked(opened.flags.test(n));
}

void FlagsEditor::cmdOKClick()
{
    FlagWord::Word word = opened;
    for (int n = 0; n < FlagWord::FlagCount; ++n)
        word.flags.set(n, chkFlag[n]->isChecked());
    // Setting the text runs the field's own change handling, which is what
    // stores the new flag word.
    if (flagField)
        flagField->setText(FlagWord::encode(word));
    accept();
}
