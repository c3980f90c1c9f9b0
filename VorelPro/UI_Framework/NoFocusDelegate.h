#pragma once

#include <QStyledItemDelegate>

// Paints items as the styled delegate does, without a focus frame. GUI thread.
class NoFocusDelegate : public QStyledItemDelegate
{
public:
    explicit NoFocusDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
