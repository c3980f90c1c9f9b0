/*
 * Builds conversation records with contact names and a separate list of message attachments. The
 * starting step empties both lists and makes sure the contacts are loaded, because the number
 * index fetched afterwards is built from them. CMessageSessionFill gathers the threads and appends
 * the conversations to the store; then attachments are read, and the conversations are sorted
 * last.
 */
#include "ProcessLoadSMSTask.h"

#include <algorithm>

#include "IPrivateDataManager.h"
#include "ISmsSource.h"

#include "ContactNumberIndex.h"
#include "GlobalData.h"
#include "SortPredicates.h"

#include "LoaderText.h"
#include "MessageSessionFill.h"
#include "ProcessLoadAddressBookTask.h"

CProcessLoadSMSTask::CProcessLoadSMSTask(VOID_TASK_CALLBACK fn) : CPrivateDataLoader(fn, true) {}

void CProcessLoadSMSTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    const auto fillAttachment = [store](const SMSAttachment* attachment) {
        // Only the first file of an attachment is used, so two files still give one record. If the
        // first is null, the attachment is skipped. The empty test must come first, since front()
        // on an empty vector is undefined.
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
            // Only a reference: pBook owns a share of the index and must live as long as fill uses
            // it.
            const CContactNumberIndex& book = *pBook;
            // The library is only called here; the engine's pool turns the copies into records.
            CMessageSessionFill fill(
                book, [](QList<SMS_MESSAGE>& messages) { StableSort(messages, CompareMSGInByDate); });
            const bool bRead =
                ForEachItem(source, [&fill](ISmsThread* thread) { fill.Add(thread, KeyOf(thread)); });
            // A stopped load leaves the conversations read before the stop, as they came.
            fill.AppendTo(store->m_obLSmsSession);
            // A stop in either loop skips the final sort; attachments are not read at all if the
            // conversation loop was the one stopped.
            if (!bRead || !ForEachInList(source->GetAttachments(), fillAttachment)) {
                return false;
            }
            // Conversations that compare equal keep the order in which they were appended.
            std::stable_sort(store->m_obLSmsSession.begin(), store->m_obLSmsSession.end(),
                             CompareMSGOutByDate);
            return true;
        });
}
