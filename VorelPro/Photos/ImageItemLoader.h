#pragma once

#include <QList>
#include <QScopedPointer>
#include <QThread>

class ImageGraphicsItem;

// Decodes the grid's thumbnails on a thread of its own: a short queue of requests from items
// painted without a thumbnail, oldest first, at most kMaxQueued waiting, each item once. The
// thread is finished before stop() returns, so items may be deleted right after it. The queue
// is guarded by its lock; the thread touches only the queue, an item's path and its thumbnail.
// Owned by its grid on the GUI thread; run() on its own thread.
class ImageItemLoader : public QThread
{
    Q_OBJECT

public:
    static constexpr int kMaxQueued = 21;
    static constexpr int kStopWaitMs = 100;

    explicit ImageItemLoader(QObject* parent = nullptr);
    ~ImageItemLoader() override;

    void start();
    // Asks the thread to end and waits until it has; the first kStopWaitMs are the normal case,
    // a decode still running after them is waited for as well.
    void stop();
    // GUI thread, from an item's paint.
    void doLoadImageItem(ImageGraphicsItem* item);
    void clear();
    // The waiting requests, oldest first.
    QList<ImageGraphicsItem*> queuedItems() const;

    // The crop origin of a thumbnail scaled to cover the square.
    static QPoint CropOrigin(const QSize& scaled, int nSide);

signals:
    void imageLoadFinished(ImageGraphicsItem* item);

protected:
    void run() override;

private:
    class ImageItemLoaderPrivate;
    QScopedPointer<ImageItemLoaderPrivate> d;
    int m_nWidth = 110;
    int m_nHeight = 110;
};
