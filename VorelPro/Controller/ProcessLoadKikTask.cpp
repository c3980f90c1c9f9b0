#include "ProcessLoadKikTask.h"

#include <algorithm>

#include "IKikSource.h"
#include "IPrivateDataManager.h"

#include "GlobalData.h"
#include "SortPredicates.h"

#include "LoaderText.h"

namespace
{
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
} // namespace

CProcessLoadKikTask::CProcessLoadKikTask(VOID_TASK_CALLBACK fn, ERASE_TYPE type)
    : CPrivateDataLoader(fn, true), m_nEraseType(type)
{
}

void CProcessLoadKikTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    IPrivateDataManager* manager = Begin("CProcessLoadKikTask", [store] {
        store->m_obLKikSms.clear();
        store->m_obLKikAttachment.clear();
    });
    if (!manager) {
        return;
    }
    IKikSource* source = nullptr;
    manager->GetKikSource(&source);
    if (!RunLoadJob(source ? source->CreateLoadTask(nullptr) : nullptr)) {
        return;
    }
    const int count = source->GetCount();
    for (int i = 0; i < count; ++i) {
        if (IsCancelled()) {
            return;
        }
        IKikSmsThread* thread = source->GetItem(i);
        if (!thread) {
            continue;
        }
        KIK_SMS chat;
        chat.nID = KeyOf(thread);
        chat.nValue1 = thread->nValue1;
        chat.strName = QString::fromStdString(thread->strName);
        chat.nValue2 = thread->nValue2;
        chat.strDisplayName = QString::fromStdString(thread->strDisplayName);
        chat.strText2 = QString::fromStdString(thread->strText2);
        chat.strText3 = QString::fromStdString(thread->strText3);
        chat.strText4 = QString::fromStdString(thread->strText4);
        chat.nValue3 = thread->nValue3;
        chat.strText5 = QString::fromStdString(thread->strText5);
        const int messages = thread->GetCount();
        for (int k = 0; k < messages; ++k) {
            const CKikMessage* message = thread->GetItem(k);
            if (!message || (message->strText.empty() && !message->pAttachment) ||
                (message->nDeleted != 0) != WantsDeleted()) {
                continue;
            }
            KIK_SMS_INFO info;
            info.strDate =
                CLoaderText::DecimalDateText(message->strDate, QStringLiteral("MM/dd/yyyy HH:mm:ss"));
            info.nDate = CLoaderText::DecimalSeconds(message->strDate);
            info.nValue1 = message->nValue1;
            info.nValue2 = message->nValue2;
            info.nDirection = message->nDirection;
            info.strText = QString::fromStdString(message->strText);
            info.strText2 = QString::fromStdString(message->strText2);
            info.bIsDeleted = message->nDeleted != 0;
            info.nValue3 = message->nValue3;
            info.strText3 = QString::fromStdString(message->strText3);
            if (message->pAttachment) {
                info.stAttachment = AttachmentOf(*message->pAttachment, KeyOf(message->pAttachment));
            }
            chat.vMessages.append(info);
        }
        std::stable_sort(chat.vMessages.begin(), chat.vMessages.end(), CompareKikInByDate);
        if (!chat.vMessages.isEmpty()) {
            store->m_obLKikSms.append(chat);
        }
    }
    if (const std::vector<CKikAttachment*>* attachments = source->GetAttachments()) {
        for (const CKikAttachment* attachment : *attachments) {
            if (IsCancelled()) {
                return;
            }
            if (attachment) {
                store->m_obLKikAttachment.append(AttachmentOf(*attachment, KeyOf(attachment)));
            }
        }
    }
    std::stable_sort(store->m_obLKikSms.begin(), store->m_obLKikSms.end(), CompareKikOutByDate);
    Complete();
}
