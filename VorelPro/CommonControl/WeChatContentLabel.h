#pragma once

#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QString>
#include <QVector>

// The body of one WeChat message: a text it wraps itself at spaces, line feeds and ideographs,
// or an emoji that arrives from the chat-image downloader and shows as an animation, a still
// picture or the text "[emoji]". Texts are shown as plain text. GUI thread only.
class WeChatContentLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WeChatContentLabel(QWidget* parent = nullptr);

    virtual void SetContent(QString text);
    void SetPaddingWidth(int padding);
    // A fresh requester value for a download this label asks for; only results carrying the
    // latest one are taken.
    void* NewRequestTicket();

signals:
    void labelClicked();

public slots:
    // Takes the downloader's result carrying this label's latest ticket; the bubble that asked
    // for the download connects it.
    void LoadPix(bool isSuccess, const QString& path, void* requester);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    int GetStrWidth(QString strSouce);
    bool IsChinese(unsigned short c);
    void GetWords(QVector<QString>& vecWords, QString strSource);

private:
    void SetPix();

    QPixmap m_pixImage;
    QString m_strImagePath;
    QMovie m_movie;
    int m_nShowType = 2;
    bool m_bPixLoaded = false;
    int m_nContentWidth;
    void* m_pRequestTicket;
};
