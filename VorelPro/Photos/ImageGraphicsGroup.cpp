/*
 * Draws a day's header and keeps the day's selected count in step with its tiles. A tile that
 * changes reports through addCheckedCount, which adjusts the count here and passes the change on
 * to the view. The box state is separate: it moves only when updateCheckState derives it from the
 * count or ForceState sets it. A click on the box goes from mousePressEvent through selectAll to
 * the tiles.
 */
#include "ImageGraphicsGroup.h"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "CommonTools.h"
#include "ImageGraphicsItem.h"
#include "ImageListGraphicsView.h"

namespace
{

constexpr int kHeaderHeight = 30;

struct GroupPictures
{
    QPixmap selected;
    QPixmap normal;
    QPixmap half;
};

const GroupPictures& Pictures()
{
    // Built on the first paint, when the application object that QPixmap needs exists, and shared
    // by all groups.
    static const GroupPictures pictures = [] {
        const QString folder = CommonTools::GetGSkinImagePath();
        return GroupPictures{QPixmap(folder + "checkbox2_selected.png"),
                             QPixmap(folder + "checkbox2_normal.png"),
                             QPixmap(folder + "checkbox2_half_selected.png")};
    }();
    return pictures;
}

// How many times the badge widens by one digit: once per power of ten from 10000 on.
int WideSteps(int nCount)
{
    int nSteps = 0;
    // 9999 gives 0 steps, 10000 gives 1 and 100000 gives 2. The 64-bit p can pass the largest int,
    // so the loop ends for any count.
    for (qint64 p = 10000; p <= nCount; p *= 10) {
        ++nSteps;
    }
    return nSteps;
}

} // namespace

ImageGraphicsGroup::ImageGraphicsGroup(const QString& date, ImageListGraphicsView* view)
    : m_pView(view), m_strDate(date)
{
    setZValue(0);
    setFlags(QGraphicsItem::ItemIsPanel);
    setAcceptHoverEvents(true);
}

ImageGraphicsGroup::~ImageGraphicsGroup()
{
    // Deletes only the items still listed. Those handed out by takeImages are no longer the
    // group's to free.
    qDeleteAll(m_obLItems);
    m_obLItems.clear();
}

void ImageGraphicsGroup::setHeaderWidth(int nWidth)
{
    // Must come before the width changes, because boundingRect depends on it and the scene has to
    // note the old area first.
    prepareGeometryChange();
    m_nHeaderWidth = nWidth;
}

void ImageGraphicsGroup::setDate(const QString& date)
{
    m_strDate = date;
    update();
}

void ImageGraphicsGroup::setForNoSelected(bool bNoSelection)
{
    m_bNoSelection = bNoSelection;
}

void ImageGraphicsGroup::addImage(ImageGraphicsItem* item)
{
    m_obLItems.append(item);
    // Only the count moves here; the box keeps its state until updateCheckState or ForceState
    // runs.
    if (item->isSelected()) {
        ++m_nCheckedCount;
    }
}

void ImageGraphicsGroup::addCheckedCount(int nDelta, quint64 nSize)
{
    m_nCheckedCount += nDelta;
    if (m_pView) {
        m_pView->CountSelected(nDelta, nSize);
    }
}

void ImageGraphicsGroup::takeImages(const std::function<bool(ImageGraphicsItem*)>& isTaken,
                                    const std::function<void(ImageGraphicsItem*)>& onTaken)
{
    QList<ImageGraphicsItem*> kept;
    kept.reserve(m_obLItems.size());
    for (ImageGraphicsItem* item : qAsConst(m_obLItems)) {
        if (!isTaken(item)) {
            kept.append(item);
            continue;
        }
        // The counts drop before onTaken receives the item, so they do not depend on what the
        // callback does with it.
        if (item->isSelected()) {
            --m_nCheckedCount;
            if (m_pView) {
                m_pView->CountSelected(-1, item->fileSize());
            }
        }
        onTaken(item);
    }
    // The remaining items keep their order. The box is not recomputed here, so that is left to the
    // caller.
    if (kept.size() != m_obLItems.size()) {
        m_obLItems.swap(kept);
    }
}

ImageGraphicsItem* ImageGraphicsGroup::imageItem(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_obLItems.size() ? m_obLItems.at(nIndex) : nullptr;
}

void ImageGraphicsGroup::updateCheckState()
{
    // 0 is none, 1 is some and 2 is all selected. Testing for zero first makes an empty day 0,
    // although its count also equals its size.
    int nState = 1;
    if (m_nCheckedCount == 0) {
        nState = 0;
    } else if (m_nCheckedCount == m_obLItems.size()) {
        nState = 2;
    }
    if (nState != m_nCheckState) {
        m_nCheckState = nState;
        update();
    }
}

void ImageGraphicsGroup::ForceState(bool bSelect)
{
    m_nCheckState = bSelect ? 2 : 0;
    update();
}

void ImageGraphicsGroup::selectAll(bool bSelect)
{
    if (m_obLItems.isEmpty()) {
        return;
    }
    // The silent form still moves the counts of the day and the view, but spares each tile its own
    // repaint and box update. The view is repainted once at the end.
    for (int i = 0; i < m_obLItems.size() - 1; ++i) {
        m_obLItems.at(i)->setSelectedForAll(bSelect);
    }
    m_obLItems.last()->setSelected(bSelect);
    ForceState(bSelect);
    if (m_pView) {
        m_pView->updateViewport();
    }
}

void ImageGraphicsGroup::followGridTick(bool bSelect)
{
    // Set outright, since addCheckedCount would also pass the change to the view's CountSelected.
    m_nCheckedCount = bSelect ? m_obLItems.size() : 0;
    ForceState(bSelect);
}

int ImageGraphicsGroup::CountTextX(int nHeaderWidth, int nCount)
{
    // With width 690 and 25000 photos: 687, less 4, 5 and 5 is 673, less 9.5 for one wide step is
    // 663.5, cut to 663.
    double x = nHeaderWidth - 3;
    if (nCount >= 10) {
        x -= 4;
    }
    if (nCount >= 100) {
        x -= 5;
    }
    if (nCount >= 1000) {
        x -= 5;
    }
    x -= 9.5 * WideSteps(nCount);
    return static_cast<int>(x);
}

QRectF ImageGraphicsGroup::boundingRect() const
{
    return QRectF(0, 0, m_nHeaderWidth, kHeaderHeight);
}

QPainterPath ImageGraphicsGroup::shape() const
{
    QPainterPath path;
    path.addRect(2, 2, m_nHeaderWidth - 2, 28);
    return path;
}

void ImageGraphicsGroup::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    const GroupPictures& pictures = Pictures();
    painter->save();
    if (!m_bNoSelection) {
        const QPixmap& box =
            m_nCheckState == 2 ? pictures.selected : (m_nCheckState == 0 ? pictures.normal : pictures.half);
        painter->drawPixmap(QRect(17, 8, 12, 12), box);
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen = painter->pen();
    pen.setColor(QColor(190, 203, 190, 255));
    painter->setPen(pen);
    painter->drawLine(38, 7, 38, 21);

    painter->setRenderHint(QPainter::Antialiasing, true);
    QFont font = widget ? widget->font() : painter->font();
    font.setPixelSize(14);
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(QPen(Qt::gray));
    painter->drawText(QPointF(44, 20), m_strDate);

    painter->setRenderHint(QPainter::Antialiasing, false);
    pen = painter->pen();
    pen.setColor(QColor(219, 234, 219, 255));
    painter->setPen(pen);
    painter->drawLine(5, 27, m_nHeaderWidth + 23, 27);

    painter->setRenderHint(QPainter::Antialiasing, true);
    const int nCount = m_obLItems.size();
    // Measured with the bold 14-pixel font set above, so this must follow setFont.
    const int nDigitWidth = QFontMetrics(painter->font()).horizontalAdvance(QStringLiteral("0"));
    const int d = WideSteps(nCount) * nDigitWidth;
    painter->setBrush(QBrush(QColor(213, 213, 213, 255)));
    painter->setPen(QPen(Qt::white));
    // The badge grows to the left only: its right edge is always the header width plus 20,
    // whatever d is.
    painter->drawRoundedRect(QRectF(m_nHeaderWidth - d - 18, 6, d + 38, 18), 5, 5, Qt::AbsoluteSize);
    painter->drawText(QPoint(CountTextX(m_nHeaderWidth, nCount), 20), QString::number(nCount));
    painter->restore();
}

void ImageGraphicsGroup::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event);
}

void ImageGraphicsGroup::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event);
}

void ImageGraphicsGroup::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Accepted even when the press misses the box, so it does not go on to an item beneath the
    // header.
    event->accept();
    const QPointF pos = event->pos();
    if (m_bNoSelection || event->button() != Qt::LeftButton || !(pos.x() > 12 && pos.x() < 28) ||
        !(pos.y() > 8 && pos.y() < 24)) {
        return;
    }
    // A day still being made gets its remaining tiles first, so the click reaches all of them.
    if (m_pView) {
        m_pView->finishLoading();
    }
    // An empty or half-ticked box selects the whole day and a full one clears it. The target is
    // read before updateCheckState, which may change the state.
    const bool bTarget = m_nCheckState != 2;
    updateCheckState();
    selectAll(bTarget);
}

void ImageGraphicsGroup::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Q_UNUSED(event);
}
