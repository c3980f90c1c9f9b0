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

void ImageTileBand::finishFit()
{
    if (m_fit != m_rect) {
        prepareGeometryChange();
        m_rect = m_fit;
    }
    // A band left with removed tiles only is passed over whole by paints and hit tests; at no
    // size it would still be looked into wherever its origin shows.
    setOpacity(m_fit.isNull() ? 0.0 : 1.0);
}

void ImageTileBand::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter);
    Q_UNUSED(option);
    Q_UNUSED(widget);
}
