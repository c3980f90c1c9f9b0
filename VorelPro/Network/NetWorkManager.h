#pragma once

#include <QObject>
#include <QString>

class CNetworkThread;
struct WeChatSession;
struct WeChatSMSBase;

// Queues downloads on the download thread and brings their results back to the GUI thread,
// where it lives. Created by the first post and kept for the life of the process.
class CNetWorkManager : public QObject
{
    Q_OBJECT

public:
    static CNetWorkManager* GetInitance();

    void CreateImageDownloadTask(WeChatSession* pChat, void* pTaskIndex);
    void CreateEmojiDownloadTask(WeChatSMSBase* pMessage, void* pTaskIndex);
    void StopTask();
    void StartTask();

signals:
    void SignalDownloadEnd(bool isSuccess, const QString& strImagePath, void* pTaskIndex);

public slots:
    void SlotDownloadEnd(bool isSuccess, const QString& strImagePath, void* pTaskIndex);

private:
    CNetWorkManager();
    ~CNetWorkManager() override;
    static void StopThreadAtExit();

    CNetworkThread* m_pNetworkThread = nullptr;
};
