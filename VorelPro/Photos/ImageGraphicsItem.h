#pragma once

#include <atomic>
#include <functional>

#include <QGraphicsItem>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>

#include "OneKeyRecords.h"

class ImageGraphicsGroup;

// One 115 x 115 thumbnail tile of the photo grid. Its selection lives in the PHOTO_DATA entry
// behind it and is written through to the PHOTO_INFO record, so the grid ticks every photo by
// writing the entries, without touching the tiles. It asks for its
// thumbnail when painted without one; the loader thread delivers it with setPixmap. Lives on the
// GUI thread; setPixmap, setLoadFailed and path() are also called on the loader thread.
class ImageGraphicsItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    using LoadCallback = std::function<void(ImageGraphicsItem*)>;

    ImageGraphicsItem(ImageGraphicsGroup* group, PHOTO_DATA* data);

    ImageGraphicsGroup* group() const { return m_pGroup; }
    PHOTO_DATA* dataPtr() const { return m_pData; }
    quint64 fileSize() const;
    QString path() const { return m_strPath; }
    bool isSelected() const { return m_pData ? m_pData->bIsChecked : m_bSelected; }
    bool isVideo() const { return m_bVideo; }

    void setSelected(bool bSelected);
    // Writes a tick to an entry and the record behind it: what every tile of that entry shows.
    static void WriteTick(PHOTO_DATA* data, bool bSelected);
    // As setSelected without the signal, the group's recount and the repaint: whole-day changes,
    // whose caller repaints the view once instead of marking every tile.
    void setSelectedForAll(bool bSelected);
    void setStaticForSelected(bool bStatic);
    // Taken out of the grid: the tile draws nothing and takes no input while it waits in the scene
    // for the scene's release. Cheaper than hiding it, which a removal of many tiles cannot pay
    // per tile.
    void setRemoved() { m_bRemoved = true; }

    // The decoded 110 x 110 thumbnail. The loader hands it over as an image because pixmaps
    // belong to the GUI thread. Loader thread.
    void setPixmap(const QImage& thumbnail);
    // The picture could not be decoded: the item shows its placeholder and asks no more.
    void setLoadFailed();
    bool hasThumbnail() const;
    QImage thumbnail() const;
    bool loadFailed() const { return m_bLoadFailed.load(); }

    void setImageLoadCallback(LoadCallback callback);
    void openInDefaultEditor() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    static constexpr int kTileSize = 115;

signals:
    void selectionChanged();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool StoreSelection(bool bSelected);

    QImage m_thumbnail; // guarded by m_mutex
    const QString m_strPath;
    const bool m_bVideo;
    mutable QMutex m_mutex;
    std::atomic<bool> m_bLoadFailed{false};
    PHOTO_DATA* m_pData;
    ImageGraphicsGroup* m_pGroup;
    bool m_bHoverMark = false;
    bool m_bSelected = false; // only for a tile without an entry
    bool m_bStatic = false;
    bool m_bRemoved = false;
    LoadCallback m_loadCallback;
};
