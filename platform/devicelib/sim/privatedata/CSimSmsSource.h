/*
 * Turns the text message records into conversations, messages, attachments and files that callers
 * hold by raw pointer, with one record cache behind each kind. Loads and erasures are jobs made by
 * the owner; a build then refills the caches and relinks conversations to messages and messages to
 * attachments.
 */
#pragma once

#include <string>
#include <vector>

#include "CSimChatThread.h"
#include "CSimPrivateData.h"
#include "CSimRecordCache.h"
#include "ISmsSource.h"

// The device's text messages ("messages"): conversations, their messages and the messages'
// attachments. Used on the controller worker; the records are guarded by the owner's mutex.
class CSimSmsSource : public ISmsSource, public CSimKindSource
{
public:
    explicit CSimSmsSource(CSimPrivateData* pOwner)
        : CSimKindSource(CSimDataKinds::eMessages), m_pOwner(pOwner)
    {
    }

    ITask* CreateLoadTask(void* reserved) override;
    int GetCount() override;
    ISmsThread* GetItem(int index) override;
    ITask* EraseDeleted(CCallBack* callback) override;
    // The pointers serve as bare identities; they are turned into record ids only when the job's
    // change runs.
    ITask* EraseSelected(std::vector<ISmsThread*> threads, CCallBack* callback) override;
    std::vector<SMSAttachment*>* GetAttachments() override;
    ITask* EraseAttachments(std::vector<SMSAttachment*> attachments, CCallBack* callback) override;

    void BuildLocked(const QJsonArray& records, const QString& strMediaPath) override;
    void ReleaseLocked() override;

private:
    class CMessage : public ISmsMessage
    {
    public:
        uint64_t GetDate() override { return nDate; }
        int IsSend() override { return bSent ? 1 : 0; }
        std::string GetText() override { return strText; }
        int IsDeleted() override { return bDeleted ? 1 : 0; }

        uint64_t nDate = 0;
        bool bSent = false;
        bool bDeleted = false;
        std::string strText;
    };

    class CThread : public CSimChatThread<ISmsThread, CMessage>
    {
    public:
        std::string GetRecipients() override;

        // GetRecipients copies this under the owner's mutex, because a build replaces the text in
        // place.
        std::string strRecipients;
    };

    CSimPrivateData* m_pOwner;
    CSimRecordCache<CThread> m_threads;
    CSimRecordCache<CMessage> m_messages;
    CSimRecordCache<SMSAttachment> m_attachments;
    CSimRecordCache<AttachDetailModel> m_files;
    // Attachments of all messages in document order, pointing into m_attachments. GetAttachments
    // returns this vector's own address, so a later build changes what its caller sees.
    std::vector<SMSAttachment*> m_obLAttachments;
};
