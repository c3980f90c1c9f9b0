/*
 * Presents the profile's LINE chats through the LINE interface, with building, loading and erasing
 * done by the chat base and the two fill methods mapping JSON to records. Media is just a file
 * path on the message, so no attachment cache or extra build and release steps are needed.
 */
#pragma once

#include "CSimChatSource.h"
#include "ILineSource.h"

// The LINE chats ("line"). Controller worker.
class CSimLineSource : public ILineSource,
                       public CSimChatSource<CSimChatThread<ILineSmsThread, CLineMessage>, CLineMessage>
{
public:
    explicit CSimLineSource(CSimPrivateData* pOwner) : CSimChatSource(pOwner, CSimDataKinds::eLine) {}

    ITask* CreateLoadTask(void*) override { return LoadJob(); }
    int GetCount() override { return Count(); }
    ILineSmsThread* GetItem(int index) override { return Item(index); }
    ITask* EraseDeleted(CCallBack* callback) override { return EraseDeletedJob(callback); }
    // Removes whole chats, whatever state their messages are in.
    ITask* EraseSelected(std::vector<ILineSmsThread*> chats, CCallBack* callback) override
    {
        return EraseSelectedJob(chats, callback);
    }
    // Removes only deleted messages: a chosen chat with five messages, two of them deleted, keeps
    // three, and one left with none goes too. An empty selection covers every chat.
    ITask* EraseSelectedDeleted(std::vector<ILineSmsThread*> chats, CCallBack* callback) override
    {
        return EraseSelectedDeletedJob(chats, callback);
    }

private:
    void FillChat(CSimChatThread<ILineSmsThread, CLineMessage>& thread, const QJsonObject& entry) override
    {
        FillNumberedChat(thread, entry);
    }

    void FillMessage(CLineMessage& message, const QJsonObject& entry, const QString& strMediaPath) override
    {
        message.nDate = CSimRecordJson::Signed(entry, "date");
        message.nDirection = CSimRecordJson::Unsigned32(entry, "direction");
        message.nValue = CSimRecordJson::Unsigned32(entry, "value");
        message.nMsgType = CSimRecordJson::Unsigned32(entry, "kind");
        message.strText = CSimRecordJson::Text(entry, "text");
        message.nDeleted = CSimRecordJson::IsDeleted(entry) ? 1 : 0;
        message.strMediaPath = CSimRecordJson::LocalFile(strMediaPath, entry, "media");
    }
};
