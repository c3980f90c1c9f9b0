#include "CSimSmsSource.h"

#include <algorithm>

#include "CSimLockedList.h"
#include "CSimRecordEdit.h"
#include "CSimRecordJson.h"
#include "CSimSideBySide.h"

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

namespace
{
// A conversation as its profile entry gives it, read apart from the live records so that many
// can be read side by side. The build copies the texts rather than take them over: what the
// live records keep is then made by the build's own thread, and the reading threads' memory is
// all free again when the build ends, instead of held in scattered pieces until the next one.
struct CFileRow
{
    int64_t nRid = 0;
    QJsonObject entry; // its file is resolved by the build, in the media folder's scope
    std::string strName;
    std::string strMime;
    uint64_t nSize = 0;
};

struct CAttachmentRow
{
    int64_t nRid = 0;
    uint32_t nDate = 0;
    std::string strName;
    std::vector<CFileRow> files;
};

struct CMessageRow
{
    int64_t nRid = 0;
    uint64_t nDate = 0;
    bool bSent = false;
    bool bDeleted = false;
    std::string strText;
    std::vector<CAttachmentRow> attachments;
};

struct CThreadRow
{
    int64_t nRid = 0;
    std::string strRecipients;
    std::vector<CMessageRow> messages;
};

// Below this many messages the conversations are read by one thread.
constexpr int64_t kMessagesPerRun = 2048;
constexpr int kMostRuns = 8;

CAttachmentRow ReadAttachment(const QJsonObject& entry)
{
    CAttachmentRow row;
    row.nRid = CSimRecordJson::Rid(entry);
    row.nDate = CSimRecordJson::Unsigned32(entry, "date");
    row.strName = CSimRecordJson::Text(entry, "name");
    for (const QJsonValue& fileValue : CSimRecordJson::Children(entry, "files")) {
        CFileRow file;
        file.entry = fileValue.toObject();
        file.nRid = CSimRecordJson::Rid(file.entry);
        file.strName = CSimRecordJson::Text(file.entry, "name");
        file.nSize = CSimRecordJson::Unsigned(file.entry, "size");
        file.strMime = CSimRecordJson::Text(file.entry, "mime");
        row.files.push_back(std::move(file));
    }
    return row;
}

CThreadRow ReadThread(const QJsonObject& entry)
{
    CThreadRow row;
    row.nRid = CSimRecordJson::Rid(entry);
    row.strRecipients = CSimRecordJson::Text(entry, "recipients");
    const QJsonArray messages = CSimRecordJson::Children(entry, "messages");
    row.messages.reserve(static_cast<size_t>(messages.size()));
    for (const QJsonValue& messageValue : messages) {
        const QJsonObject messageEntry = messageValue.toObject();
        CMessageRow message;
        message.nRid = CSimRecordJson::Rid(messageEntry);
        message.nDate = CSimRecordJson::Unsigned(messageEntry, "date");
        message.bSent = CSimRecordJson::Flag(messageEntry, "sent");
        message.bDeleted = CSimRecordJson::IsDeleted(messageEntry);
        message.strText = CSimRecordJson::Text(messageEntry, "text");
        for (const QJsonValue& attachmentValue : CSimRecordJson::Children(messageEntry, "attachments"))
            message.attachments.push_back(ReadAttachment(attachmentValue.toObject()));
        row.messages.push_back(std::move(message));
    }
    return row;
}

// Every conversation read, in runs of about equal numbers of messages side by side.
std::vector<CThreadRow> ReadThreads(const QJsonArray& records, size_t* pMessages)
{
    std::vector<int64_t> messagesBefore{0};
    for (const QJsonValue& threadValue : records)
        messagesBefore.push_back(messagesBefore.back() +
                                 CSimRecordJson::Children(threadValue.toObject(), "messages").size());
    *pMessages = static_cast<size_t>(messagesBefore.back());
    const int nThreads = CSimSideBySide::Threads(
        int(std::min<int64_t>(messagesBefore.back() / CSimSideBySide::SmallestRun(kMessagesPerRun),
                              kMostRuns)),
        kMostRuns);
    const std::vector<int> bounds =
        CSimSideBySide::EvenRuns(messagesBefore, CSimSideBySide::SharedRuns(nThreads));
    std::vector<CThreadRow> rows(static_cast<size_t>(records.size()));
    CSimSideBySide::RunShared(nThreads, int(bounds.size()) - 1, [&](int run) {
        for (int i = bounds[size_t(run)]; i < bounds[size_t(run) + 1]; ++i)
            rows[size_t(i)] = ReadThread(records.at(i).toObject());
    });
    return rows;
}
} // namespace

void CSimSmsSource::BuildLocked(const QJsonArray& records, const QString& strMediaPath)
{
    size_t nMessages = 0;
    const std::vector<CThreadRow> rows = ReadThreads(records, &nMessages);
    m_threads.BeginBuild(rows.size());
    m_messages.BeginBuild(nMessages);
    m_attachments.BeginBuild();
    m_files.BeginBuild();
    m_obLAttachments.clear();
    for (const CThreadRow& row : rows) {
        CThread* pThread = m_threads.Live(row.nRid);
        pThread->pOwner = m_pOwner;
        pThread->strRecipients = row.strRecipients;
        pThread->vMessages.clear();
        pThread->vMessages.reserve(row.messages.size());
        for (const CMessageRow& messageRow : row.messages) {
            CMessage* pMessage = m_messages.Live(messageRow.nRid);
            pMessage->nDate = messageRow.nDate;
            pMessage->bSent = messageRow.bSent;
            pMessage->bDeleted = messageRow.bDeleted;
            pMessage->strText = messageRow.strText;
            pMessage->vAttachments.clear();
            for (const CAttachmentRow& attachmentRow : messageRow.attachments) {
                SMSAttachment* pAttachment = m_attachments.Live(attachmentRow.nRid);
                pAttachment->nDate = attachmentRow.nDate;
                pAttachment->strText = attachmentRow.strName;
                pAttachment->vFiles.clear();
                for (const CFileRow& fileRow : attachmentRow.files) {
                    AttachDetailModel* pFile = m_files.Live(fileRow.nRid);
                    pFile->strFileName = fileRow.strName;
                    pFile->nSize = fileRow.nSize;
                    pFile->strFilePath = CSimRecordJson::LocalFile(strMediaPath, fileRow.entry, "file");
                    pFile->strDetailText = fileRow.strMime;
                    pAttachment->vFiles.push_back(pFile);
                }
                pMessage->vAttachments.push_back(pAttachment);
                m_obLAttachments.push_back(pAttachment);
            }
            pThread->vMessages.push_back(pMessage);
        }
    }
}

void CSimSmsSource::ReleaseLocked()
{
    m_threads.Release();
    m_messages.Release();
    m_attachments.Release();
    m_files.Release();
    std::vector<SMSAttachment*>().swap(m_obLAttachments);
}
