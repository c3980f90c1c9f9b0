#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>

// Loads one picture file. Built on the GUI thread, run and deleted by CCtrlImageLoadThread; the
// picture is read as a QImage because pixmaps belong to the GUI thread.
class CImageLoadTask : public QObject
{
    Q_OBJECT

public:
    CImageLoadTask(const QString& strImagePath, void* pTaskIndex);

    void DoTask();

    // The picture stretched onto a square of twice its mean side with rounded corners.
    static QPixmap PixmapToRound(QPixmap& picture);

signals:
    void SignalImageLoadOver(bool isSuccess, const QString& strImagePath, void* pTaskIndex);

private:
    QString m_strImagePath;
    QImage m_imgPicture;
    void* m_pTaskIndex = nullptr;
};
