/*
 * Refills two shared lists, the WeChat accounts with their chats and the attachment messages of
 * each account. LoadAccount runs an account's load job first, then passes its chats one by one to
 * LoadChat, which keeps the messages of the wanted deleted state that IsShown accepts. What is
 * read is gathered in a CAccountLists on the stack and goes to the store only when the account has
 * been read to its end, so an account cut off by a cancel adds nothing there. Accounts finished
 * before the cancel have already been stored.
 */
#include "ProcessLoadWeChatTask.h"

#include <algorithm>
#include <iterator>

#include <QDebug>

#include "IPrivateDataManager.h"
#include "ITask.h"
#include "IWechatSource.h"

#include "GlobalData.h"

#include "LoaderText.h"

namespace
{
// Message kinds: pictures, videos, short videos, voice and documents are attachments; the app
// kinds carry parts.
const quint32 kAttachmentKinds[] = {3, 43, 62, 34, 100049};
// These are hidden when they have no media path; voice (34) is an attachment too but is shown
// without one.
const quint32 kMediaKinds[] = {3, 43, 62};
const quint32 kAppKinds[] = {49, 40049, 60049, 70049, 90049};
const char* const kDocumentExtensions[] = {"pdf", "ppt", "doc", "xls", "zip"};
constexpr quint32 kVideo = 43;
constexpr quint32 kDocument = 100049;

template <size_t N> bool IsOneOf(quint32 kind, const quint32 (&kinds)[N])
{
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

// Looks for the extension anywhere in the name and ignores case, so Report.DOCX passes through
// doc.
bool IsDocumentName(const QString& name)
{
    return std::any_of(
        std::begin(kDocumentExtensions), std::end(kDocumentExtensions),
        [&name](const char* ext) { return name.contains(QLatin1String(ext), Qt::CaseInsensitive); });
}

WeChatSessionPtr SessionOf(IWechatThread* thread, quint64 account)
{
    WeChatSessionPtr session(new WeChatSession);
    session->nAccountID = account;
    session->nID = static_cast<quint64>(reinterpret_cast<quintptr>(thread));
    session->strChatID = QString::fromStdString(thread->strChatID);
    session->nChatFlag = static_cast<quint32>(thread->nChatFlag);
    session->strDisplayName = QString::fromStdString(thread->strDisplayName);
    session->strUserName = QString::fromStdString(thread->strUserName);
    session->strExtraText = QString::fromStdString(thread->strExtraText);
    session->strHeadImgUrl = QString::fromStdString(thread->strHeadImgUrl);
    session->strHeadImgPath = QString::fromStdString(thread->strHeadImgPath);
    return session;
}

// Leaves nID, nIndex and bIsDeleted to LoadChat, and must run before IsShown, which reads the
// type, media path and file name set here.
void FillMessage(WeChatSMSInfo& info, const CWechatMessage& message)
{
    info.nDirection = static_cast<quint32>(message.nDirection);
    info.nMsgType = static_cast<quint32>(message.nMsgType);
    info.bIsChecked = message.nSelected != 0;
    info.nDate = message.nDate;
    info.strDate = CLoaderText::DateText(message.nDate, QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    info.strExtra1 = QString::fromStdString(message.strExtra1);
    info.strExtra2 = QString::fromStdString(message.strExtra2);
    info.strExtra3 = QString::fromStdString(message.strExtra3);
    info.strEmojiPath = QString::fromStdString(message.strEmojiPath);
    info.strEmojiUrl = QString::fromStdString(message.strEmojiUrl);
    // Other kinds keep an empty file name. IsShown needs it for documents, so without kDocument in
    // this test no document would pass.
    if (info.nMsgType == kVideo || info.nMsgType == kDocument) {
        info.strFileName = QString::fromStdString(message.strFileName);
    }
    info.strContent = QString::fromStdString(message.strContent);
    info.strMediaPath = QString::fromStdString(message.strMediaPath);
    info.strMediaExtra = QString::fromStdString(message.strMediaExtra);
    if (IsOneOf(info.nMsgType, kAppKinds)) {
        for (const IWeChatXmlMsgItem* item : message.vXmlItems) {
            if (!item) {
                continue;
            }
            QSharedPointer<WeChatSMSXml> part(new WeChatSMSXml);
            part->strTitle = QString::fromStdString(item->strTitle);
            part->nType = item->nType;
            part->strText1 = QString::fromStdString(item->strText1);
            part->strText2 = QString::fromStdString(item->strText2);
            part->strText3 = QString::fromStdString(item->strText3);
            info.vXmlItems.append(part);
        }
    }
}

// Pictures and videos without their file, and files that are no document, are not shown.
bool IsShown(const WeChatSMSInfo& info)
{
    if (IsOneOf(info.nMsgType, kMediaKinds) && info.strMediaPath.isEmpty()) {
        return false;
    }
    return info.nMsgType != kDocument || IsDocumentName(info.strFileName);
}

quint64 FirstDate(const WeChatSession& session)
{
    // A chat without messages counts as date 0, since first() must not be called on an empty
    // vector.
    return session.vWeChatMsgs.isEmpty() ? 0 : session.vWeChatMsgs.first()->nDate;
}

// Newest first by the first message; a chat goes after those of the same date.
void InsertByDate(QVector<WeChatSessionPtr>& sessions, const WeChatSessionPtr& session)
{
    // The list is already newest first, so the first older chat marks the place. With dates 300,
    // 200, 200 a new 250 goes in before the first 200, while a new 200 finds nothing older and
    // goes last.
    const quint64 date = FirstDate(*session);
    auto it = std::find_if(sessions.begin(), sessions.end(),
                           [date](const WeChatSessionPtr& other) { return FirstDate(*other) < date; });
    sessions.insert(it, session);
}
} // namespace

CProcessLoadWeChatTask::CProcessLoadWeChatTask(VOID_TASK_CALLBACK fn, ERASE_TYPE type)
    : CPrivateDataLoader(fn, true), m_nEraseType(type)
{
}

struct CProcessLoadWeChatTask::CAccountLists
{
    WeChatAccount account;
    WeChatAttachmentAccount attachments;
    // Chats that had messages but none that passed; they have no date to sort by.
    QVector<WeChatSessionPtr> emptied;
};

void CProcessLoadWeChatTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    CMissingSteps missing;
    missing.bNoSourceCompletes = false;
    missing.szNoSource = "GetWechatAccoutManager failed!";
    // The kind is complete and empty, so the scan does not wait for it forever.
    missing.szNoLoadJob = "LoadWechatAccountData failed!";
    // The chats and messages are shared: copies taken before this load keep theirs.
    RunCourse(
        "CProcessLoadWeChatTask",
        [store] {
            for (const WeChatAccount& account : store->m_obLWeChatAccount) {
                for (const WeChatSessionPtr& session : account.vWeChatSessions) {
                    qDebug() << "pSession->vWeChatMsgs.size()===" << session->vWeChatMsgs.size();
                }
            }
            store->m_obLWeChatAccount.clear();
            store->m_obLWeChatAttachment.clear();
        },
        &IPrivateDataManager::GetWechatSource,
        [this](IWechatSource* source) {
            const int accounts = source->GetCount();
            qDebug() << "nNum====" << accounts;
            // No cancel point at the accounts, as designed: each account's chat loop has one.
            for (int i = 0; i < accounts; ++i) {
                IWechat* device = source->GetItem(i);
                if (device && !LoadAccount(i, device)) {
                    return false;
                }
            }
            return true;
        },
        missing);
}

bool CProcessLoadWeChatTask::LoadAccount(int index, IWechat* device)
{
    CAccountLists lists;
    lists.account.nID = KeyOf(device);
    lists.attachments.nID = lists.account.nID;
    // The position in the source, not in the store's list: if account 0 is left out, account 1 is
    // stored first but keeps nIndex 1.
    lists.attachments.nIndex = index;
    // An account without a load job is left out.
    ITask* accountJob = LoadJobOf(device, &IWechat::CreateLoadTask);
    if (!accountJob) {
        return true;
    }
    accountJob->Run();
    if (!ForEachItem(device, [this, &lists](IWechatThread* thread) { LoadChat(thread, lists); })) {
        return false;
    }
    // Added only now, so the emptied chats stand after the dated ones and InsertByDate does not
    // meet them.
    lists.account.vWeChatSessions += lists.emptied;
    if (!lists.account.vWeChatSessions.isEmpty()) {
        CGlobalData* store = CGlobalData::GetInstance();
        // Both lists grow together, so the entries at one position belong to the same account.
        store->m_obLWeChatAccount.append(lists.account);
        store->m_obLWeChatAttachment.append(lists.attachments);
    }
    return true;
}

void CProcessLoadWeChatTask::LoadChat(IWechatThread* thread, CAccountLists& lists) const
{
    const WeChatSessionPtr session = SessionOf(thread, lists.account.nID);
    const int messages = thread->GetCount();
    // A chat with no messages at all is dropped, unlike one whose messages were all filtered out,
    // which goes to the emptied list.
    if (messages <= 0) {
        return;
    }
    for (int k = 0; k < messages; ++k) {
        CWechatMessage* message = thread->GetItem(k);
        // Both sides are compared as bool, so an nDeleted of 2 counts as deleted just like 1.
        if (!message || (message->nDeleted != 0) != WantsDeleted()) {
            continue;
        }
        QSharedPointer<WeChatSMSInfo> info(new WeChatSMSInfo);
        info->nID = KeyOf(message);
        // The position in the chat, counted over the skipped messages too: if message 1 of four is
        // filtered out, the kept ones are numbered 0, 2, 3.
        info->nIndex = static_cast<quint32>(k);
        info->bIsDeleted = message->nDeleted != 0;
        FillMessage(*info, *message);
        if (message->nDeleted == 1) {
            qDebug() << "WeChat from me (1 is accept, 0 is send)" << info->nDirection;
        }
        if (!IsShown(*info)) {
            continue;
        }
        session->vWeChatMsgs.append(info);
        // Tested after IsShown, so a picture without its file is not listed as an attachment
        // either.
        if (IsOneOf(info->nMsgType, kAttachmentKinds)) {
            // The device's message object, carried as the handle the attachment erase takes.
            lists.attachments.obLAttachments.append(reinterpret_cast<IWechat*>(message));
        }
    }
    if (session->vWeChatMsgs.isEmpty()) {
        lists.emptied.append(session);
    } else {
        // Inserted after the loop, because the place depends on the first message that was kept.
        InsertByDate(lists.account.vWeChatSessions, session);
    }
}
