#pragma once

#include <QPoint>
#include <QWidget>

// The title bar of BRCoreWindow: dragging it moves its window, a double click toggles the
// maximised state when the window allows it. Lives on the GUI thread.
class BRCoreTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit BRCoreTitleBar(QWidget* parent = nullptr);

signals:
    void SignalDoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPoint m_ptDragOffset;
    bool m_bDragging = false;
};
