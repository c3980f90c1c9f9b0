/*
 * Hands avatar and emoji requests to CNetWorkManager and passes each result on to the chat views
 * as a signal of its own. A request first makes sure the manager's end signal is connected, then
 * creates the download; the result comes back through PostImageLoadTask(). Stopping and starting
 * go straight to the manager, with a flag here remembering which was asked for last. The load
 * thread starts with the object and is shut down when the application object goes.
 */
#include "HeadDownload.h"

#include <QCoreApplication>

#include "CtrlImageLoadThread.h"
#include "NetWorkManager.h"

namespace
{
CHeadDownload* s_pHeadDownload = nullptr;
CCtrlImageLoadThread* s_pThreadToStop = nullptr;
} // namespace

CHeadDownload* CHeadDownload::GetInitance()
{
    if (!s_pHeadDownload) {
        s_pHeadDownload = new CHeadDownload;
    }
    return s_pHeadDownload;
}

CHeadDownload::CHeadDownload() : m_pImageLoadThread(new CCtrlImageLoadThread)
{
    m_pImageLoadThread->start();
    // StopThreadAtExit() is static because qAddPostRoutine() takes a plain function, so the thread
    // has to be reachable without the object.
    s_pThreadToStop = m_pImageLoadThread;
    qAddPostRoutine(&CHeadDownload::StopThreadAtExit);
}

CHeadDownload::~CHeadDownload() = default;

void CHeadDownload::StopThreadAtExit()
{
    if (s_pThreadToStop) {
        s_pThreadToStop->Shutdown();
        s_pThreadToStop = nullptr;
    }
}

void CHeadDownload::ConnectManagerOnce()
{
    // A second connection would announce every download twice.
    if (m_bManagerConnected) {
        return;
    }
    connect(CNetWorkManager::GetInitance(), &CNetWorkManager::SignalDownloadEnd, this,
            &CHeadDownload::PostImageLoadTask);
    m_bManagerConnected = true;
}

void CHeadDownload::PostDownloadWeChatHeadImageTask(WeChatSession* pChat, void* pTaskIndex)
{
    ConnectManagerOnce();
    CNetWorkManager::GetInitance()->CreateImageDownloadTask(pChat, pTaskIndex);
}

void CHeadDownload::PostDownloadWeChatEmojiTask(WeChatSMSBase* pMessage, void* pTaskIndex)
{
    ConnectManagerOnce();
    CNetWorkManager::GetInitance()->CreateEmojiDownloadTask(pMessage, pTaskIndex);
}

void CHeadDownload::PostImageLoadTask(bool isSuccess, const QString& strImagePath, void* pTaskIndex)
{
    emit SignalImageLoadEnd(isSuccess, strImagePath, pTaskIndex);
}

void CHeadDownload::PostStopDownloadTask()
{
    CNetWorkManager::GetInitance()->StopTask();
    m_bDownloadState = false;
}

void CHeadDownload::SetStartTask()
{
    CNetWorkManager::GetInitance()->StartTask();
    m_bDownloadState = true;
}

bool CHeadDownload::GetDownloadThreadStates() const
{
    return m_bDownloadState;
}
