// Edits a table cell as the editor window's field of the same value is
// edited: the same characters are refused where they are typed or pasted,
// there is no length limit, and every keystroke is written into the
// vehicle's line at once through the undo history, the keystrokes of one
// cell merging into one undo step. So the editor window's field follows as
// the cell is typed into, and nothing waits for the editor to close.
#pragma once

#include <QStyledItemDelegate>

class EditHistory;

class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CellDelegate(EditHistory &history, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    // The cell of the table's own model, as the vehicle model's row and column.
    static QModelIndex sourceIndex(const QModelIndex &index);

    EditHistory &m_history;
    // The editor whose text is being written, whose text stays as typed.
    mutable QWidget *m_writing = nullptr;
};
