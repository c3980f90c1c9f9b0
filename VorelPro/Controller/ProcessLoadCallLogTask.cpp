#include "ProcessLoadCallLogTask.h"

#include "ICallLogSource.h"
#include "IPrivateDataManager.h"

#include "CommonTools.h"
#include "ContactNumberIndex.h"
#include "GlobalData.h"

#include "LoaderText.h"
#include "ProcessLoadAddressBookTask.h"

namespace
{
// Hours, minutes and seconds, each at least two digits.
QString DurationText(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = (seconds - hours * 3600) / 60;
    const int rest = seconds - hours * 3600 - minutes * 60;
    const QChar zero(QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, zero)
        .arg(minutes, 2, 10, zero)
        .arg(rest, 2, 10, zero);
}
} // namespace

CProcessLoadCallLogTask::CProcessLoadCallLogTask(VOID_TASK_CALLBACK fn) : CPrivateDataLoader(fn, true) {}

void CProcessLoadCallLogTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    IPrivateDataManager* manager = Begin("CProcessLoadCallLogTask", [store] {
        store->m_obLCallLogSession.clear();
        CProcessLoadAddressBookTask::LoadOnce();
    });
    if (!manager) {
        return;
    }
    ICallLogSource* source = nullptr;
    manager->GetCallLogSource(&source);
    if (!RunLoadJob(source ? source->CreateLoadTask() : nullptr)) {
        return;
    }
    const CContactNumberIndex book(store->m_addressBook.m_obLContacts);
    const int nFirstNew = store->m_obLCallLogSession.size();
    const bool read = ForEachItem(source, [store, &book](const CCalllog* call) {
        CALL_LOG_SESSION session;
        session.nID = KeyOf(call);
        session.strNumber = QString::fromStdString(call->strNumber);
        session.strName = book.GetMatchedContactName(session.strNumber);
        if (session.strName.isEmpty()) {
            session.strName = session.strNumber;
        }
        session.nDate = call->nDate;
        session.strDate = CLoaderText::DateText(quint64(call->nDate), QStringLiteral("MM/dd/yyyy HH:mm:ss"));
        session.strDuration = DurationText(call->nDuration);
        session.nCallType = call->nCallType;
        session.bIsDeleted = call->nDeleted != 0;
        store->m_obLCallLogSession.append(session);
    });
    CommonTools::SortInsertFrom(store->m_obLCallLogSession, nFirstNew);
    if (!read) {
        return;
    }
    Complete();
}
