#include "BRLabel.h"

#include <QPainter>
#include <QPainterPath>

BRLabel::BRLabel(QWidget* parent) : QLabel(parent), m_nContentWidth(width()) {}

void BRLabel::SetControlShape(BRLabel::SE_CONTROL_SHAPE shape)
{
    m_eShape = shape;
}

void BRLabel::SetPaddingWidth(int padding)
{
    m_nContentWidth = width() - padding;
}

bool BRLabel::IsChinese(unsigned short c)
{
    return c >= 0x4E00 && c < 0x9FA6;
}

bool BRLabel::IsBreak(QChar c)
{
    return IsChinese(c.unicode()) || c == QLatin1Char(' ') || c == QLatin1Char('\n');
}

void BRLabel::GetWords(QVector<QString>& words, QString text)
{
    int nStart = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (IsBreak(text[i])) {
            if (nStart >= 0)
                words.append(text.mid(nStart, i - nStart));
            nStart = -1;
            words.append(QString(text[i]));
            continue;
        }
        if (nStart < 0)
            nStart = i;
        if (i == text.size() - 1)
            words.append(text.mid(nStart));
    }
}

int BRLabel::GetStrWidth(QString s)
{
    return fontMetrics().horizontalAdvance(s);
}

void BRLabel::SetContent(QString text)
{
    QString result;
    int nRemain = m_nContentWidth;
    QVector<QString> words;
    GetWords(words, text);
    for (const QString& word : words) {
        const int nWidth = GetStrWidth(word);
        if (word == QLatin1String("\n")) {
            result += word;
            nRemain = m_nContentWidth;
        } else if (nWidth <= nRemain) {
            result += word;
            nRemain -= nWidth;
        } else if (nWidth <= m_nContentWidth) {
            result += QLatin1Char('\n') + word;
            nRemain = m_nContentWidth - nWidth;
        } else {
            // A word wider than a whole line is laid out character by character.
            if (nRemain != m_nContentWidth) {
                result += QLatin1Char('\n');
                nRemain = m_nContentWidth;
            }
            for (const QChar c : word) {
                const int nCharWidth = GetStrWidth(QString(c));
                if (nCharWidth > nRemain) {
                    result += QLatin1Char('\n');
                    nRemain = m_nContentWidth;
                }
                result += c;
                nRemain -= nCharWidth;
            }
        }
    }
    // The breaks are plain line feeds, and the text may come from the device.
    setTextFormat(Qt::PlainText);
    setText(result);
}

void BRLabel::mouseReleaseEvent(QMouseEvent*)
{
    emit Signal_LabelClicked();
}

void BRLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    emit Signal_DoubleClicked();
}

void BRLabel::paintEvent(QPaintEvent* e)
{
    if (m_eShape != eShapeCircle) {
        QLabel::paintEvent(e);
        return;
    }
    const QPixmap picture = pixmap(Qt::ReturnByValue);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const int d = qMin(width(), height());
    QPainterPath clip;
    clip.addEllipse(QRectF(0, 0, d, d));
    painter.setClipPath(clip);
    painter.drawPixmap(QRect(0, 0, width(), height()), picture);
}
