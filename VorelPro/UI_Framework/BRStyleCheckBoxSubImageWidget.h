#pragma once

#include <QMap>
#include <QPixmap>
#include <QWidget>

// The painted 12 x 12 box of the styled check box: keeps its own state, draws one of six
// images and turns a user click into a state change. Lives on the GUI thread.
class BRStyleCheckBoxSubImageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BRStyleCheckBoxSubImageWidget(QWidget* parent = nullptr);

    // Normal images of states 0, 1, 2, then hover images of states 0, 1, 2.
    void SetImages(const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
                   const QString& f);
    Qt::CheckState checkState() const;
    // Emits stateChanged on every call and repaints at once.
    void setCheckState(Qt::CheckState state);
    void SetMousePass(const bool& over);
    void SetMousePassHandle(const bool& on);

    bool HasNullImages() const;

signals:
    void stateChanged(int state);
    void clicked();
    void clicked(bool checked);

public slots:
    void slotClicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Qt::CheckState m_eState = Qt::Unchecked;
    QMap<Qt::CheckState, QPixmap> m_mapNormal;
    QMap<Qt::CheckState, QPixmap> m_mapHover;
    bool m_bPressed = false;
    bool m_bMouseOver = false;
    bool m_bHoverTracking = true;
};
