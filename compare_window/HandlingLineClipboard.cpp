#include "HandlingLineClipboard.h"

#include "EditHistory.h"
#include "HandlingPaste.h"
#include "PastePreview.h"
#include "Platform.h"
#include "VehicleTableModel.h"

#include <QClipboard>
#include <QGuiApplication>

namespace HandlingLineClipboard {

namespace {

const QString Title = QStringLiteral("Paste Handling Lines");

// A pasted line may run to hundreds of characters; the message shows its
// beginning, which holds the name.
QString shortened(const QString &line)
{
    constexpr qsizetype Shown = 60;
    return line.size() <= Shown ? line : line.left(Shown) + QStringLiteral("...");
}

} // namespace

void copy(const GameData &data, const QList<int> &rows)
{
    // With no vehicle chosen the clipboard keeps what it holds.
    const QString lines = HandlingPaste::copiedLines(data, rows);
    if (!lines.isEmpty())
        QGuiApplication::clipboard()->setText(lines);
}

PastePreview *paste(EditHistory &history, int chosenRow, Platform &platform, QWidget *owner)
{
    HandlingPaste::Parsed parsed = HandlingPaste::parse(QGuiApplication::clipboard()->text());
    if (parsed.problem) {
        const HandlingPaste::Problem &problem = *parsed.problem;
        platform.showMessage(owner, Platform::MessageIcon::Warning, Title,
                             QStringLiteral("Nothing was pasted: line %1 cannot be taken.\n\n"
                                            "%2\n\n%3")
                                 .arg(problem.number)
                                 .arg(shortened(problem.text.trimmed()), problem.reason));
        return nullptr;
    }
    if (parsed.lines.isEmpty()) {
        platform.showMessage(owner, Platform::MessageIcon::Warning, Title,
                             QStringLiteral("The clipboard holds no handling line: a vehicle's "
                                            "name followed by its 32 values."));
        return nullptr;
    }
    auto *preview = new PastePreview(history, std::move(parsed.lines), chosenRow, owner);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // Nothing may change the vehicles while the preview lists what would.
    preview->setWindowModality(Qt::ApplicationModal);
    preview->show();
    return preview;
}

} // namespace HandlingLineClipboard
