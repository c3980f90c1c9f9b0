#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

// A widget that paints a background picture and, once bound to a window, moves that window
// while the user drags it. Base of the popup title bar. Lives on the GUI thread.
class BRStyleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BRStyleWidget(QWidget* parent = nullptr);

    // window: the window dragged (and closed by slotClosePWidget); origin: this widget's
    // position inside that window.
    void setEnabledMouseDrag(QWidget* window, QPoint origin, bool enable);
    void setBackgroundImage(const QString& path);
    void setBackgroundImage(const QPixmap& pixmap);

public slots:
    void slotClosePWidget();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_bDragEnabled = false;
    QPoint m_ptOrigin;
    QPoint m_ptPress;
    bool m_bDragging = false;
    QPixmap m_pixBackground;
    QWidget* m_pWindow = nullptr;
    QString m_strBackgroundPath;
};
