/*
 * Follows a QStackedWidget by page index, either polling it while events run or logging each
 * currentChanged signal.
 */
#include "PageRecorder.h"

#include <QStackedWidget>

#include "WaitUntil.h"

bool WaitForPage(const QStackedWidget* pStack, int nPage, int nTimeoutMs)
{
    return WaitUntil([pStack, nPage]() { return pStack->currentIndex() == nPage; }, nTimeoutMs);
}

PageRecorder::PageRecorder(QStackedWidget* pStack, Look look, QObject* parent) : QObject(parent)
{
    connect(pStack, &QStackedWidget::currentChanged, this, [this, look](int nPage) {
        // Recorded before the look runs, so a look that asks Saw() already finds this page.
        m_obLPages << nPage;
        if (look) {
            look(nPage);
        }
    });
}
