#include "ProcessLoadCallLogTask.h"

#include "ICallLogSource.h"
#include "IPrivateDataManager.h"

#include "CommonTools.h"
#include "GlobalData.h"

#include "LoaderListFill.h"
#include "LoaderText.h"
#include "ProcessLoadAddressBookTask.h"
#include "ContactNumberIndex.h"

namespace
{
// Hours, minutes and seconds, each at least two digits (a negative count shows its sign in each).
QString DurationText(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = (seconds - hours * 3600) / 60;
    const int rest = seconds - hours * 3600 - minutes * 60;
    if (seconds >= 0 && hours < 100) {
        // The common case written in place: one allocation instead of one per field.
        const QChar text[] = {
            QLatin1Char(char('0' + hours / 10)),   QLatin1Char(char('0' + hours % 10)),   QLatin1Char(':'),
            QLatin1Char(char('0' + minutes / 10)), QLatin1Char(char('0' + minutes % 10)), QLatin1Char(':'),
            QLatin1Char(char('0' + rest / 10)),    QLatin1Char(char('0' + rest % 10))};
        return QString(text, 8);
    }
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
    RunCourse(
        "CProcessLoadCallLogTask",
        [store] {
            store->m_obLCallLogSession.clear();
            CProcessLoadAddressBookTask::LoadOnce();
        },
        &IPrivateDataManager::GetCallLogSource,
        [store](ICallLogSource* source) {
            // The contacts are loaded by now: their numbers are indexed once for every loader.
            const QSharedPointer<const CContactNumberIndex> pBook = store->ContactIndex();
            const CContactNumberIndex& book = *pBook;
            const int nFirstNew = store->m_obLCallLogSession.size();
            // On the engine's pool: reads only the library's plain record and the index.
            const auto fill = [&book](const CCalllog& call, CALL_LOG_SESSION& session) {
                session.nID = KeyOf(&call);
                session.strNumber = QString::fromStdString(call.strNumber);
                session.strName = book.GetMatchedContactName(session.strNumber);
                if (session.strName.isEmpty()) {
                    session.strName = session.strNumber;
                }
                session.nDate = call.nDate;
                session.strDate =
                    CLoaderText::DateText(quint64(call.nDate), QStringLiteral("MM/dd/yyyy HH:mm:ss"));
                session.strDuration = DurationText(call.nDuration);
                session.nCallType = call.nCallType;
                session.bIsDeleted = call.nDeleted != 0;
            };
            CLoaderListFill<CCalllog, CALL_LOG_SESSION> calls(store->m_obLCallLogSession, fill);
            const bool bRead = ForEachItem(source, [&calls](const CCalllog* call) { calls.Add(call); });
            calls.Finish();
            CommonTools::SortInsertFrom(store->m_obLCallLogSession, nFirstNew);
            return bRead;
        });
}
