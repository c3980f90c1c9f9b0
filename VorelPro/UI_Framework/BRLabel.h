#pragma once

#include <QLabel>
#include <QString>
#include <QVector>

// A label that wraps mixed Latin and Chinese text itself against a set width, and that can
// paint its picture clipped to a circle. Lives on the GUI thread.
class BRLabel : public QLabel
{
    Q_OBJECT

public:
    enum SE_CONTROL_SHAPE
    {
        eShapeNormal = 0,
        eShapeCircle = 1
    };

    explicit BRLabel(QWidget* parent = nullptr);

    virtual void SetControlShape(BRLabel::SE_CONTROL_SHAPE shape);
    virtual void SetContent(QString text);

    void SetPaddingWidth(int padding);
    void GetWords(QVector<QString>& words, QString text);
    int GetStrWidth(QString s);
    bool IsChinese(unsigned short c);

signals:
    void Signal_LabelClicked();
    void Signal_DoubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool IsBreak(QChar c);

    SE_CONTROL_SHAPE m_eShape = eShapeNormal;
    int m_nContentWidth;
};
