/*
 * Presents the profile's Kik chats through the Kik interface and keeps a flat list of all their
 * attachments beside them. A build first resets the attachment state, then the chat base calls
 * FillChat for each chat and FillMessage for each of its messages, which also collects the
 * attachments. Chats, messages and attachments live in separate record caches, and the pointers
 * between them do not own anything.
 */
#pragma once

#include "CSimChatSource.h"
#include "IKikSource.h"

// The Kik chats ("kik") with their attachments. Controller worker.
class CSimKikSource : public IKikSource,
                      public CSimChatSource<CSimChatThread<IKikSmsThread, CKikMessage>, CKikMessage>
{
public:
    explicit CSimKikSource(CSimPrivateData* pOwner) : CSimChatSource(pOwner, CSimDataKinds::eKik) {}

    ITask* CreateLoadTask(void*) override { return LoadJob(); }
    int GetCount() override { return Count(); }
    IKikSmsThread* GetItem(int index) override { return Item(index); }
    ITask* EraseDeleted(CCallBack* callback) override { return EraseDeletedJob(callback); }
    ITask* EraseSelected(std::vector<IKikSmsThread*> chats, CCallBack* callback) override
    {
        return EraseSelectedJob(chats, callback);
    }
    ITask* EraseSelectedDeleted(std::vector<IKikSmsThread*> chats, CCallBack* callback) override
    {
        return EraseSelectedDeletedJob(chats, callback);
    }
    // Hands out the source's own list, not a copy: the next build clears and refills it, and a
    // release empties it.
    std::vector<CKikAttachment*>* GetAttachments() override { return &m_obLAttachments; }
    // The job refers to m_attachments while it runs, so this source must outlive the job.
    ITask* EraseAttachments(std::vector<CKikAttachment*> attachments, CCallBack* callback) override
    {
        return EraseAttachmentsJob(attachments, m_attachments, callback);
    }

private:
    // The chat base calls this before it fills any chat. Without the clear, a second build of
    // three attachments would leave six entries in the list.
    void BeginBuildLocked() override
    {
        m_attachments.BeginBuild();
        m_obLAttachments.clear();
    }
    void ReleaseLocked() override
    {
        CSimChatSource::ReleaseLocked();
        m_attachments.Release();
        // Swapping with an empty vector gives the memory back too, which clear() would not do.
        std::vector<CKikAttachment*>().swap(m_obLAttachments);
    }

    void FillChat(CSimChatThread<IKikSmsThread, CKikMessage>& thread, const QJsonObject& entry) override
    {
        FillNumberedChat(thread, entry);
        thread.strText5 = CSimRecordJson::Text(entry, "text5");
    }

    void FillMessage(CKikMessage& message, const QJsonObject& entry, const QString& strMediaPath) override
    {
        message.strDate = CSimRecordJson::DecimalText(entry, "date");
        message.nValue1 = CSimRecordJson::Unsigned32(entry, "value1");
        message.nValue2 = CSimRecordJson::Unsigned32(entry, "value2");
        message.nDirection = CSimRecordJson::Unsigned32(entry, "direction");
        message.strText = CSimRecordJson::Text(entry, "text");
        message.strText2 = CSimRecordJson::Text(entry, "text2");
        message.nDeleted = CSimRecordJson::IsDeleted(entry) ? 1 : 0;
        message.strText3 = CSimRecordJson::Text(entry, "text3");
        message.nValue3 = CSimRecordJson::Unsigned(entry, "value3");
        // Reset before the early return, so a message without an attachment object never keeps a
        // pointer from an earlier fill.
        message.pAttachment = nullptr;
        if (!entry.value(QLatin1String("attachment")).isObject())
            return;
        const QJsonObject attachmentEntry = entry.value(QLatin1String("attachment")).toObject();
        // The attachment is cached under its own record id, not the message's, and
        // EraseAttachments finds it by that id.
        CKikAttachment* pAttachment = m_attachments.Live(CSimRecordJson::Rid(attachmentEntry));
        pAttachment->nValue1 = CSimRecordJson::Unsigned32(attachmentEntry, "value1");
        pAttachment->nValue2 = CSimRecordJson::Unsigned32(attachmentEntry, "value2");
        pAttachment->nValue3 = CSimRecordJson::Unsigned32(attachmentEntry, "value3");
        pAttachment->strText1 = CSimRecordJson::LocalFile(strMediaPath, attachmentEntry, "file");
        pAttachment->strText2 = CSimRecordJson::Text(attachmentEntry, "name");
        pAttachment->strText3 = CSimRecordJson::Text(attachmentEntry, "origin");
        pAttachment->strText4 = CSimRecordJson::DecimalText(attachmentEntry, "date");
        message.pAttachment = pAttachment;
        // Entries follow profile order, chat by chat and message by message.
        m_obLAttachments.push_back(pAttachment);
    }

    CSimRecordCache<CKikAttachment> m_attachments;
    std::vector<CKikAttachment*> m_obLAttachments;
};
