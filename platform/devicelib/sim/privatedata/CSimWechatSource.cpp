/*
 * Builds a tree of accounts, chats, messages and message items from JSON, and edits that JSON when
 * something is erased. Callers get raw pointers to cached records; an erase job later maps such
 * pointers back to record ids and removes the matching entries. Account-level erasures pass
 * through AccountEraseJob, which finds the account's entry and hands its chats to the given
 * change. BuildLocked sets the back pointers that the accounts' own methods depend on, so an
 * account is usable only after a build has filled it.
 */
#include "CSimWechatSource.h"

#include <QJsonObject>

#include "CSimLockedList.h"
#include "CSimRecordEdit.h"
#include "CSimRecordJson.h"

ITask* CSimWechatSource::CreateLoadTask(void*)
{
    return m_pOwner->MakeLoadJob(Kind());
}

int CSimWechatSource::GetCount()
{
    return CSimLockedList::Count(m_pOwner, m_accounts.Items());
}

IWechat* CSimWechatSource::GetItem(int index)
{
    return CSimLockedList::Item(m_pOwner, m_accounts.Items(), index);
}

// Makes a job for the whole WeChat kind, not for this account alone; only the operation name tells
// it from the source's own load.
ITask* CSimWechatSource::CAccount::CreateLoadTask(void*)
{
    return pSource->m_pOwner->MakeLoadJob(pSource->Kind(), "LoadAccount");
}

// A build clears and refills vThreads, so the list is read through the helper that is given the
// owner.
int CSimWechatSource::CAccount::GetCount()
{
    return CSimLockedList::Count(pSource->m_pOwner, vThreads);
}

IWechatThread* CSimWechatSource::CAccount::GetItem(int index)
{
    return CSimLockedList::Item(pSource->m_pOwner, vThreads, index);
}

ITask* CSimWechatSource::CAccount::EraseDeleted(CCallBack* callback)
{
    return pSource->AccountEraseJob(this, "EraseDeleted", callback, [](QJsonArray& chats) {
        return CSimRecordEdit::RemoveDeletedChildren(chats, "messages", nullptr);
    });
}

// The chosen chats lose the messages the user left selected; a chat left empty goes.
ITask* CSimWechatSource::CAccount::EraseSelected(std::vector<IWechatThread*> chats, CCallBack* callback)
{
    // Reduced to untyped addresses because they are only compared, never followed: a pointer to a
    // chat that is no longer in the account simply matches nothing.
    const std::vector<const void*> chosen(chats.begin(), chats.end());
    CSimWechatSource* pOwnSource = pSource;
    // The change runs inside AccountEraseJob's check that the account is still live, which is what
    // makes it valid to follow pSelf there.
    CAccount* pSelf = this;
    return pSource->AccountEraseJob(
        this, "EraseSelected", callback, [pOwnSource, pSelf, chosen](QJsonArray& records) {
            // Sets absorb repeats, so a chat passed in twice is still handled as one.
            CSimRecordEdit::RidSet messages;
            CSimRecordEdit::RidSet touched;
            int64_t nRid = 0;
            for (const void* pChat : chosen) {
                for (CThread* pThread : pSelf->vThreads) {
                    if (pThread != pChat || !pOwnSource->m_threads.RidOf(pThread, &nRid))
                        continue;
                    // The chat's id must be stored before the loop below, which reuses nRid for
                    // message ids.
                    touched.insert(nRid);
                    // The selection is read when the change runs, not when the job is made, so
                    // ticks altered in between count.
                    for (CWechatMessage* pMessage : pThread->vMessages)
                        if (pMessage->nSelected != 0 && pOwnSource->m_messages.RidOf(pMessage, &nRid))
                            messages.insert(nRid);
                }
            }
            // Messages go first, so that the next step can see which chats became empty. With 3 of
            // 3 messages selected a chat goes too; with 1 of 3 it stays with 2. RemoveEmptied
            // stands left of the || because a true bChanged in front would skip it.
            const bool bChanged = CSimRecordEdit::RemoveNested(records, messages);
            return CSimRecordEdit::RemoveEmptied(records, "messages", touched) || bChanged;
        });
}

ITask* CSimWechatSource::CAccount::EraseAttachments(std::vector<IWechat*> messages, CCallBack* callback)
{
    // The interface passes messages as IWechat pointers, so they are matched by address against
    // the account's own messages.
    const std::vector<const void*> chosen(messages.begin(), messages.end());
    CSimWechatSource* pOwnSource = pSource;
    CAccount* pSelf = this;
    return pSource->AccountEraseJob(
        this, "EraseAttachments", callback, [pOwnSource, pSelf, chosen](QJsonArray& records) {
            // Only messages of this account's chats are taken.
            CSimRecordEdit::RidSet rids;
            int64_t nRid = 0;
            for (const void* pId : chosen)
                for (CThread* pThread : pSelf->vThreads)
                    for (CWechatMessage* pMessage : pThread->vMessages)
                        if (pMessage == pId && pOwnSource->m_messages.RidOf(pMessage, &nRid))
                            rids.insert(nRid);
            // An empty set results when no pointer matched, and the outcome is then whatever
            // RemoveNested reports for it.
            return CSimRecordEdit::RemoveNested(records, rids);
        });
}

ITask* CSimWechatSource::AccountEraseJob(CAccount* pAccount, const char* operation, CCallBack* callback,
                                         ChatChange change)
{
    return m_pOwner->MakeEraseJob(Kind(), operation, callback,
                                  [this, pAccount, change](QJsonArray& accounts) {
                                      // Must come before pAccount is followed, here for its nRid
                                      // and in the change for its chats. Returning false reports
                                      // that nothing was changed.
                                      if (!m_accounts.IsLive(pAccount))
                                          return false;
                                      for (int i = 0; i < accounts.size(); ++i) {
                                          QJsonObject account = accounts.at(i).toObject();
                                          // The entry is looked up by record id, since an
                                          // account's position in the array may differ from the
                                          // one it had at the build.
                                          if (CSimRecordJson::Rid(account) != pAccount->nRid)
                                              continue;
                                          // Qt's JSON getters return copies, so the edited chats
                                          // have to be put back into the account and the account
                                          // back into the array; without both steps the edit would
                                          // be lost.
                                          QJsonArray chats = account.value(QLatin1String("chats")).toArray();
                                          // Leaves before the write-back, so the records stay
                                          // untouched when the change removed nothing.
                                          if (!change(chats))
                                              return false;
                                          account.insert("chats", chats);
                                          accounts[i] = account;
                                          return true;
                                      }
                                      return false;
                                  });
}

void CSimWechatSource::BuildLocked(const QJsonArray& records, const QString& strMediaPath)
{
    // All four caches begin their build before the first Live call, because the nested loops draw
    // from each of them in turn.
    m_accounts.BeginBuild();
    m_threads.BeginBuild();
    m_messages.BeginBuild();
    m_items.BeginBuild();
    for (const QJsonValue& accountValue : records) {
        const QJsonObject accountEntry = accountValue.toObject();
        // Live can return a record known from an earlier build, so fields are assigned again and
        // child lists cleared before they are refilled; otherwise old children would stay in front
        // of the new ones.
        CAccount* pAccount = m_accounts.Live(CSimRecordJson::Rid(accountEntry));
        // The account's methods reach the owner, the kind and the caches through this pointer.
        pAccount->pSource = this;
        // AccountEraseJob later finds the account's JSON entry by this id.
        pAccount->nRid = CSimRecordJson::Rid(accountEntry);
        pAccount->vThreads.clear();
        for (const QJsonValue& chatValue : CSimRecordJson::Children(accountEntry, "chats")) {
            const QJsonObject chatEntry = chatValue.toObject();
            CThread* pThread = m_threads.Live(CSimRecordJson::Rid(chatEntry));
            pThread->pOwner = m_pOwner;
            pThread->strChatID = CSimRecordJson::Text(chatEntry, "chatId");
            pThread->nChatFlag = CSimRecordJson::Signed32(chatEntry, "chatFlag");
            pThread->strDisplayName = CSimRecordJson::Text(chatEntry, "displayName");
            pThread->strUserName = CSimRecordJson::Text(chatEntry, "userName");
            pThread->strExtraText = CSimRecordJson::Text(chatEntry, "extraText");
            pThread->strHeadImgUrl = CSimRecordJson::Text(chatEntry, "headImgUrl");
            pThread->strHeadImgPath = CSimRecordJson::LocalFile(strMediaPath, chatEntry, "headImgPath");
            pThread->vMessages.clear();
            for (const QJsonValue& messageValue : CSimRecordJson::Children(chatEntry, "messages")) {
                const QJsonObject entry = messageValue.toObject();
                // Stays false for a message already known. A new entry without "selected" starts
                // at 1; if the user then clears it to 0, a rebuild leaves it at 0.
                bool bNew = false;
                CWechatMessage* pMessage = m_messages.Live(CSimRecordJson::Rid(entry), &bNew);
                pMessage->nDirection = CSimRecordJson::Signed32(entry, "direction");
                pMessage->nMsgType = CSimRecordJson::Signed32(entry, "type");
                pMessage->nDate = CSimRecordJson::Unsigned(entry, "date");
                pMessage->strContent = CSimRecordJson::Text(entry, "content");
                pMessage->strExtra1 = CSimRecordJson::Text(entry, "extra1");
                pMessage->nDeleted = CSimRecordJson::IsDeleted(entry) ? 1 : 0;
                // Media and thumbnail become local paths under the media folder, while fields such
                // as emojiUrl keep the entry's text.
                pMessage->strMediaPath = CSimRecordJson::LocalFile(strMediaPath, entry, "media");
                pMessage->strMediaExtra = CSimRecordJson::LocalFile(strMediaPath, entry, "thumbnail");
                // The selection belongs to the application once it has seen the message.
                if (bNew)
                    pMessage->nSelected = entry.value(QLatin1String("selected")).toBool(true) ? 1 : 0;
                pMessage->strExtra2 = CSimRecordJson::Text(entry, "extra2");
                pMessage->strExtra3 = CSimRecordJson::Text(entry, "extra3");
                pMessage->strEmojiPath = CSimRecordJson::LocalFile(strMediaPath, entry, "emojiPath");
                pMessage->strEmojiUrl = CSimRecordJson::Text(entry, "emojiUrl");
                pMessage->strFileName = CSimRecordJson::Text(entry, "fileName");
                pMessage->vXmlItems.clear();
                for (const QJsonValue& itemValue : CSimRecordJson::Children(entry, "items")) {
                    const QJsonObject itemEntry = itemValue.toObject();
                    IWeChatXmlMsgItem* pItem = m_items.Live(CSimRecordJson::Rid(itemEntry));
                    pItem->strTitle = CSimRecordJson::Text(itemEntry, "title");
                    pItem->nType = CSimRecordJson::Signed32(itemEntry, "type");
                    pItem->strText1 = CSimRecordJson::Text(itemEntry, "text1");
                    pItem->strText2 = CSimRecordJson::Text(itemEntry, "text2");
                    pItem->strText3 = CSimRecordJson::Text(itemEntry, "text3");
                    pMessage->vXmlItems.push_back(pItem);
                }
                pThread->vMessages.push_back(pMessage);
            }
            pAccount->vThreads.push_back(pThread);
        }
    }
}

// Accounts, chats and messages point into one another's caches, so the four are released together.
void CSimWechatSource::ReleaseLocked()
{
    m_accounts.Release();
    m_threads.Release();
    m_messages.Release();
    m_items.Release();
}
