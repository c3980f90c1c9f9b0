#pragma once

#include <QPen>
#include <QStyledItemDelegate>

class QTableView;

// Paints items as the styled delegate does and adds a light line along each item's bottom
// edge. Owned by the table it was made for. GUI thread.
class BRLineDelegate : public QStyledItemDelegate
{
public:
    explicit BRLineDelegate(QTableView* table);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QPen m_penLine;
    [[maybe_unused]] QTableView* m_pTable;
};
