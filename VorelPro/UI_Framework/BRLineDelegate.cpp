#include "BRLineDelegate.h"

#include <QPainter>
#include <QTableView>

// The table is the parent, so a delegate nobody deletes goes with its table; one deleted by
// its creator simply leaves the table's children.
BRLineDelegate::BRLineDelegate(QTableView* table) : QStyledItemDelegate(table), m_pTable(table)
{
    const Qt::PenStyle style = table ? table->gridStyle() : Qt::SolidLine;
    m_penLine = QPen(QBrush(QColor("#e6e6e6")), 0, style, Qt::SquareCap, Qt::BevelJoin);
}

void BRLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QPen penOld = painter->pen();
    painter->setPen(m_penLine);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->setPen(penOld);
}
