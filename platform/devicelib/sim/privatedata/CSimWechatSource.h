#pragma once

#include <vector>

#include "CSimChatThread.h"
#include "CSimPrivateData.h"
#include "CSimRecordCache.h"
#include "IWechatSource.h"

// The WeChat accounts ("wechat"), each with its chats and their messages. Controller worker;
// the application's GUI thread writes CWechatMessage::nSelected. The records are guarded by the
// owner's mutex.
class CSimWechatSource : public IWechatSource, public CSimKindSource
{
public:
    explicit CSimWechatSource(CSimPrivateData* pOwner)
        : CSimKindSource(CSimDataKinds::eWechat), m_pOwner(pOwner)
    {
    }

    ITask* CreateLoadTask(void* reserved) override;
    int GetCount() override;
    IWechat* GetItem(int index) override;

    void BuildLocked(const QJsonArray& records, const QString& strMediaPath) override;
    void ReleaseLocked() override;

private:
    using CThread = CSimChatThread<IWechatThread, CWechatMessage>;

    class CAccount : public IWechat
    {
    public:
        ITask* CreateLoadTask(void* reserved) override;
        int GetCount() override;
        IWechatThread* GetItem(int index) override;
        ITask* EraseDeleted(CCallBack* callback) override;
        ITask* EraseSelected(std::vector<IWechatThread*> chats, CCallBack* callback) override;
        ITask* EraseAttachments(std::vector<IWechat*> messages, CCallBack* callback) override;

        CSimWechatSource* pSource = nullptr;
        int64_t nRid = 0;
        std::vector<CThread*> vThreads;
    };

    using ChatChange = std::function<bool(QJsonArray& chats)>;
    // An erase job that changes the chats of one account, when that account is still live.
    ITask* AccountEraseJob(CAccount* pAccount, const char* operation, CCallBack* callback, ChatChange change);

    CSimPrivateData* m_pOwner;
    CSimRecordCache<CAccount> m_accounts;
    CSimRecordCache<CThread> m_threads;
    CSimRecordCache<CWechatMessage> m_messages;
    CSimRecordCache<IWeChatXmlMsgItem> m_items;
};
