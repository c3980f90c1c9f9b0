/*
 * Reads a picture file into a QImage and reports success or failure once, with the caller's path
 * and index; a separate static helper cuts a pixmap to a rounded square.
 */
#include "ImageLoadTask.h"

#include <QBitmap>
#include <QDebug>
#include <QPainter>

CImageLoadTask::CImageLoadTask(const QString& strImagePath, void* pTaskIndex)
    : m_strImagePath(strImagePath), m_pTaskIndex(pTaskIndex)
{
}

void CImageLoadTask::DoTask()
{
    qDebug() << "Start Load" << m_strImagePath;
    if (!m_imgPicture.load(m_strImagePath)) {
        emit SignalImageLoadOver(false, m_strImagePath, m_pTaskIndex);
        return;
    }
    qDebug() << "LoadSuccess" << m_strImagePath;
    emit SignalImageLoadOver(true, m_strImagePath, m_pTaskIndex);
}

QPixmap CImageLoadTask::PixmapToRound(QPixmap& picture)
{
    if (picture.isNull()) {
        return QPixmap();
    }
    // A 100x60 picture gives 80, so mask and result are 160x160 and the proportions change.
    const int nSide = (picture.width() + picture.height()) / 2;
    const QSize maskSize(2 * nSide, 2 * nSide);
    QBitmap mask(maskSize);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(QRect(QPoint(0, 0), maskSize), Qt::white);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawRoundedRect(QRect(QPoint(0, 0), maskSize), 99, 99, Qt::AbsoluteSize);
    // The painter must release the mask before setMask() uses it; black bits stay visible, white
    // ones turn transparent.
    painter.end();
    QPixmap rounded = picture.scaled(maskSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    rounded.setMask(mask);
    return rounded;
}
