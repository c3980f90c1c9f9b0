#include "NetWorkManager.h"

#include <QCoreApplication>

#include "WeChatRecords.h"

#include "DefaultDownloadTask.h"
#include "NetworkThread.h"

namespace
{
CNetWorkManager* s_pNetWorkManager = nullptr;
CNetworkThread* s_pThreadToStop = nullptr;

// Queues the task after its result has been wired up. The record's path field is written here,
// on the GUI thread, just before the result is announced; the download thread never sees it.
// A record owned by shared pointers is held weakly: one the next load has freed meanwhile is
// left alone. Any other record must outlive its download, as its caller guarantees.
template <typename TRecord>
void QueueTask(CNetWorkManager* pManager, CNetworkThread* pThread, TRecord* pRecord,
               QString TRecord::*pPathField, void* pTaskIndex)
{
    auto* pTask = new CDefaultDownloadTask(pRecord, pTaskIndex);
    const QWeakPointer<TRecord> pWeakRecord = pRecord->sharedFromThis();
    const bool bShared = !pWeakRecord.isNull();
    QObject::connect(
        pTask, &CDefaultDownloadTask::SignalDownloadTaskEnd, pManager,
        [pRecord, pWeakRecord, bShared, pPathField](bool isSuccess, const QString& strImagePath, void*) {
            const QSharedPointer<TRecord> pAlive = pWeakRecord.toStrongRef();
            if (isSuccess && (!bShared || pAlive)) {
                pRecord->*pPathField = strImagePath;
            }
        });
    QObject::connect(pTask, &CDefaultDownloadTask::SignalDownloadTaskEnd, pManager,
                     &CNetWorkManager::SlotDownloadEnd);
    pThread->AddTaskToQueue(pTask);
}
} // namespace

CNetWorkManager* CNetWorkManager::GetInitance()
{
    if (!s_pNetWorkManager) {
        s_pNetWorkManager = new CNetWorkManager;
    }
    return s_pNetWorkManager;
}

CNetWorkManager::CNetWorkManager() : m_pNetworkThread(new CNetworkThread)
{
    m_pNetworkThread->start();
    s_pThreadToStop = m_pNetworkThread;
    qAddPostRoutine(&CNetWorkManager::StopThreadAtExit);
}

CNetWorkManager::~CNetWorkManager() = default;

void CNetWorkManager::StopThreadAtExit()
{
    // The thread must not outlive the application object its results are posted to.
    if (s_pThreadToStop) {
        s_pThreadToStop->Shutdown();
        s_pThreadToStop = nullptr;
    }
}

void CNetWorkManager::CreateImageDownloadTask(WeChatSession* pChat, void* pTaskIndex)
{
    QueueTask(this, m_pNetworkThread, pChat, &WeChatSession::strHeadImgPath, pTaskIndex);
}

void CNetWorkManager::CreateEmojiDownloadTask(WeChatSMSBase* pMessage, void* pTaskIndex)
{
    QueueTask(this, m_pNetworkThread, pMessage, &WeChatSMSBase::strEmojiPath, pTaskIndex);
}

void CNetWorkManager::SlotDownloadEnd(bool isSuccess, const QString& strImagePath, void* pTaskIndex)
{
    emit SignalDownloadEnd(isSuccess, strImagePath, pTaskIndex);
}

void CNetWorkManager::StopTask()
{
    m_pNetworkThread->StopTask();
}

void CNetWorkManager::StartTask()
{
    m_pNetworkThread->StartTask();
    if (!m_pNetworkThread->isRunning()) {
        m_pNetworkThread->start();
    }
}
