/*
 * Copies browser cookies into the store's list and sorts them. ProcessTask goes through the steps
 * itself instead of using RunCourse: Begin empties the list, the load job runs, the loop copies,
 * and Complete comes last. Without a manager or a successful job it returns early and does not
 * reach Complete.
 */
#include "ProcessLoadSafariCookieTask.h"

#include "IPrivateDataManager.h"
#include "ISafariCookieSource.h"

#include "CommonTools.h"
#include "GlobalData.h"

#include "LoaderText.h"

// The cookie loader leaves the loader cancel flag as it finds it.
CProcessLoadSafariCookieTask::CProcessLoadSafariCookieTask(VOID_TASK_CALLBACK fn)
    : CPrivateDataLoader(fn, false)
{
}

void CProcessLoadSafariCookieTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    IPrivateDataManager* manager =
        Begin("CProcessLoadSafariCookieTask", [store] { store->m_obLSafariCookie.clear(); });
    if (!manager) {
        return;
    }
    ISafariCookieSource* source = nullptr;
    manager->GetSafariCookieSource(&source);
    // A missing source is passed on as a null job. The code below uses source unchecked, so it
    // relies on RunLoadJob returning false for null.
    if (!RunLoadJob(source ? source->CreateLoadTask() : nullptr)) {
        return;
    }
    const QString pattern = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    const int count = source->GetCount();
    const int nFirstNew = store->m_obLSafariCookie.size();
    // This loop does not check for a cancel, so once the job has run, the whole count is walked.
    for (int i = 0; i < count; ++i) {
        const CCookieContent* cookie = source->GetItem(i);
        if (!cookie) {
            continue;
        }
        STSafariCookieData record;
        record.nID = KeyOf(cookie);
        record.nSize = cookie->nSize;
        record.strNamePart1 = QString::fromStdString(cookie->strNamePart1);
        record.strNamePart2 = QString::fromStdString(cookie->strNamePart2);
        record.strNamePart3 = QString::fromStdString(cookie->strNamePart3);
        // The sortable number and the created text both come from dCreated; the expiry is kept as
        // text only.
        record.nDate = CLoaderText::TruncatedSeconds(cookie->dCreated);
        record.strCreated = CLoaderText::RealDateText(cookie->dCreated, pattern);
        record.strExpired = CLoaderText::RealDateText(cookie->dExpires, pattern);
        store->m_obLSafariCookie.append(record);
    }
    CommonTools::SortInsertFrom(store->m_obLSafariCookie, nFirstNew);
    Complete();
}
