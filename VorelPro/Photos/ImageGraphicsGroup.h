#pragma once

#include <functional>

#include <QGraphicsItem>
#include <QList>
#include <QString>

class ImageGraphicsItem;
class ImageListGraphicsView;

// The 30-pixel header of one day in the photo grid: a tri-state box for the whole day, the
// date and a badge with the day's photo count. Owns the day's items and keeps how many are
// selected; the grid places the items. GUI thread.
class ImageGraphicsGroup : public QGraphicsItem
{
public:
    ImageGraphicsGroup(const QString& date, ImageListGraphicsView* view);
    ~ImageGraphicsGroup() override;

    void setHeaderWidth(int nWidth);
    int headerWidth() const { return m_nHeaderWidth; }
    void setDate(const QString& date);
    QString date() const { return m_strDate; }
    void setForNoSelected(bool bNoSelection);

    // The item's selection joins the day's count; the grid has counted it with its plan.
    void addImage(ImageGraphicsItem* item);
    // Takes every item for which isTaken holds out of the day with its selection, in one pass,
    // handing each to onTaken as it goes; the items stay in the scene.
    void takeImages(const std::function<bool(ImageGraphicsItem*)>& isTaken,
                    const std::function<void(ImageGraphicsItem*)>& onTaken);
    ImageGraphicsItem* imageItem(int nIndex) const;
    int imageCount() const { return m_obLItems.size(); }
    bool isEmpty() const { return m_obLItems.isEmpty(); }
    QList<ImageGraphicsItem*>& allImages() { return m_obLItems; }

    int checkState() const { return m_nCheckState; }
    int checkedCount() const { return m_nCheckedCount; }
    // The items raise and lower the count as their selection changes, giving their size; the
    // grid keeps its own count and size of selected photos from it.
    void addCheckedCount(int nDelta, quint64 nSize);

    void updateCheckState();
    // A whole-day change that notifies once, through the last item.
    void selectAll(bool bSelect);
    // The grid has ticked or cleared every entry: the day's count and box follow, without any
    // notification.
    void followGridTick(bool bSelect);

    // Where the badge's count text starts, for a day of n photos.
    static int CountTextX(int nHeaderWidth, int nCount);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void ForceState(bool bSelect);

    ImageListGraphicsView* m_pView;
    QList<ImageGraphicsItem*> m_obLItems;
    QString m_strDate;
    int m_nCheckState = 0;
    int m_nHeaderWidth = 690;
    int m_nCheckedCount = 0;
    bool m_bNoSelection = false;
};
