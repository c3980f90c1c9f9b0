#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>

// A push button painted from state images (normal, hover, pressed, disabled), optionally as an
// icon with its caption beside it. Image paths are complete. Lives on the GUI thread.
class BRStyleButton : public QPushButton
{
    Q_OBJECT

public:
    explicit BRStyleButton(QWidget* parent = nullptr);

    void setImages(const QString& normal, const QString& hover, const QString& pressed, QString disabled);
    void setIcons(const QString& normal, const QString& hover, const QString& pressed);
    void setDrawRect(const QRect& rect);

    virtual void UpdataView();

signals:
    void signalUpdate();
    void mouseEnter();
    void mouseLeave();

protected:
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    enum
    {
        eStateNone = 0,
        eStateNormal = 1,
        eStateHover = 2,
        eStatePressed = 3,
        eImageDisabled = 4,
        eImageCount = 5
    };

    void SetState(int nState);

    int m_nState = eStateNone;
    QString m_strImages[eImageCount];
    bool m_bIconMode = false;
    QRect m_rcDraw;
};
