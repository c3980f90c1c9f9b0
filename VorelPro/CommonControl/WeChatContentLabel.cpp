/*
 * Wraps message text to a width stored beforehand and shows a downloaded emoji in one of three
 * ways. Text passes from SetContent through BRLabel::WrapText, using the width that
 * SetPaddingWidth stored. A download result enters at LoadPix, which picks a show type from the
 * file suffix and leaves SetPix to apply it.
 */
#include "WeChatContentLabel.h"

#include <QFileInfo>

#include "BRLabel.h"
#include "CImageRequestTicket.h"

namespace
{
enum ShowType
{
    eShowMovie = 0,
    eShowPicture = 1,
    eShowText = 2
};
constexpr int kEmojiSide = 100;
} // namespace

WeChatContentLabel::WeChatContentLabel(QWidget* parent)
    : QLabel(parent), m_nContentWidth(width()), m_pRequestTicket(this)
{
    setTextFormat(Qt::PlainText);
}

void* WeChatContentLabel::NewRequestTicket()
{
    m_pRequestTicket = CImageRequestTicket::Next();
    return m_pRequestTicket;
}

// The width is read once, here, so the label must already have its final width, and SetContent
// must come afterwards: a label 166 wide with padding 20 wraps at 146.
void WeChatContentLabel::SetPaddingWidth(int padding)
{
    m_nContentWidth = width() - padding;
}

int WeChatContentLabel::GetStrWidth(QString strSouce)
{
    return fontMetrics().horizontalAdvance(strSouce);
}

bool WeChatContentLabel::IsChinese(unsigned short c)
{
    return BRLabel::IsChineseUnit(c);
}

void WeChatContentLabel::GetWords(QVector<QString>& vecWords, QString strSource)
{
    BRLabel::SplitWords(vecWords, strSource);
}

void WeChatContentLabel::SetContent(QString text)
{
    setText(BRLabel::WrapText(text, m_nContentWidth, fontMetrics()));
}

void WeChatContentLabel::mouseReleaseEvent(QMouseEvent*)
{
    emit labelClicked();
}

void WeChatContentLabel::LoadPix(bool isSuccess, const QString& path, void* requester)
{
    // The ticket tells this label's result from those of other labels. A new ticket does not reset
    // m_bPixLoaded: once a result has been taken, failed or not, later ones are ignored.
    if (requester != m_pRequestTicket || m_bPixLoaded)
        return;
    if (!isSuccess) {
        m_nShowType = eShowText;
        SetPix();
        m_bPixLoaded = true;
        return;
    }
    m_strImagePath = path;
    const QString suffix = QFileInfo(m_strImagePath).suffix();
    if (suffix == QLatin1String("gif")) {
        m_movie.setFileName(m_strImagePath);
        m_movie.setScaledSize(QSize(kEmojiSide, kEmojiSide));
        m_nShowType = eShowMovie;
    } else if (suffix == QLatin1String("jpg")) {
        const bool loaded = m_pixImage.load(m_strImagePath);
        // The result covers the 100 by 100 square and may exceed it: 50 by 80 becomes 100 by 160.
        m_pixImage = m_pixImage.scaled(kEmojiSide, kEmojiSide, Qt::KeepAspectRatioByExpanding,
                                       Qt::SmoothTransformation);
        m_nShowType = loaded ? eShowPicture : eShowText;
    } else {
        m_nShowType = eShowText;
    }
    SetPix();
    m_bPixLoaded = true;
}

void WeChatContentLabel::SetPix()
{
    switch (m_nShowType) {
    case eShowMovie:
        setFixedSize(kEmojiSide, kEmojiSide);
        setMargin(0);
        setMovie(&m_movie);
        m_movie.start();
        break;
    case eShowPicture:
        setMaximumWidth(206);
        setMinimumWidth(56);
        setMargin(5);
        setScaledContents(true);
        setPixmap(m_pixImage);
        break;
    default:
        setMargin(5);
        setText("[emoji]");
        setAlignment(Qt::AlignHCenter);
        break;
    }
}
