#include "ProcessLoadSMSTask.h"

#include <algorithm>

#include "IPrivateDataManager.h"
#include "ISmsSource.h"

#include "ContactNumberIndex.h"
#include "GlobalData.h"
#include "SortPredicates.h"

#include "LoaderText.h"
#include "ProcessLoadAddressBookTask.h"

namespace
{
const QChar kAttachmentPlaceholder(0xFFFC);

// One name per number of the comma-separated list: the contact's name, else the number.
QString NamesOf(const QString& numbers, const CContactNumberIndex& book)
{
    QString names;
    QString remaining = numbers;
    while (!remaining.isEmpty()) {
        const int comma = remaining.indexOf(QLatin1Char(','));
        const QString number = comma < 0 ? remaining : remaining.left(comma);
        remaining = comma < 0 ? QString() : remaining.mid(comma + 1);
        const QString name = book.GetMatchedContactName(number);
        if (!names.isEmpty()) {
            names += QLatin1Char(',');
        }
        names += name.isEmpty() ? number : name;
    }
    return names;
}

// Fills the record where it lies in its conversation's list, so it is not copied there after.
void FillMessage(SMS_MESSAGE& record, ISmsMessage* message)
{
    record.strText = QString::fromStdString(message->GetText());
    if (record.strText.contains(kAttachmentPlaceholder)) {
        record.strText.clear();
    }
    for (const SMSAttachment* attachment : message->vAttachments) {
        if (!attachment || attachment->vFiles.empty() || !attachment->vFiles.front()) {
            continue;
        }
        STSmsMessageAttachmentInfo info;
        info.strAttachText = QString::fromStdString(attachment->strText);
        info.strFilePath = QString::fromStdString(attachment->vFiles.front()->strFilePath);
        record.obLAttachments.append(info);
    }
    record.nDate = message->GetDate();
    record.strDate = CLoaderText::DateText(record.nDate, QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    record.bIsSend = message->IsSend() != 0;
    record.bIsDeleted = message->IsDeleted() != 0;
}
} // namespace

CProcessLoadSMSTask::CProcessLoadSMSTask(VOID_TASK_CALLBACK fn) : CPrivateDataLoader(fn, true) {}

void CProcessLoadSMSTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    const auto fillAttachment = [store](const SMSAttachment* attachment) {
        if (attachment->vFiles.empty() || !attachment->vFiles.front()) {
            return;
        }
        STSmsAccessoryInfo info;
        info.nID = KeyOf(attachment);
        info.strFilePath = QString::fromStdString(attachment->vFiles.front()->strFilePath);
        info.strDetailText = QString::fromStdString(attachment->vFiles.front()->strDetailText);
        info.nDate = attachment->nDate;
        info.strDate = CLoaderText::DateText(info.nDate, QStringLiteral("yyyy-MM-dd"));
        store->m_obLSmsAccessory.append(info);
    };
    RunCourse(
        "CProcessLoadSMSTask",
        [store] {
            store->m_obLSmsSession.clear();
            store->m_obLSmsAccessory.clear();
            CProcessLoadAddressBookTask::LoadOnce();
        },
        &IPrivateDataManager::GetSmsSource,
        [store, &fillAttachment](ISmsSource* source) {
            // The contacts are loaded by now: their numbers are indexed once for every loader.
            const QSharedPointer<const CContactNumberIndex> pBook = store->ContactIndex();
            const CContactNumberIndex& book = *pBook;
            const auto fillSession = [store, &book](ISmsThread* thread) {
                SMS_SESSION session;
                session.nID = KeyOf(thread);
                session.strNumbers = QString::fromStdString(thread->GetRecipients());
                session.strNames = NamesOf(session.strNumbers, book);
                const int messages = thread->GetCount();
                session.obLMessages.reserve(messages);
                for (int k = 0; k < messages; ++k) {
                    if (ISmsMessage* message = thread->GetItem(k)) {
                        session.obLMessages.append(SMS_MESSAGE());
                        FillMessage(session.obLMessages.last(), message);
                    }
                }
                AppendIfAny(store->m_obLSmsSession, session, &SMS_SESSION::obLMessages, CompareMSGInByDate);
            };
            if (!ForEachItem(source, fillSession) ||
                !ForEachInList(source->GetAttachments(), fillAttachment)) {
                return false;
            }
            std::stable_sort(store->m_obLSmsSession.begin(), store->m_obLSmsSession.end(),
                             CompareMSGOutByDate);
            return true;
        });
}
