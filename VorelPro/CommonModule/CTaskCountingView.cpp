/*
 * Counts results and sums their sizes, telling the derived page after each one whether to refresh
 * its figures.
 */
#include "CTaskCountingView.h"

#include "CSizeSum.h"

CTaskCountingView::CTaskCountingView(QWidget* parent) : CCustomWidget(parent) {}

void CTaskCountingView::EnabledNumStop()
{
    m_bNumStop = true;
}

void CTaskCountingView::EnabledNumProgress()
{
    m_bNumProgress = true;
}

void CTaskCountingView::EnabledAutoProgress()
{
    m_bAutoProgress = true;
}

void CTaskCountingView::SetRate(const unsigned int& nRate)
{
    m_nRate = nRate;
}

void CTaskCountingView::SetMaxValue(quint64 nValue)
{
    m_nMaxValue = nValue;
}

void CTaskCountingView::StartScan(int)
{
    if (!isHidden()) {
        ++m_nRunning;
    }
}

bool CTaskCountingView::CountResult(quint64 nSize)
{
    if (m_bAutoProgress) {
        return false;
    }
    m_nSizeTotal = CSizeSum::Add(m_nSizeTotal, nSize);
    ++m_nCount;
    // Without a total the result is still counted, but no refresh is asked for.
    if (m_nMaxValue == 0) {
        return false;
    }
    // Tested for equality: with a total of 3, the third result opens the result page and a fourth
    // returns true.
    if (m_bNumStop && m_nCount == m_nMaxValue) {
        ShowResultView();
        return false;
    }
    return true;
}
