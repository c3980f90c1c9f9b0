#pragma once

#include <vector>

#include <QJsonObject>

#include "CSimChatThread.h"
#include "CSimListSource.h"
#include "CSimRecordJson.h"

// What the messenger sources share: chats with their messages (key "messages") in profile
// order, the load job and the chat erases. Used on the controller worker; the records are
// guarded by the owner's mutex.
template <typename Thread, typename Message> class CSimChatSource : public CSimListSource<Thread>
{
    using Base = CSimListSource<Thread>;

public:
    using Base::Kind;

    void BuildLocked(const QJsonArray& records, const QString& strMediaPath) override
    {
        m_records.BeginBuild();
        m_messages.BeginBuild();
        BeginBuildLocked();
        for (const QJsonValue& chatValue : records) {
            const QJsonObject chatEntry = chatValue.toObject();
            Thread* pThread = m_records.Live(CSimRecordJson::Rid(chatEntry));
            pThread->pOwner = m_pOwner;
            FillChat(*pThread, chatEntry);
            pThread->vMessages.clear();
            for (const QJsonValue& messageValue : CSimRecordJson::Children(chatEntry, "messages")) {
                const QJsonObject messageEntry = messageValue.toObject();
                Message* pMessage = m_messages.Live(CSimRecordJson::Rid(messageEntry));
                FillMessage(*pMessage, messageEntry, strMediaPath);
                pThread->vMessages.push_back(pMessage);
            }
        }
    }

protected:
    CSimChatSource(CSimPrivateData* pOwner, CSimDataKinds::Kind nKind) : Base(pOwner, nKind) {}

    using Base::LiveRids;
    using Base::m_pOwner;
    using Base::m_records; // the chats

    virtual void BeginBuildLocked() {}
    void ReleaseLocked() override
    {
        Base::ReleaseLocked();
        m_messages.Release();
    }
    virtual void FillChat(Thread& thread, const QJsonObject& entry) = 0;
    virtual void FillMessage(Message& message, const QJsonObject& entry, const QString& strMediaPath) = 0;

    // The fields of a chat whose record numbers its values and texts (Kik, LINE).
    static void FillNumberedChat(Thread& thread, const QJsonObject& entry)
    {
        thread.nValue1 = CSimRecordJson::Unsigned(entry, "value1");
        thread.strName = CSimRecordJson::Text(entry, "name");
        thread.nValue2 = CSimRecordJson::Unsigned(entry, "value2");
        thread.strDisplayName = CSimRecordJson::Text(entry, "displayName");
        thread.strText2 = CSimRecordJson::Text(entry, "text2");
        thread.strText3 = CSimRecordJson::Text(entry, "text3");
        thread.strText4 = CSimRecordJson::Text(entry, "text4");
        thread.nValue3 = CSimRecordJson::Unsigned(entry, "value3");
    }

    // The deleted messages of every chat; chats left without messages go too.
    ITask* EraseDeletedJob(CCallBack* callback)
    {
        return m_pOwner->MakeEraseJob(Kind(), "EraseDeleted", callback, [](QJsonArray& records) {
            return CSimRecordEdit::RemoveDeletedChildren(records, "messages", nullptr);
        });
    }

    // The deleted messages of the chosen chats, of every chat when none is chosen.
    template <typename T> ITask* EraseSelectedDeletedJob(const std::vector<T*>& chosen, CCallBack* callback)
    {
        const std::vector<const void*> ids(chosen.begin(), chosen.end());
        return m_pOwner->MakeEraseJob(Kind(), "EraseSelectedDeleted", callback,
                                      [this, ids](QJsonArray& records) {
                                          const CSimRecordEdit::RidSet rids = LiveRids(ids);
                                          return CSimRecordEdit::RemoveDeletedChildren(
                                              records, "messages", ids.empty() ? nullptr : &rids);
                                      });
    }

    // Attachments of the messages (key "attachment"), chosen by the live objects of the cache.
    template <typename T, typename Cache>
    ITask* EraseAttachmentsJob(const std::vector<T*>& chosen, const Cache& attachments, CCallBack* callback)
    {
        const std::vector<const void*> ids(chosen.begin(), chosen.end());
        return m_pOwner->MakeEraseJob(
            Kind(), "EraseAttachments", callback, [ids, &attachments](QJsonArray& records) {
                return CSimRecordEdit::RemoveNested(records, attachments.RidsOf(ids));
            });
    }

    CSimRecordCache<Message> m_messages;
};
