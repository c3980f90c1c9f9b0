#pragma once

#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>

// A label that draws one picture stretched over its whole area, from an image file (read at
// every paint) or from a pixmap. Lives on the GUI thread.
class BRDrawLabel : public QLabel
{
    Q_OBJECT

public:
    explicit BRDrawLabel(QWidget* parent = nullptr);

    void setImages(const QString& path);
    void setImages(const QPixmap& pixmap);
    void setDrawRect(const QRect& rect);

    QString GetImagePath() const { return m_strImagePath; }
    QPixmap GetPixmap() const { return m_pixImage; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_strImagePath;
    QPixmap m_pixImage;
    QRect m_rcDraw;
};
