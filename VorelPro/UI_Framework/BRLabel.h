#pragma once

#include <QFontMetrics>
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

    // The line breaking every wrapping label of the program shares: tokens are runs of other
    // characters, each space, each line feed and each ideograph from U+4E00 to U+9FA5; lines
    // are filled greedily to width pixels, a token wider than a line unit by unit.
    static QString WrapText(const QString& text, int width, const QFontMetrics& metrics);
    static void SplitWords(QVector<QString>& words, const QString& text);
    static bool IsChineseUnit(unsigned short c);

signals:
    void Signal_LabelClicked();
    void Signal_DoubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    static bool IsBreak(QChar c);

    SE_CONTROL_SHAPE m_eShape = eShapeNormal;
    int m_nContentWidth;
};
