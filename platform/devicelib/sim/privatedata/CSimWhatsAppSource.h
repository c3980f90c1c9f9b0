/*
 * Fits the shared chat source to the WhatsApp interface and adds attachments, which the base
 * leaves to this class. During a build, BeginBuildLocked readies the attachment cache and list,
 * then FillMessage links each message to its attachment, if it has one, and appends that to the
 * list. Release has to cover both the base's records and the ones added here.
 */
#pragma once

#include "CSimChatSource.h"
#include "IWhatsAppSource.h"

// The WhatsApp chats ("whatsapp") with their attachments. Controller worker.
class CSimWhatsAppSource
    : public IWhatsAppSource,
      public CSimChatSource<CSimChatThread<IWhatsAppSmsThread, CWhatsAppMessage>, CWhatsAppMessage>
{
public:
    explicit CSimWhatsAppSource(CSimPrivateData* pOwner) : CSimChatSource(pOwner, CSimDataKinds::eWhatsApp) {}

    ITask* CreateLoadTask(void*) override { return LoadJob(); }
    int GetCount() override { return Count(); }
    IWhatsAppSmsThread* GetItem(int index) override { return Item(index); }
    ITask* EraseDeleted(CCallBack* callback) override { return EraseDeletedJob(callback); }
    ITask* EraseSelected(std::vector<IWhatsAppSmsThread*> chats, CCallBack* callback) override
    {
        return EraseSelectedJob(chats, callback);
    }
    ITask* EraseSelectedDeleted(std::vector<IWhatsAppSmsThread*> chats, CCallBack* callback) override
    {
        return EraseSelectedDeletedJob(chats, callback);
    }
    // Hands out the address of the live list, so its content changes with the next build.
    std::vector<CWhatsAppAttachment*>* GetAttachments() override { return &m_obLAttachments; }
    ITask* EraseAttachments(std::vector<CWhatsAppAttachment*> attachments, CCallBack* callback) override
    {
        // The cache goes along with the pointers because it belongs to this class, not to the
        // base.
        return EraseAttachmentsJob(attachments, m_attachments, callback);
    }

private:
    // Has to run before the first FillMessage of a build, or attachments of the previous build
    // would remain in the list.
    void BeginBuildLocked() override
    {
        m_attachments.BeginBuild();
        m_obLAttachments.clear();
    }
    void ReleaseLocked() override
    {
        // This override replaces the base's release, so the base part must be called explicitly.
        CSimChatSource::ReleaseLocked();
        m_attachments.Release();
        // Swapping with an empty vector gives the storage back, which clear would not do.
        std::vector<CWhatsAppAttachment*>().swap(m_obLAttachments);
    }

    void FillChat(CSimChatThread<IWhatsAppSmsThread, CWhatsAppMessage>& thread,
                  const QJsonObject& entry) override
    {
        thread.strName = CSimRecordJson::Text(entry, "name");
        thread.strSubName = CSimRecordJson::Text(entry, "subName");
        thread.nFlag = CSimRecordJson::Flag(entry, "group") ? 1 : 0;
    }

    void FillMessage(CWhatsAppMessage& message, const QJsonObject& entry,
                     const QString& strMediaPath) override
    {
        // The same date is stored twice, as decimal text here and as a 32-bit number below.
        message.strDate = CSimRecordJson::DecimalText(entry, "date");
        message.nIsSend = CSimRecordJson::Flag(entry, "sent") ? 1 : 0;
        message.nValue = CSimRecordJson::Unsigned32(entry, "value");
        message.nMsgType = CSimRecordJson::Unsigned32(entry, "kind");
        message.strText = CSimRecordJson::Text(entry, "text");
        message.nDeleted = CSimRecordJson::IsDeleted(entry) ? 1 : 0;
        message.nDate = CSimRecordJson::Unsigned32(entry, "date");
        // Reset before the early return, so a reused message whose entry has lost its attachment
        // does not keep the old pointer.
        message.pAttachment = nullptr;
        message.strMediaPath = CSimRecordJson::LocalFile(strMediaPath, entry, "media");
        if (!entry.value(QLatin1String("attachment")).isObject())
            return;
        const QJsonObject attachmentEntry = entry.value(QLatin1String("attachment")).toObject();
        // An entry without "value" gets 1 below, so just an explicit 0 sets the mark.
        CWhatsAppAttachment* pAttachment = m_attachments.Live(CSimRecordJson::Rid(attachmentEntry));
        pAttachment->strText1 = CSimRecordJson::Text(attachmentEntry, "kind");
        // "value" 0 marks an attachment the device cannot hand over.
        pAttachment->nValue = CSimRecordJson::Unsigned32(attachmentEntry, "value", 1);
        pAttachment->nSize = CSimRecordJson::Unsigned(attachmentEntry, "size");
        pAttachment->strText2 = CSimRecordJson::Text(attachmentEntry, "fileName");
        pAttachment->strText3 = CSimRecordJson::LocalFile(strMediaPath, attachmentEntry, "file");
        pAttachment->strText4 = CSimRecordJson::LocalFile(strMediaPath, attachmentEntry, "thumbnail");
        pAttachment->strText5 = CSimRecordJson::Text(attachmentEntry, "mime");
        pAttachment->strDate = CSimRecordJson::DecimalText(attachmentEntry, "date");
        message.pAttachment = pAttachment;
        // The message's own "media" wins; the attachment's file only fills a gap. If both are
        // empty, the path stays empty.
        if (message.strMediaPath.empty())
            message.strMediaPath = pAttachment->strText3;
        m_obLAttachments.push_back(pAttachment);
    }

    CSimRecordCache<CWhatsAppAttachment> m_attachments;
    std::vector<CWhatsAppAttachment*> m_obLAttachments;
};
