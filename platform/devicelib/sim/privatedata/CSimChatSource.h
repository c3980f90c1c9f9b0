#pragma once

#include <vector>

#include <QJsonObject>

#include "CSimPrivateData.h"
#include "CSimRecordCache.h"
#include "CSimRecordEdit.h"
#include "CSimRecordJson.h"

// One chat of a messenger as the device hands it out: the interface's members and its messages.
template <typename Interface, typename Message> class CSimChatThread : public Interface
{
public:
    int GetCount() override
    {
        std::lock_guard<std::mutex> lock(pOwner->Mutex());
        return static_cast<int>(vMessages.size());
    }

    Message* GetItem(int index) override
    {
        std::lock_guard<std::mutex> lock(pOwner->Mutex());
        return SimItemAt(vMessages, index);
    }

    CSimPrivateData* pOwner = nullptr;
    std::vector<Message*> vMessages;
};

// What the messenger sources share: chats with their messages (key "messages") in profile
// order, the load job and the chat erases. Used on the controller worker; the records are
// guarded by the owner's mutex.
template <typename Thread, typename Message> class CSimChatSource : public CSimKindSource
{
public:
    void BuildLocked(const QJsonArray& records, const QString& strMediaPath) override
    {
        m_threads.BeginBuild();
        m_messages.BeginBuild();
        BeginBuildLocked();
        for (const QJsonValue& chatValue : records) {
            const QJsonObject chatEntry = chatValue.toObject();
            Thread* pThread = m_threads.Live(CSimRecordJson::Rid(chatEntry));
            pThread->pOwner = m_pOwner;
            FillChat(*pThread, chatEntry);
            pThread->vMessages.clear();
            for (const QJsonValue& messageValue : chatEntry.value(QLatin1String("messages")).toArray()) {
                const QJsonObject messageEntry = messageValue.toObject();
                Message* pMessage = m_messages.Live(CSimRecordJson::Rid(messageEntry));
                FillMessage(*pMessage, messageEntry, strMediaPath);
                pThread->vMessages.push_back(pMessage);
            }
        }
    }

protected:
    CSimChatSource(CSimPrivateData* pOwner, CSimDataKinds::Kind nKind)
        : CSimKindSource(nKind), m_pOwner(pOwner)
    {
    }

    virtual void BeginBuildLocked() {}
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

    int Count()
    {
        std::lock_guard<std::mutex> lock(m_pOwner->Mutex());
        return static_cast<int>(m_threads.Items().size());
    }

    Thread* Item(int nIndex)
    {
        std::lock_guard<std::mutex> lock(m_pOwner->Mutex());
        return SimItemAt(m_threads.Items(), nIndex);
    }

    ITask* LoadJob() { return m_pOwner->MakeLoadJob(Kind()); }

    // The deleted messages of every chat; chats left without messages go too.
    ITask* EraseDeletedJob(CCallBack* callback)
    {
        return m_pOwner->MakeEraseJob(Kind(), "EraseDeleted", callback, [](QJsonArray& records) {
            return CSimRecordEdit::RemoveDeletedChildren(records, "messages", nullptr);
        });
    }

    template <typename T> ITask* EraseSelectedJob(const std::vector<T*>& chosen, CCallBack* callback)
    {
        const std::vector<const void*> ids(chosen.begin(), chosen.end());
        return m_pOwner->MakeEraseJob(Kind(), "EraseSelected", callback, [this, ids](QJsonArray& records) {
            return CSimRecordEdit::RemoveTop(records, LiveRids(ids));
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

    // Under the owner's mutex.
    CSimRecordEdit::RidSet LiveRids(const std::vector<const void*>& ids) const
    {
        return m_threads.RidsOf(ids);
    }

    CSimPrivateData* m_pOwner;
    CSimRecordCache<Thread> m_threads;
    CSimRecordCache<Message> m_messages;
};
