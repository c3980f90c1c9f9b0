/*
 * Collects app sizes into the shared store as a scan finds them, then logs the whole map and
 * signals the end. A found item is matched against the requested names and stored under the
 * store's mutex. Any other notification type counts as the end, so the callback releases itself
 * after it.
 */
#include "CtrlLoadAppSizeCallback.h"

#include <QDebug>
#include <QMutexLocker>

#include "CScanAppInfo.h"

#include "GlobalData.h"

namespace
{
// The name a Chinese-language device reports for WeChat.
const QString kWeChatLocalName = QStringLiteral("\u5FAE\u4FE1");
const QString kWeChatName = QStringLiteral("WeChat");
} // namespace

CCtrlLoadAppSizeCallback::CCtrlLoadAppSizeCallback(const QStringList& names, VOID_TASK_CALLBACK fn)
    : m_pfnCallback(fn), m_obLAppNames(names)
{
    // A cancel left set by an earlier job would otherwise stop this one at its first notification.
    s_bCancel = false;
}

int CCtrlLoadAppSizeCallback::OnStateChange(CallBackType type, uint64_t, uint64_t, void* data)
{
    if (IsReleased()) {
        return eStateContinue;
    }
    if (s_bCancel) {
        return eStateStop;
    }
    if (type == eNotifyItemFound) {
        if (data) {
            TakeApp(data);
        }
        return eStateContinue;
    }
    ReportEnd();
    Release();
    return type == eNotifyDeviceLocked ? eStateStop : eStateContinue;
}

void CCtrlLoadAppSizeCallback::TakeApp(const void* data)
{
    AppResultInfo app;
    CGlobalData::InfoTransferToViewType(*static_cast<const CScanAppInfo*>(data), app);
    const QString name = app.strAppName == kWeChatLocalName ? kWeChatName : app.strAppName;
    // The match ignores case, but the map key keeps the spelling the device reported.
    if (!m_obLAppNames.contains(name, Qt::CaseInsensitive)) {
        return;
    }
    CGlobalData* store = CGlobalData::GetInstance();
    {
        QMutexLocker locker(&store->m_mtxOneKey);
        store->m_mapAppSize.insert(name, app.nSize1);
    }
    qDebug("name:%s data size:%lld", qUtf8Printable(name), static_cast<long long>(app.nSize1));
}

void CCtrlLoadAppSizeCallback::ReportEnd()
{
    CGlobalData* store = CGlobalData::GetInstance();
    // Copied under the lock so that the logging and the callback run without holding it.
    QMap<QString, unsigned long long> sizes;
    {
        QMutexLocker locker(&store->m_mtxOneKey);
        sizes = store->m_mapAppSize;
    }
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
        qDebug("*******name:%s data size:%lld", qUtf8Printable(it.key()), static_cast<long long>(it.value()));
    }
    if (m_pfnCallback) {
        m_pfnCallback();
    }
}
