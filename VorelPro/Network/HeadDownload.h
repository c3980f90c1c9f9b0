#pragma once

#include <QObject>
#include <QString>

class CCtrlImageLoadThread;
struct WeChatSession;
struct WeChatSMSBase;

// The chat views' door to avatar and emoji downloads. Lives on the GUI thread; every result
// arrives there as one SignalImageLoadEnd carrying the asking widget's pointer.
class CHeadDownload : public QObject
{
    Q_OBJECT

public:
    static CHeadDownload* GetInitance();

    void PostDownloadWeChatHeadImageTask(WeChatSession* pChat, void* pTaskIndex);
    void PostDownloadWeChatEmojiTask(WeChatSMSBase* pMessage, void* pTaskIndex);
    void PostStopDownloadTask();
    void SetStartTask();
    bool GetDownloadThreadStates() const;

signals:
    void SignalImageLoadEnd(bool isSuccess, const QString& strImagePath, void* pTaskIndex);

public slots:
    void PostImageLoadTask(bool isSuccess, const QString& strImagePath, void* pTaskIndex);

private:
    CHeadDownload();
    ~CHeadDownload() override;
    void ConnectManagerOnce();
    static void StopThreadAtExit();

    CCtrlImageLoadThread* m_pImageLoadThread = nullptr;
    bool m_bDownloadState = true;
    bool m_bManagerConnected = false;
};
