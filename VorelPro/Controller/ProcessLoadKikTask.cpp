/*
 * Turns Kik threads into chat records and fills a separate list with the source's attachments.
 * Messages are chosen by the deleted state that the erase type asks for, while the attachment list
 * is not filtered by it. ProcessTask reads chats first, then attachments, and sorts the chats only
 * when both loops ran to their end.
 */
#include "ProcessLoadKikTask.h"

#include <algorithm>

#include "IKikSource.h"
#include "IPrivateDataManager.h"

#include "GlobalData.h"
#include "SortPredicates.h"

#include "LoaderText.h"

namespace
{
// The id comes from the caller, since the same copy serves an attachment inside a message and one
// in the separate list; both callers make it with KeyOf from the attachment's pointer.
KIK_ATTACHMENT AttachmentOf(const CKikAttachment& attachment, quint64 id)
{
    KIK_ATTACHMENT record;
    record.nID = id;
    record.nValue1 = attachment.nValue1;
    record.nValue2 = attachment.nValue2;
    record.nValue3 = attachment.nValue3;
    record.strText1 = QString::fromStdString(attachment.strText1);
    record.strText2 = QString::fromStdString(attachment.strText2);
    record.strText3 = QString::fromStdString(attachment.strText3);
    record.strText4 = QString::fromStdString(attachment.strText4);
    return record;
}

KIK_SMS_INFO MessageOf(const CKikMessage& message, quint64 attachmentKey)
{
    KIK_SMS_INFO info;
    info.strDate = CLoaderText::DecimalDateText(message.strDate, QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    // The number and the text above come from the same decimal string, so they must be changed
    // together.
    info.nDate = CLoaderText::DecimalSeconds(message.strDate);
    info.nValue1 = message.nValue1;
    info.nValue2 = message.nValue2;
    info.nDirection = message.nDirection;
    info.strText = QString::fromStdString(message.strText);
    info.strText2 = QString::fromStdString(message.strText2);
    info.bIsDeleted = message.nDeleted != 0;
    info.nValue3 = message.nValue3;
    info.strText3 = QString::fromStdString(message.strText3);
    if (message.pAttachment) {
        info.stAttachment = AttachmentOf(*message.pAttachment, attachmentKey);
    }
    return info;
}
} // namespace

CProcessLoadKikTask::CProcessLoadKikTask(VOID_TASK_CALLBACK fn, ERASE_TYPE type)
    : CPrivateDataLoader(fn, true), m_nEraseType(type)
{
}

void CProcessLoadKikTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    const auto fillChat = [this, store](IKikSmsThread* thread) {
        KIK_SMS chat = NumberedChatOf<KIK_SMS>(thread);
        chat.strText5 = QString::fromStdString(thread->strText5);
        ForEachMessage(thread, WantsDeleted(), [&chat](const CKikMessage& message) {
            // A message with neither text nor attachment is dropped; an attachment without text is
            // enough to keep it. For a text-only message KeyOf gets a null pointer, and MessageOf
            // ignores the key.
            if (!message.strText.empty() || message.pAttachment) {
                chat.vMessages.append(MessageOf(message, KeyOf(message.pAttachment)));
            }
        });
        AppendIfAny(store->m_obLKikSms, chat, &KIK_SMS::vMessages, CompareKikInByDate);
    };
    const auto fillAttachment = [store](const CKikAttachment* attachment) {
        store->m_obLKikAttachment.append(AttachmentOf(*attachment, KeyOf(attachment)));
    };
    RunCourse(
        "CProcessLoadKikTask",
        [store] {
            store->m_obLKikSms.clear();
            store->m_obLKikAttachment.clear();
        },
        &IPrivateDataManager::GetKikSource,
        [store, &fillChat, &fillAttachment](IKikSource* source) {
            // The || stops at the first failure: if the chat loop is stopped, the attachments are
            // not read. Returning here also skips the sort, so chats already stored stay in the
            // order they were read.
            if (!ForEachItem(source, fillChat) || !ForEachInList(source->GetAttachments(), fillAttachment)) {
                return false;
            }
            // A stable sort keeps chats that compare equal in their source order.
            std::stable_sort(store->m_obLKikSms.begin(), store->m_obLKikSms.end(), CompareKikOutByDate);
            return true;
        });
}
