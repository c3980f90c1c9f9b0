#pragma once

#include "CCustomWidget.h"

// The counting mode the one-key task pages share: results counted up to a total, with options to
// stop at the total, to show the count and to switch the counting off. The module drives none of
// it; the pages keep it as part of their interface. Lives on the GUI thread.
class CTaskCountingView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit CTaskCountingView(QWidget* parent = nullptr);

    void EnabledNumStop();
    void EnabledNumProgress();
    void EnabledAutoProgress();
    void SetRate(const unsigned int& nRate);

public slots:
    void SetMaxValue(quint64 nValue);
    void StartScan(int nId);
    virtual void ShowResultView() = 0;

protected:
    // Counts one result that adds nSize to the summed size, unless counting is off. With a total
    // set, a count that reaches it while stopping there is on shows the result page; true when
    // the page should show the new figures instead.
    bool CountResult(quint64 nSize);

    bool m_bNumStop = false;      // stop at the total
    bool m_bNumProgress = false;  // show the count rather than the size
    bool m_bAutoProgress = false; // counting is off
    unsigned int m_nRate = 100;   // percent of each result's size that counts
    quint64 m_nMaxValue = 0;      // the total count
    quint64 m_nCount = 0;
    quint64 m_nSizeTotal = 0;
    int m_nRunning = 0; // starts seen while shown
};
