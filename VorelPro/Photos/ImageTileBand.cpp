#include "ImageTileBand.h"

ImageTileBand::ImageTileBand()
{
    setFlag(QGraphicsItem::ItemContainsChildrenInShape);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

void ImageTileBand::include(const QRectF& rect)
{
    const QRectF united = m_rect.isNull() ? rect : m_rect.united(rect);
    if (united != m_rect) {
        prepareGeometryChange();
        m_rect = united;
    }
}

void ImageTileBand::fitToTiles()
{
    const QRectF rect = childrenBoundingRect();
    if (rect != m_rect) {
        prepareGeometryChange();
        m_rect = rect;
    }
}

void ImageTileBand::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter);
    Q_UNUSED(option);
    Q_UNUSED(widget);
}
