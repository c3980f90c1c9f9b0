/*
 * Turns LINE threads into chat records, keeping the messages whose deleted state fits the erase
 * type. Each thread is gathered in a local chat, which is stored only if a message was kept. This
 * code does no sorting, so chats are stored in the order the source gives them.
 */
#include "ProcessLoadLineTask.h"

#include "ILineSource.h"
#include "IPrivateDataManager.h"

#include "CommonTools.h"
#include "GlobalData.h"

#include "LoaderText.h"

namespace
{
LINE_SMS_INFO MessageOf(const CLineMessage& message)
{
    LINE_SMS_INFO info;
    // The date is a number here, but the shared helper takes decimal text, hence the conversion to
    // a string first.
    info.strDate =
        CLoaderText::DecimalDateText(std::to_string(message.nDate), QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    info.nDirection = message.nDirection;
    info.nValue = message.nValue;
    info.nMsgType = message.nMsgType;
    info.strText = QString::fromStdString(message.strText);
    info.strFilePath = CommonTools::fromStdTString(message.strMediaPath);
    info.bIsDeleted = message.nDeleted != 0;
    return info;
}
} // namespace

CProcessLoadLineTask::CProcessLoadLineTask(VOID_TASK_CALLBACK fn, ERASE_TYPE type)
    : CPrivateDataLoader(fn, true), m_nEraseType(type)
{
}

void CProcessLoadLineTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    const auto fillChat = [this, store](ILineSmsThread* thread) {
        LINE_SMS chat = NumberedChatOf<LINE_SMS>(thread);
        ForEachMessage(thread, WantsDeleted(), [&chat](const CLineMessage& message) {
            // Only a message of type 0 with empty text is dropped; one of type 0 with text, or of
            // another type without text, is kept.
            if (message.nMsgType != 0 || !message.strText.empty()) {
                chat.vMessages.append(MessageOf(message));
            }
        });
        // A thread whose messages were all filtered out leaves no empty chat in the store.
        if (!chat.vMessages.isEmpty()) {
            store->m_obLLineSms.append(chat);
        }
    };
    // Without a LINE source the kind reports nothing.
    CMissingSteps missing;
    missing.bNoSourceCompletes = false;
    RunCourse(
        "CProcessLoadLineTask", [store] { store->m_obLLineSms.clear(); }, &IPrivateDataManager::GetLineSource,
        [&fillChat](ILineSource* source) { return ForEachItem(source, fillChat); }, missing);
}
