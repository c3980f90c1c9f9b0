/*
 * Stores each fill notice with the page and text on screen when it arrives, and lets a test wait
 * for an entry in that list.
 */
#include "FillNoticeRecorder.h"

#include <algorithm>

#include <QStackedWidget>

#include "TaskCallback.h"
#include "WaitUntil.h"

FillNoticeRecorder::FillNoticeRecorder(const QStackedWidget* pStack, Look look, QObject* parent)
    : QObject(parent)
{
    // With this as the context, the connection ends with the recorder that the lambda points to.
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal, this,
            [this, pStack, look](int nType, int nParam) {
                m_obLNotices.append({nType, nParam, look ? look() : QString(), pStack->currentIndex()});
            });
}

bool FillNoticeRecorder::WaitForNoticeOnPage(int nPage, int nTimeoutMs) const
{
    // Notices already stored count too.
    return WaitUntil(
        [this, nPage]() {
            return std::any_of(m_obLNotices.begin(), m_obLNotices.end(),
                               [nPage](const Notice& notice) { return notice.nPage == nPage; });
        },
        nTimeoutMs);
}
