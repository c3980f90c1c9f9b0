/*
 * Paints one photo tile and turns presses on it into selection changes. Both setters go through
 * StoreSelection, which writes the tick and reports it to the group; setSelected then also
 * repaints, signals and refreshes the day's box. A paint without a thumbnail calls the load
 * callback and shows the placeholder. The image comes back through setPixmap under m_mutex, and a
 * later paint draws it.
 */
#include "ImageGraphicsItem.h"

#include <QDesktopServices>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>
#include <QUrl>
#include <QtDebug>

#include "CommonTools.h"
#include "ImageGraphicsGroup.h"

namespace
{

const QRect kThumbnailRect(0, 5, 110, 110);
const QRect kMarkRect(75, 85, 20, 20);
const QPoint kPlayMarkAt(30, 35);

// The item pictures, loaded once per process on the first paint of any item.
struct ItemPictures
{
    QPixmap selected;
    QPixmap normal;
    QPixmap placeholder;
    QPixmap play;
};

const ItemPictures& Pictures()
{
    static const ItemPictures pictures = [] {
        const QString folder = CommonTools::GetGSkinImagePath();
        return ItemPictures{QPixmap(folder + "checkbox1_selected.png"),
                            QPixmap(folder + "checkbox1_normal.png"), QPixmap(folder + "default_photo.png"),
                            QPixmap(folder + "mask_play.png")};
    }();
    return pictures;
}

// The inner area in which a press clears a selected item and hovering shows the mark.
bool InInnerArea(const QPointF& pos, int nBottom)
{
    // The edges count as inside. Presses use a bottom of 105 and hovering one of 110.
    return pos.x() >= 9 && pos.x() <= 100 && pos.y() >= 20 && pos.y() <= nBottom;
}

} // namespace

// Without data the tile has an empty path, counts as no video and keeps its tick in m_bSelected.
// The path is a constant copy, so the loader thread can read it without the mutex.
ImageGraphicsItem::ImageGraphicsItem(ImageGraphicsGroup* group, PHOTO_DATA* data)
    : m_strPath(data ? data->strPath : QString()), m_bVideo(data && data->nKind != 0), m_pData(data),
      m_pGroup(group)
{
    setZValue(0);
    setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable);
    setAcceptHoverEvents(true);
}

quint64 ImageGraphicsItem::fileSize() const
{
    return m_pData ? m_pData->nSize : 0;
}

void ImageGraphicsItem::WriteTick(PHOTO_DATA* data, bool bSelected)
{
    data->bIsChecked = bSelected;
    if (data->pPhotoInfo) {
        data->pPhotoInfo->bIsChecked = bSelected;
    }
}

bool ImageGraphicsItem::StoreSelection(bool bSelected)
{
    // Stopping on an unchanged state keeps addCheckedCount from counting the same tile twice.
    if (bSelected == isSelected()) {
        return false;
    }
    if (m_pData) {
        WriteTick(m_pData, bSelected);
    } else {
        m_bSelected = bSelected;
    }
    if (m_pGroup) {
        m_pGroup->addCheckedCount(bSelected ? 1 : -1, fileSize());
    }
    return true;
}

void ImageGraphicsItem::setSelected(bool bSelected)
{
    if (!StoreSelection(bSelected)) {
        return;
    }
    update();
    // Directly connected slots already see the new counts, but the day's box is recomputed only
    // after them.
    emit selectionChanged();
    if (m_pGroup) {
        m_pGroup->updateCheckState();
    }
}

void ImageGraphicsItem::setSelectedForAll(bool bSelected)
{
    StoreSelection(bSelected);
}

void ImageGraphicsItem::setStaticForSelected(bool bStatic)
{
    m_bStatic = bStatic;
}

void ImageGraphicsItem::setPixmap(const QImage& thumbnail)
{
    // Only stores the image. A repaint has to be asked for on the GUI thread, as
    // QGraphicsItem::update is not for other threads.
    QMutexLocker locker(&m_mutex);
    m_thumbnail = thumbnail;
}

void ImageGraphicsItem::setLoadFailed()
{
    // Nothing in this class resets the flag, so a failed tile makes no further request.
    m_bLoadFailed.store(true);
}

bool ImageGraphicsItem::hasThumbnail() const
{
    QMutexLocker locker(&m_mutex);
    return !m_thumbnail.isNull();
}

QImage ImageGraphicsItem::thumbnail() const
{
    QMutexLocker locker(&m_mutex);
    return m_thumbnail;
}

void ImageGraphicsItem::setImageLoadCallback(LoadCallback callback)
{
    m_loadCallback = std::move(callback);
}

void ImageGraphicsItem::openInDefaultEditor() const
{
    qDebug() << m_strPath;
    if (!m_strPath.isEmpty()) {
        QString strPath = m_strPath;
        strPath.replace('\\', '/');
        QDesktopServices::openUrl(QUrl(strPath, QUrl::TolerantMode));
    }
}

QRectF ImageGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, kTileSize, kTileSize);
}

QPainterPath ImageGraphicsItem::shape() const
{
    QPainterPath path;
    if (m_bRemoved) {
        // An empty shape is missed by the scene's hit tests, which keeps the mouse away from a
        // removed tile.
        return path;
    }
    path.addRect(2, 2, 113, 113);
    return path;
}

void ImageGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget);
    if (m_bRemoved) {
        return;
    }
    const ItemPictures& pictures = Pictures();
    painter->save();
    {
        // The item's mutex is taken before the loader's queue lock, never the other way round.
        QMutexLocker locker(&m_mutex);
        if (!m_thumbnail.isNull()) {
            painter->drawImage(kThumbnailRect, m_thumbnail);
        } else {
            if (m_loadCallback && !loadFailed()) {
                // Runs with m_mutex held, so the callback must not call hasThumbnail, thumbnail or
                // setPixmap on this item: the mutex is not recursive and would deadlock. Each
                // paint asks again until an image or a failure arrives.
                m_loadCallback(this);
            }
            painter->drawPixmap(kThumbnailRect, pictures.placeholder);
        }
    }
    if (m_bVideo) {
        painter->drawPixmap(kPlayMarkAt, pictures.play);
    }
    if (!m_bStatic) {
        if (option && (option->state & QStyle::State_MouseOver)) {
            // The first paint under the mouse only arms the mark; the next one draws it.
            if (!m_bHoverMark) {
                m_bHoverMark = true;
            } else {
                painter->drawPixmap(kMarkRect, pictures.normal);
            }
        }
        // Drawn last, so the selected mark covers the hover mark in the same place.
        if (isSelected()) {
            painter->drawPixmap(kMarkRect, pictures.selected);
        }
    }
    painter->restore();
}

void ImageGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (m_bStatic || event->button() != Qt::LeftButton) {
        return;
    }
    // An unselected tile takes a press anywhere in its shape, a selected one only in the inner
    // area. A press at (50, 110) therefore selects a tile but does not clear it, while (50, 60)
    // does both.
    if (!isSelected()) {
        setSelected(true);
    } else if (InInnerArea(event->pos(), 105)) {
        setSelected(false);
    }
}

void ImageGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    Q_UNUSED(event);
}

void ImageGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Not passed to QGraphicsItem, whose release handling would run Qt's own item selection beside
    // the tick kept here.
    Q_UNUSED(event);
}

void ImageGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsItem::hoverEnterEvent(event);
}

void ImageGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    m_bHoverMark = false;
    QGraphicsItem::hoverLeaveEvent(event);
}

void ImageGraphicsItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    event->accept();
    if (m_bStatic) {
        return;
    }
    // Outside the inner area each move disarms the mark and the repaint merely arms it again, so
    // it stays hidden. Inside, it stays armed and the next paint shows it.
    if (!InInnerArea(event->pos(), 110)) {
        m_bHoverMark = false;
    }
    update();
}

void ImageGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt's default would call mousePressEvent again. Swallowing the event means a double click on
    // an unselected tile leaves it selected instead of clearing it at once.
    Q_UNUSED(event);
}
