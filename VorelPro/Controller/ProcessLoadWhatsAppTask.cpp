/*
 * Refills two shared lists from one source: the WhatsApp chats and, in a second pass, the
 * attachments the source lists on its own. The chats take only messages of the wanted deleted
 * state, while the attachment pass does not look at the erase type. IsListed and AttachmentOf
 * serve both passes, so an attachment passes the same test inside a message and in the list.
 */
#include "ProcessLoadWhatsAppTask.h"

#include <algorithm>

#include "IPrivateDataManager.h"
#include "IWhatsAppSource.h"

#include "GlobalData.h"
#include "SortPredicates.h"

#include "LoaderText.h"

namespace
{
const QString kDatePattern = QStringLiteral("MM/dd/yyyy HH:mm:ss");

// Null, a zero nValue or a zero nSize each rule an attachment out.
bool IsListed(const CWhatsAppAttachment* attachment)
{
    return attachment && attachment->nValue != 0 && attachment->nSize != 0;
}

// Leaves the date to the callers, which fill it in differently, and the nID, which only the
// attachment list sets.
OTHER_APP_ATTACHMENT AttachmentOf(const CWhatsAppAttachment& attachment)
{
    OTHER_APP_ATTACHMENT record;
    record.nValue = attachment.nValue;
    record.nSize = attachment.nSize;
    record.strText1 = QString::fromStdString(attachment.strText1);
    record.strText2 = QString::fromStdString(attachment.strText2);
    record.strText3 = QString::fromStdString(attachment.strText3);
    record.strText4 = QString::fromStdString(attachment.strText4);
    record.strText5 = QString::fromStdString(attachment.strText5);
    return record;
}

OTHER_APP_INFO MessageOf(const CWhatsAppMessage& message)
{
    OTHER_APP_INFO info;
    info.strDate = CLoaderText::DecimalDateText(message.strDate, kDatePattern);
    info.nDate = message.nDate;
    info.bIsSend = message.nIsSend != 0;
    info.nValue = message.nValue;
    info.nMsgType = message.nMsgType;
    info.strMediaPath = QString::fromStdString(message.strMediaPath);
    info.strText = QString::fromStdString(message.strText);
    info.bIsDeleted = message.nDeleted != 0;
    // pAttachment may be null or refused by IsListed; the message is then returned without
    // attachment details.
    if (IsListed(message.pAttachment)) {
        info.bHasAttachment = true;
        info.stAttachment = AttachmentOf(*message.pAttachment);
        info.stAttachment.strDate = CLoaderText::DecimalDateText(message.pAttachment->strDate, kDatePattern);
    }
    return info;
}
} // namespace

CProcessLoadWhatsAppTask::CProcessLoadWhatsAppTask(VOID_TASK_CALLBACK fn, ERASE_TYPE type)
    : CPrivateDataLoader(fn, true), m_nEraseType(type)
{
}

void CProcessLoadWhatsAppTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    const auto fillChat = [this, store](IWhatsAppSmsThread* thread) {
        OTHER_APP chat;
        chat.nID = KeyOf(thread);
        chat.strName = QString::fromStdString(thread->strName);
        chat.strSubName = QString::fromStdString(thread->strSubName);
        chat.bFlag = thread->nFlag != 0;
        ForEachMessage(thread, WantsDeleted(), [&chat](const CWhatsAppMessage& message) {
            // A message without text still counts when it carries an attachment object, even one
            // that IsListed refuses.
            if (!message.strText.empty() || message.pAttachment) {
                chat.vMessages.append(MessageOf(message));
            }
        });
        AppendIfAny(store->m_obLWhatsApp, chat, &OTHER_APP::vMessages, CompareWhatsAppInByDate);
    };
    const auto fillAttachment = [store](const CWhatsAppAttachment* attachment) {
        // Null is refused here too, so the dereference below has an object.
        if (!IsListed(attachment)) {
            return;
        }
        OTHER_APP_ATTACHMENT record = AttachmentOf(*attachment);
        record.nID = KeyOf(attachment);
        record.strDate = QString::fromStdString(attachment->strDate);
        store->m_obLWhatsAppAttachment.append(record);
    };
    RunCourse(
        "CProcessLoadWhatsAppTask",
        [store] {
            store->m_obLWhatsApp.clear();
            store->m_obLWhatsAppAttachment.clear();
        },
        &IPrivateDataManager::GetWhatsAppSource,
        [store, &fillChat, &fillAttachment](IWhatsAppSource* source) {
            if (!ForEachItem(source, fillChat)) {
                return false;
            }
            // Sorted before the attachments are read, so a cancel in the second pass finds the
            // chats already in order.
            std::stable_sort(store->m_obLWhatsApp.begin(), store->m_obLWhatsApp.end(),
                             CompareWhatsAppOutByDate);
            return ForEachInList(source->GetAttachments(), fillAttachment);
        });
}
