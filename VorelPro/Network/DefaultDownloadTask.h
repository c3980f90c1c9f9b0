#pragma once

#include <cstddef>
#include <cstdio>

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QVector>

#include "NetworkTask.h"

struct WeChatSession;
struct WeChatSMSBase;

// One avatar or emoji download. Built on the GUI thread, where it copies the record's address
// and file name; DoTask() runs on the download thread and never touches the record, whose path
// field the GUI thread writes when the result arrives.
class CDefaultDownloadTask : public CNetworkTask
{
    Q_OBJECT

public:
    CDefaultDownloadTask(WeChatSession* pChat, void* pTaskIndex);
    CDefaultDownloadTask(WeChatSMSBase* pMessage, void* pTaskIndex);
    ~CDefaultDownloadTask() override;

    void DoTask() override;

    // libcurl write callbacks: the first stores a chunk in the given C file, the second drops it.
    static size_t WriteFile(char* data, size_t size, size_t count, void* file);
    static size_t WriteHeadFile(char* data, size_t size, size_t count, void* file);

    // Multi-transfer preparation; each handle is added to the libcurl multi handle `multi`.
    void InitHttpHeadCurl(void* multi, const int& index);
    void InitDownloadCurl(void* multi, const int& index);

signals:
    void SignalDownloadTaskEnd(bool isSuccess, const QString& strImagePath, void* pTaskIndex);

private:
    void Init();
    bool StartDownload();
    QString DownloadHttpHead();
    bool InitFileStream(const QString& suffix);
    bool FinishFile(bool bTransferred);
    QByteArray UrlUtf8() const;

    QVector<QString> m_vecUrls;
    QVector<void*> m_vecCurls;
    QVector<FILE*> m_vecFiles;
    FILE* m_pDownloadFile = nullptr;
    QString m_strFilePath;
    QString m_strTempPath;
    QString m_strFileName;
    WeChatSession* m_pChat = nullptr;
    WeChatSMSBase* m_pMessage = nullptr;
    void* m_pTaskIndex = nullptr;
    QVector<QByteArray> m_vecPrivateUrls; // CURLOPT_PRIVATE texts of the multi handles
    QMutex m_mutexTask;
};
