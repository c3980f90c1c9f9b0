/*
 * Adapts the shared chat source to the Viber interface: loading, counting, item access and erasing
 * are forwarded to the base, and the two fill methods copy a chat's or message's JSON fields into
 * the record they are given. No state is added here, so locking and record lifetime rest with the
 * base.
 */
#pragma once

#include "CSimChatSource.h"
#include "IViberSource.h"

// The Viber chats ("viber"). Controller worker.
class CSimViberSource : public IViberSource,
                        public CSimChatSource<CSimChatThread<IViberSmsThread, CViberMessage>, CViberMessage>
{
public:
    explicit CSimViberSource(CSimPrivateData* pOwner) : CSimChatSource(pOwner, CSimDataKinds::eViber) {}

    ITask* CreateLoadTask(void*) override { return LoadJob(); }
    int GetCount() override { return Count(); }
    IViberSmsThread* GetItem(int index) override { return Item(index); }
    ITask* EraseSelectedDeleted(std::vector<IViberSmsThread*> chats, CCallBack* callback) override
    {
        return EraseSelectedDeletedJob(chats, callback);
    }
    ITask* EraseSelected(std::vector<IViberSmsThread*> chats, CCallBack* callback) override
    {
        return EraseSelectedJob(chats, callback);
    }

private:
    // The assignments have no conditions, so a record that is filled a second time keeps no text
    // or number from the first.
    void FillChat(CSimChatThread<IViberSmsThread, CViberMessage>& thread, const QJsonObject& entry) override
    {
        thread.strName = CSimRecordJson::Text(entry, "name");
        thread.nValue = CSimRecordJson::Unsigned(entry, "value");
        thread.strDisplayName = CSimRecordJson::Text(entry, "displayName");
        thread.strText2 = CSimRecordJson::Text(entry, "text2");
        thread.strText3 = CSimRecordJson::Text(entry, "text3");
    }

    // The media path stays unnamed because no Viber field is resolved to a local file.
    void FillMessage(CViberMessage& message, const QJsonObject& entry, const QString&) override
    {
        message.nValue1 = CSimRecordJson::Unsigned32(entry, "value1");
        message.nValue2 = CSimRecordJson::Unsigned32(entry, "value2");
        // The date is kept as decimal text, unlike the numeric values around it.
        message.strDate = CSimRecordJson::DecimalText(entry, "date");
        message.strText2 = CSimRecordJson::Text(entry, "text2");
        message.strText3 = CSimRecordJson::Text(entry, "text3");
        message.strDirection = CSimRecordJson::Text(entry, "direction");
        message.strText4 = CSimRecordJson::Text(entry, "text4");
        message.strText = CSimRecordJson::Text(entry, "text");
        // The flag becomes a number for the record: 1 for a deleted entry, otherwise 0.
        message.nDeleted = CSimRecordJson::IsDeleted(entry) ? 1 : 0;
        message.nValue3 = CSimRecordJson::Unsigned32(entry, "value3");
        message.strText5 = CSimRecordJson::Text(entry, "text5");
    }
};
