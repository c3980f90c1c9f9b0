#include "CSimSmsSource.h"

#include "CSimLockedList.h"
#include "CSimRecordEdit.h"
#include "CSimRecordJson.h"

ITask* CSimSmsSource::CreateLoadTask(void*)
{
    return m_pOwner->MakeLoadJob(Kind());
}

int CSimSmsSource::GetCount()
{
    return CSimLockedList::Count(m_pOwner, m_threads.Items());
}

ISmsThread* CSimSmsSource::GetItem(int index)
{
    return CSimLockedList::Item(m_pOwner, m_threads.Items(), index);
}

std::vector<SMSAttachment*>* CSimSmsSource::GetAttachments()
{
    return &m_obLAttachments;
}

std::string CSimSmsSource::CThread::GetRecipients()
{
    std::lock_guard<std::mutex> lock(pOwner->Mutex());
    return strRecipients;
}

ITask* CSimSmsSource::EraseDeleted(CCallBack* callback)
{
    return m_pOwner->MakeEraseJob(Kind(), "EraseDeleted", callback, [](QJsonArray& records) {
        return CSimRecordEdit::RemoveDeletedChildren(records, "messages", nullptr);
    });
}

ITask* CSimSmsSource::EraseSelected(std::vector<ISmsThread*> threads, CCallBack* callback)
{
    const std::vector<const void*> chosen(threads.begin(), threads.end());
    return m_pOwner->MakeEraseJob(Kind(), "EraseSelected", callback, [this, chosen](QJsonArray& records) {
        return CSimRecordEdit::RemoveTop(records, m_threads.RidsOf(chosen));
    });
}

ITask* CSimSmsSource::EraseAttachments(std::vector<SMSAttachment*> attachments, CCallBack* callback)
{
    const std::vector<const void*> chosen(attachments.begin(), attachments.end());
    return m_pOwner->MakeEraseJob(Kind(), "EraseAttachments", callback, [this, chosen](QJsonArray& records) {
        return CSimRecordEdit::RemoveNested(records, m_attachments.RidsOf(chosen));
    });
}

void CSimSmsSource::BuildLocked(const QJsonArray& records, const QString& strMediaPath)
{
    size_t nMessages = 0;
    for (const QJsonValue& threadValue : records)
        nMessages +=
            static_cast<size_t>(threadValue.toObject().value(QLatin1String("messages")).toArray().size());
    m_threads.BeginBuild(static_cast<size_t>(records.size()));
    m_messages.BeginBuild(nMessages);
    m_attachments.BeginBuild();
    m_files.BeginBuild();
    m_obLAttachments.clear();
    for (const QJsonValue& threadValue : records) {
        const QJsonObject threadEntry = threadValue.toObject();
        CThread* pThread = m_threads.Live(CSimRecordJson::Rid(threadEntry));
        pThread->pOwner = m_pOwner;
        pThread->strRecipients = CSimRecordJson::Text(threadEntry, "recipients");
        pThread->vMessages.clear();
        for (const QJsonValue& messageValue : CSimRecordJson::Children(threadEntry, "messages")) {
            const QJsonObject messageEntry = messageValue.toObject();
            CMessage* pMessage = m_messages.Live(CSimRecordJson::Rid(messageEntry));
            pMessage->nDate = CSimRecordJson::Unsigned(messageEntry, "date");
            pMessage->bSent = CSimRecordJson::Flag(messageEntry, "sent");
            pMessage->bDeleted = CSimRecordJson::IsDeleted(messageEntry);
            pMessage->strText = CSimRecordJson::Text(messageEntry, "text");
            pMessage->vAttachments.clear();
            for (const QJsonValue& attachmentValue : CSimRecordJson::Children(messageEntry, "attachments")) {
                const QJsonObject attachmentEntry = attachmentValue.toObject();
                SMSAttachment* pAttachment = m_attachments.Live(CSimRecordJson::Rid(attachmentEntry));
                pAttachment->nDate = CSimRecordJson::Unsigned32(attachmentEntry, "date");
                pAttachment->strText = CSimRecordJson::Text(attachmentEntry, "name");
                pAttachment->vFiles.clear();
                for (const QJsonValue& fileValue : CSimRecordJson::Children(attachmentEntry, "files")) {
                    const QJsonObject fileEntry = fileValue.toObject();
                    AttachDetailModel* pFile = m_files.Live(CSimRecordJson::Rid(fileEntry));
                    pFile->strFileName = CSimRecordJson::Text(fileEntry, "name");
                    pFile->nSize = CSimRecordJson::Unsigned(fileEntry, "size");
                    pFile->strFilePath = CSimRecordJson::LocalFile(strMediaPath, fileEntry, "file");
                    pFile->strDetailText = CSimRecordJson::Text(fileEntry, "mime");
                    pAttachment->vFiles.push_back(pFile);
                }
                pMessage->vAttachments.push_back(pAttachment);
                m_obLAttachments.push_back(pAttachment);
            }
            pThread->vMessages.push_back(pMessage);
        }
    }
}
