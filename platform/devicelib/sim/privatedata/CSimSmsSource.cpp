#include "CSimSmsSource.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <utility>

#include "CSimFreshPages.h"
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
// can be read side by side. The build takes the texts over. The rows themselves are made by the
// build's own thread, so the reading threads' heaps hold only those texts and are left with no
// holes where rows were once the build is done.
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
};

// The messages' rows, one after another in document order. The storage is taken by the build's
// thread, and each reading run makes the rows it fills: made on one thread, the rows of a
// hundred thousand messages cost it a fault at each new page.
class CMessageRows
{
public:
    explicit CMessageRows(size_t nRows)
        : m_pRows(std::allocator<CMessageRow>().allocate(nRows)), m_nRows(nRows)
    {
    }
    CMessageRows(const CMessageRows&) = delete;
    CMessageRows& operator=(const CMessageRows&) = delete;
    // Every row was made by then.
    ~CMessageRows()
    {
        for (size_t i = 0; i < m_nRows; ++i)
            m_pRows[i].~CMessageRow();
        std::allocator<CMessageRow>().deallocate(m_pRows, m_nRows);
    }

    // Makes the rows from nBegin up to nEnd, which no one made before.
    CMessageRow* Make(int64_t nBegin, int64_t nEnd)
    {
        for (int64_t i = nBegin; i < nEnd; ++i)
            new (m_pRows + i) CMessageRow;
        return m_pRows + nBegin;
    }
    CMessageRow& operator[](int64_t i) { return m_pRows[i]; }

private:
    CMessageRow* m_pRows;
    size_t m_nRows;
};

// Every conversation and, one after another in the same order, their messages.
struct CRows
{
    explicit CRows(std::vector<int64_t> before)
        : threads(before.size() - 1), messages(size_t(before.back())), messagesBefore(std::move(before))
    {
    }

    std::vector<CThreadRow> threads;
    CMessageRows messages;
    std::vector<int64_t> messagesBefore; // where each conversation's messages begin; the count last
};

// Below this many messages the conversations are read by one thread.
constexpr int64_t kMessagesPerRun = 2048;
constexpr int kMostRuns = 8;
// Pages of new records are mapped in pieces of this size.
constexpr size_t kFreshBytesPerRun = 512 * 1024;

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

// The conversation into its row and its messages into the rows from pMessages on.
void ReadThread(const QJsonObject& entry, CThreadRow& row, CMessageRow* pMessages)
{
    row.nRid = CSimRecordJson::Rid(entry);
    row.strRecipients = CSimRecordJson::Text(entry, "recipients");
    for (const QJsonValue& messageValue : CSimRecordJson::Children(entry, "messages")) {
        const QJsonObject messageEntry = messageValue.toObject();
        CMessageRow& message = *pMessages++;
        message.nRid = CSimRecordJson::Rid(messageEntry);
        message.nDate = CSimRecordJson::Unsigned(messageEntry, "date");
        message.bSent = CSimRecordJson::Flag(messageEntry, "sent");
        message.bDeleted = CSimRecordJson::IsDeleted(messageEntry);
        message.strText = CSimRecordJson::Text(messageEntry, "text");
        for (const QJsonValue& attachmentValue : CSimRecordJson::Children(messageEntry, "attachments"))
            message.attachments.push_back(ReadAttachment(attachmentValue.toObject()));
    }
}

// Where each conversation's messages begin among all, the count last.
std::vector<int64_t> MessagesBefore(const QJsonArray& records)
{
    std::vector<int64_t> before;
    before.reserve(static_cast<size_t>(records.size()) + 1);
    before.push_back(0);
    for (const QJsonValue& threadValue : records)
        before.push_back(before.back() + CSimRecordJson::Children(threadValue.toObject(), "messages").size());
    return before;
}

int ReadingThreads(int64_t nMessages)
{
    return CSimSideBySide::Threads(
        int(std::min<int64_t>(nMessages / CSimSideBySide::SmallestRun(kMessagesPerRun), kMostRuns)),
        kMostRuns);
}

// Work the reading threads take on as well: one task they start with, and pages to map once
// the reading is handed out.
struct CBesideReading
{
    std::function<void()> first;
    std::vector<CSimFreshPages::Range> pages;
};

// Every conversation read into the rows, in runs of about equal numbers of messages side by
// side, with the work beside it.
void ReadThreads(const QJsonArray& records, int nThreads, const CBesideReading& beside, CRows& rows)
{
    const std::vector<int> bounds =
        CSimSideBySide::EvenRuns(rows.messagesBefore, CSimSideBySide::SharedRuns(nThreads));
    const int nReadingRuns = int(bounds.size()) - 1;
    CSimSideBySide::RunShared(nThreads, 1 + nReadingRuns + int(beside.pages.size()), [&](int item) {
        if (item == 0) {
            if (beside.first)
                beside.first();
        } else if (item > nReadingRuns) {
            CSimFreshPages::Map(beside.pages[size_t(item - 1 - nReadingRuns)]);
        } else {
            const int run = item - 1;
            for (int i = bounds[size_t(run)]; i < bounds[size_t(run) + 1]; ++i)
                ReadThread(
                    records.at(i).toObject(), rows.threads[size_t(i)],
                    rows.messages.Make(rows.messagesBefore[size_t(i)], rows.messagesBefore[size_t(i) + 1]));
        }
    });
}
} // namespace

void CSimSmsSource::BuildLocked(const QJsonArray& records, const QString& strMediaPath)
{
    CRows rows(MessagesBefore(records));
    const int64_t nMessages = rows.messagesBefore.back();
    const int nThreads = ReadingThreads(nMessages);
    CBesideReading beside;
    if (nThreads > 1) {
        // The threads that read also ready the messages' table and order, and map the pages the
        // new messages will take. No one else touches the messages' records meanwhile.
        beside.pages = CSimFreshPages::Pieces(m_messages.FreshMemory(size_t(nMessages)), kFreshBytesPerRun);
        beside.first = [this, nMessages] { m_messages.BeginBuild(size_t(nMessages)); };
    }
    ReadThreads(records, nThreads, beside, rows);
    if (!beside.first)
        m_messages.BeginBuild(size_t(nMessages));
    m_threads.BeginBuild(rows.threads.size());
    m_attachments.BeginBuild();
    m_files.BeginBuild();
    m_obLAttachments.clear();
    for (size_t i = 0; i < rows.threads.size(); ++i) {
        CThreadRow& row = rows.threads[i];
        CThread* pThread = m_threads.Live(row.nRid);
        pThread->pOwner = m_pOwner;
        pThread->strRecipients = std::move(row.strRecipients);
        pThread->vMessages.clear();
        pThread->vMessages.reserve(size_t(rows.messagesBefore[i + 1] - rows.messagesBefore[i]));
        for (int64_t m = rows.messagesBefore[i]; m < rows.messagesBefore[i + 1]; ++m) {
            CMessageRow& messageRow = rows.messages[m];
            CMessage* pMessage = m_messages.Live(messageRow.nRid);
            pMessage->nDate = messageRow.nDate;
            pMessage->bSent = messageRow.bSent;
            pMessage->bDeleted = messageRow.bDeleted;
            pMessage->strText = std::move(messageRow.strText);
            pMessage->vAttachments.clear();
            for (CAttachmentRow& attachmentRow : messageRow.attachments) {
                SMSAttachment* pAttachment = m_attachments.Live(attachmentRow.nRid);
                pAttachment->nDate = attachmentRow.nDate;
                pAttachment->strText = std::move(attachmentRow.strName);
                pAttachment->vFiles.clear();
                for (CFileRow& fileRow : attachmentRow.files) {
                    AttachDetailModel* pFile = m_files.Live(fileRow.nRid);
                    pFile->strFileName = std::move(fileRow.strName);
                    pFile->nSize = fileRow.nSize;
                    pFile->strFilePath = CSimRecordJson::LocalFile(strMediaPath, fileRow.entry, "file");
                    pFile->strDetailText = std::move(fileRow.strMime);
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
