/*
 * Refills the shared list of Viber chats from the source. RunCourse gets a clearing step and a
 * reading step; the latter builds one chat per thread, fills it with the messages that pass the
 * deleted-state and text filters, and hands it to AppendIfAny together with the message order.
 * Sorting the whole list comes last, once the threads have been read without a cancel.
 */
#include "ProcessLoadViberTask.h"

#include <algorithm>

#include "IPrivateDataManager.h"
#include "IViberSource.h"

#include "GlobalData.h"
#include "SortPredicates.h"

#include "LoaderText.h"

namespace
{
VIBER_SMS_INFO MessageOf(const CViberMessage& message)
{
    VIBER_SMS_INFO info;
    info.nValue1 = message.nValue1;
    info.nValue2 = message.nValue2;
    // The same decimal text feeds both dates, here as text in the given pattern and on the next
    // line as a number.
    info.strDate = CLoaderText::DecimalDateText(message.strDate, QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    info.nDate = CLoaderText::DecimalSeconds(message.strDate);
    info.strText2 = QString::fromStdString(message.strText2);
    info.strText3 = QString::fromStdString(message.strText3);
    info.strDirection = QString::fromStdString(message.strDirection);
    info.strText4 = QString::fromStdString(message.strText4);
    info.strText = QString::fromStdString(message.strText);
    info.bIsDeleted = message.nDeleted != 0;
    info.nValue3 = message.nValue3;
    info.strText5 = QString::fromStdString(message.strText5);
    return info;
}
} // namespace

CProcessLoadViberTask::CProcessLoadViberTask(VOID_TASK_CALLBACK fn, ERASE_TYPE type)
    : CPrivateDataLoader(fn, true), m_nEraseType(type)
{
}

void CProcessLoadViberTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    const auto fillChat = [this, store](IViberSmsThread* thread) {
        VIBER_SMS chat;
        chat.nID = KeyOf(thread);
        chat.strName = QString::fromStdString(thread->strName);
        chat.nValue = thread->nValue;
        chat.strDisplayName = QString::fromStdString(thread->strDisplayName);
        chat.strText2 = QString::fromStdString(thread->strText2);
        chat.strText3 = QString::fromStdString(thread->strText3);
        ForEachMessage(thread, WantsDeleted(), [&chat](const CViberMessage& message) {
            // Messages without text are left out, even when they match the erase type.
            if (!message.strText.empty()) {
                chat.vMessages.append(MessageOf(message));
            }
        });
        AppendIfAny(store->m_obLViberSms, chat, &VIBER_SMS::vMessages, CompareViberInByDate);
    };
    RunCourse(
        "CProcessLoadViberTask", [store] { store->m_obLViberSms.clear(); },
        &IPrivateDataManager::GetViberSource,
        [store, &fillChat](IViberSource* source) {
            // A cancel ends the reading here, and the chats gathered so far stay unsorted.
            if (!ForEachItem(source, fillChat)) {
                return false;
            }
            // Stable, so chats that compare equal keep the order they had in the list.
            std::stable_sort(store->m_obLViberSms.begin(), store->m_obLViberSms.end(), CompareViberOutByDate);
            return true;
        });
}
