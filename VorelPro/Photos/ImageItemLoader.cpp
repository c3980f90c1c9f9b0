/*
 * Decodes thumbnails on one worker thread, fed by a bounded queue. doLoadImageItem adds an item
 * and wakes the thread; run takes the oldest, loads, scales and crops its picture, hands the
 * result to the item and emits imageLoadFinished. The queue is guarded by the mutex, while
 * decoding runs outside it.
 */
#include "ImageItemLoader.h"

#include <atomic>

#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include "ImageGraphicsItem.h"

class ImageItemLoader::ImageItemLoaderPrivate
{
public:
    std::atomic<bool> bStop{false};
    mutable QMutex mutex;
    QList<ImageGraphicsItem*> queue;
    QWaitCondition wakeUp;
};

ImageItemLoader::ImageItemLoader(QObject* parent) : QThread(parent), d(new ImageItemLoaderPrivate)
{
    // Lets the signal's item pointer travel through queued connections between threads.
    qRegisterMetaType<ImageGraphicsItem*>("ImageGraphicsItem*");
    start();
}

ImageItemLoader::~ImageItemLoader()
{
    stop();
}

void ImageItemLoader::start()
{
    if (isRunning()) {
        return;
    }
    d->bStop.store(false);
    QThread::start(QThread::InheritPriority);
}

void ImageItemLoader::stop()
{
    {
        // Set under the queue lock, so the wake-up cannot fall between the thread's check and
        // its wait.
        QMutexLocker locker(&d->mutex);
        d->bStop.store(true);
        d->wakeUp.wakeAll();
    }
    if (isRunning() && !wait(kStopWaitMs)) {
        // Waits without limit, so run has ended and touches no item once stop returns.
        wait();
    }
}

void ImageItemLoader::doLoadImageItem(ImageGraphicsItem* item)
{
    {
        QMutexLocker locker(&d->mutex);
        if (!d->queue.contains(item)) {
            while (d->queue.size() >= kMaxQueued) {
                // Drops the oldest request. That tile still has no thumbnail, so its next paint
                // can ask again.
                d->queue.removeFirst();
            }
            d->queue.append(item);
        }
    }
    d->wakeUp.wakeOne();
}

void ImageItemLoader::clear()
{
    // Removes waiting items only. One that run has already taken stays in use, so stop the thread
    // before deleting items it may hold.
    QMutexLocker locker(&d->mutex);
    d->queue.clear();
}

QList<ImageGraphicsItem*> ImageItemLoader::queuedItems() const
{
    QMutexLocker locker(&d->mutex);
    return d->queue;
}

QPoint ImageItemLoader::CropOrigin(const QSize& scaled, int nSide)
{
    // With side 110, a 110 x 150 image gives (0, 20) and a 220 x 110 image gives (55, 0), keeping
    // the middle.
    if (scaled.height() > nSide) {
        return QPoint(0, (scaled.height() - nSide) / 2);
    }
    if (scaled.width() > nSide) {
        return QPoint((scaled.width() - nSide) / 2, 0);
    }
    return QPoint(0, 0);
}

void ImageItemLoader::run()
{
    for (;;) {
        ImageGraphicsItem* item = nullptr;
        {
            QMutexLocker locker(&d->mutex);
            if (d->bStop.load()) {
                return;
            }
            if (d->queue.isEmpty()) {
                // Waiting releases the mutex. The item stays null after waking, so the loop checks
                // stop and queue afresh, even after a spurious wake-up.
                d->wakeUp.wait(&d->mutex);
            } else {
                item = d->queue.takeFirst();
            }
        }
        if (d->bStop.load()) {
            return;
        }
        if (!item) {
            continue;
        }
        const QString strPath = item->path();
        QImage picture;
        // Photos are mostly JPEG; a picture in another format is read by its content.
        if (!strPath.isEmpty() && (picture.load(strPath, "JPG") || picture.load(strPath))) {
            const QImage scaled =
                picture.scaled(m_nWidth, m_nHeight, Qt::KeepAspectRatioByExpanding, Qt::FastTransformation);
            const QPoint origin = CropOrigin(scaled.size(), m_nWidth);
            const QImage thumbnail = scaled.copy(origin.x(), origin.y(), m_nWidth, m_nHeight);
            // Decoding can take long, so a stop requested meanwhile is noticed before the item is
            // touched.
            if (d->bStop.load()) {
                return;
            }
            item->setPixmap(thumbnail);
        } else {
            if (d->bStop.load()) {
                return;
            }
            item->setLoadFailed();
        }
        // Emitted on the loader thread, for failed pictures too.
        emit imageLoadFinished(item);
    }
}
