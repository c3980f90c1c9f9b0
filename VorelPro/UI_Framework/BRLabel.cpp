/*
 * Breaks text into lines of a stored pixel width before handing it to QLabel, and paints a picture
 * cut to a circle when that shape is set. SetContent feeds the stored width and current font
 * metrics to WrapText, which takes its tokens from SplitWords. Neither helper uses label state.
 * Size, font and padding must be set before SetContent, because later changes do not wrap the text
 * again.
 */
#include "BRLabel.h"

#include <QPainter>
#include <QPainterPath>

BRLabel::BRLabel(QWidget* parent) : QLabel(parent), m_nContentWidth(width()) {}

void BRLabel::SetControlShape(BRLabel::SE_CONTROL_SHAPE shape)
{
    m_eShape = shape;
}

// The width is measured at this call and does not follow a later resize: a label 200 wide with
// padding 20 wraps at 180 until this is called again.
void BRLabel::SetPaddingWidth(int padding)
{
    m_nContentWidth = width() - padding;
}

bool BRLabel::IsChinese(unsigned short c)
{
    return IsChineseUnit(c);
}

bool BRLabel::IsChineseUnit(unsigned short c)
{
    return c >= 0x4E00 && c < 0x9FA6;
}

bool BRLabel::IsBreak(QChar c)
{
    return IsChineseUnit(c.unicode()) || c == QLatin1Char(' ') || c == QLatin1Char('\n');
}

void BRLabel::GetWords(QVector<QString>& words, QString text)
{
    SplitWords(words, text);
}

// nStart is the start of the open run, or -1 when there is none. "ab c" gives "ab", " ", "c": the
// space closes the first run and the end of the text closes the last. Tokens are appended, so
// words keeps what it already held.
void BRLabel::SplitWords(QVector<QString>& words, const QString& text)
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

QString BRLabel::WrapText(const QString& text, int width, const QFontMetrics& metrics)
{
    QString result;
    int nRemain = width;
    QVector<QString> words;
    SplitWords(words, text);
    for (const QString& word : words) {
        const int nWidth = metrics.horizontalAdvance(word);
        if (word == QLatin1String("\n")) {
            result += word;
            nRemain = width;
        } else if (nWidth <= nRemain) {
            result += word;
            nRemain -= nWidth;
        } else if (nWidth <= width) {
            result += QLatin1Char('\n') + word;
            nRemain = width - nWidth;
        } else {
            // A word wider than a whole line is laid out character by character.
            if (nRemain != width) {
                result += QLatin1Char('\n');
                nRemain = width;
            }
            for (const QChar c : word) {
                const int nCharWidth = metrics.horizontalAdvance(QString(c));
                if (nCharWidth > nRemain) {
                    result += QLatin1Char('\n');
                    nRemain = width;
                }
                result += c;
                nRemain -= nCharWidth;
            }
        }
    }
    return result;
}

void BRLabel::SetContent(QString text)
{
    // The breaks are plain line feeds, and the text may come from the device.
    setTextFormat(Qt::PlainText);
    setText(WrapText(text, m_nContentWidth, fontMetrics()));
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
    // The circle takes the shorter side as its diameter and sits at the top left, while the
    // picture is stretched over the whole label.
    const int d = qMin(width(), height());
    QPainterPath clip;
    clip.addEllipse(QRectF(0, 0, d, d));
    painter.setClipPath(clip);
    painter.drawPixmap(QRect(0, 0, width(), height()), picture);
}
