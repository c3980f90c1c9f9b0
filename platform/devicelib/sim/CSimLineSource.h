/*
 * Presents the simulated LINE chats through the library's interface by joining it to the shared
 * chat-source template. The public methods only forward to the template's jobs and lists; what is
 * particular to LINE is the kind name and the two Fill methods, which copy JSON entries of the
 * device profile into the record fields.
 */
#pragma once

#include "CSimChatSource.h"
#include "ILineSource.h"

// The LINE chats ("line"). Controller worker.
class CSimLineSource : public ILineSource,
                       public CSimChatSource<CSimChatThread<ILineSmsThread, CLineMessage>, CLineMessage>
{
public:
    // The kind name must match the key in CSimPrivateData's source map, which is also the name of
    // the profile array that holds the records.
    explicit CSimLineSource(CSimPrivateData* pOwner) : CSimChatSource(pOwner, "line") {}

    ITask* CreateLoadTask(void*) override { return LoadJob(); }
    int GetCount() override { return Count(); }
    ILineSmsThread* GetItem(int index) override { return Item(index); }
    ITask* EraseDeleted(CCallBack* callback) override { return EraseDeletedJob(callback); }
    ITask* EraseSelected(std::vector<ILineSmsThread*> chats, CCallBack* callback) override
    {
        return EraseSelectedJob(chats, callback);
    }

private:
    // Missing keys do not fail: texts become empty and numbers fall back to the reader's default.
    void FillChat(CSimChatThread<ILineSmsThread, CLineMessage>& thread, const QJsonObject& entry) override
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

    void FillMessage(CLineMessage& message, const QJsonObject& entry, const QString& strMediaPath) override
    {
        // Read as signed so that a negative date survives; Unsigned would turn -5 into 0.
        message.nDate = CSimRecordJson::Signed(entry, "date");
        message.nDirection = static_cast<uint32_t>(CSimRecordJson::Unsigned(entry, "direction"));
        message.nValue = static_cast<uint32_t>(CSimRecordJson::Unsigned(entry, "value"));
        message.nMsgType = static_cast<uint32_t>(CSimRecordJson::Unsigned(entry, "kind"));
        message.strText = CSimRecordJson::Text(entry, "text");
        // Reduces the deleted state to exactly 1 or 0.
        message.nDeleted = CSimRecordJson::IsDeleted(entry) ? 1 : 0;
        // The profile names the media file; LocalFile resolves that name against the device's
        // media folder.
        message.strMediaPath = CSimRecordJson::LocalFile(strMediaPath, entry, "media");
    }
};
