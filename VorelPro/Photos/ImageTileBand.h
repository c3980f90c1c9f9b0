#pragma once

#include <QGraphicsItem>
#include <QRectF>

// A horizontal band of the photo grid that holds the tiles whose top lies in it, at their scene
// places (the band stays at the origin). The scene then walks a few thousand bands per paint
// instead of every tile, and skips a band's tiles unless the band meets the exposed area. Draws
// nothing and takes no input itself. GUI thread.
class ImageTileBand : public QGraphicsItem
{
public:
    enum
    {
        Type = UserType + 1
    };

    ImageTileBand();

    // The band grows to cover a tile placed at rect.
    void include(const QRectF& rect);
    // A new layout fits the band to its tiles' new places: cleared, grown by each tile left in
    // the grid, then set once; a band with none left shows nothing.
    void startFit() { m_fit = QRectF(); }
    void fitAround(const QRectF& rect) { m_fit |= rect; }
    void finishFit();

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF m_rect;
    QRectF m_fit;
};
