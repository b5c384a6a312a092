#include "CellDelegate.h"

#include "EditHistory.h"
#include "HistoryKeys.h"
#include "TextField.h"
#include "ValueValidator.h"

#include <QAbstractProxyModel>
#include <QLineEdit>
#include <QPersistentModelIndex>

CellDelegate::CellDelegate(EditHistory &history, QObject *parent)
    : QStyledItemDelegate(parent), m_history(history)
{
}

QModelIndex CellDelegate::sourceIndex(const QModelIndex &index)
{
    QModelIndex source = index;
    while (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(source.model()))
        source = proxy->mapToSource(source);
    return source;
}

QWidget *CellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &index) const
{
    QLineEdit *editor = TextField::create(parent);
    editor->setObjectName(QStringLiteral("txtCell"));
    // Ctrl+Z in a cell undoes through the one history, not the cell's own.
    m_history.keys().watch(editor);
    editor->setFrame(false);
    editor->setValidator(new ValueValidator(index.column(), editor));
    const QPersistentModelIndex cell(sourceIndex(index));
    connect(editor, &QLineEdit::textEdited, this, [this, editor, cell](const QString &text) {
        if (!cell.isValid())
            return;
        m_writing = editor;
        m_history.setValue(cell.row(), cell.column(), text, true);
        m_writing = nullptr;
    });
    return editor;
}

void CellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The view fills the editor again on every change of the row; the text
    // being typed stays as typed, and an unchanged text keeps the cursor
    // where it is.
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line || editor == m_writing)
        return;
    const QString text = index.data(Qt::EditRole).toString();
    if (line->text() != text)
        line->setText(text);
}

void CellDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const
{
    // Every keystroke was written as it was typed.
}
