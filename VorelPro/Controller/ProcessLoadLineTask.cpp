#include "ProcessLoadLineTask.h"

#include "ILineSource.h"
#include "IPrivateDataManager.h"

#include "CommonTools.h"
#include "GlobalData.h"

#include "LoaderText.h"

CProcessLoadLineTask::CProcessLoadLineTask(VOID_TASK_CALLBACK fn, ERASE_TYPE type)
    : CPrivateDataLoader(fn, true), m_nEraseType(type)
{
}

void CProcessLoadLineTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    IPrivateDataManager* manager = Begin("CProcessLoadLineTask", [store] { store->m_obLLineSms.clear(); });
    if (!manager) {
        return;
    }
    ILineSource* source = nullptr;
    manager->GetLineSource(&source);
    // Without a LINE source the kind reports nothing.
    if (!source || !RunLoadJob(source->CreateLoadTask(nullptr))) {
        return;
    }
    const int count = source->GetCount();
    for (int i = 0; i < count; ++i) {
        if (IsCancelled()) {
            return;
        }
        ILineSmsThread* thread = source->GetItem(i);
        if (!thread) {
            continue;
        }
        LINE_SMS chat;
        chat.nID = KeyOf(thread);
        chat.nValue1 = thread->nValue1;
        chat.strName = QString::fromStdString(thread->strName);
        chat.nValue2 = thread->nValue2;
        chat.strDisplayName = QString::fromStdString(thread->strDisplayName);
        chat.strText2 = QString::fromStdString(thread->strText2);
        chat.strText3 = QString::fromStdString(thread->strText3);
        chat.strText4 = QString::fromStdString(thread->strText4);
        chat.nValue3 = thread->nValue3;
        const int messages = thread->GetCount();
        for (int k = 0; k < messages; ++k) {
            const CLineMessage* message = thread->GetItem(k);
            if (!message || (message->nMsgType == 0 && message->strText.empty()) ||
                (message->nDeleted != 0) != WantsDeleted()) {
                continue;
            }
            LINE_SMS_INFO info;
            info.strDate = CLoaderText::DecimalDateText(std::to_string(message->nDate),
                                                        QStringLiteral("MM/dd/yyyy HH:mm:ss"));
            info.nDirection = message->nDirection;
            info.nValue = message->nValue;
            info.nMsgType = message->nMsgType;
            info.strText = QString::fromStdString(message->strText);
            info.strFilePath = CommonTools::fromStdTString(message->strMediaPath);
            info.bIsDeleted = message->nDeleted != 0;
            chat.vMessages.append(info);
        }
        if (!chat.vMessages.isEmpty()) {
            store->m_obLLineSms.append(chat);
        }
    }
    Complete();
}
