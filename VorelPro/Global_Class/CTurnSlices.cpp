#include "CTurnSlices.h"

#include <limits>

CTurnSlices::CTurnSlices(int nSlice, Step step) : m_step(std::move(step))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, nSlice] { RunTurn(nSlice); });
}

void CTurnSlices::RunTurn(int nSlice)
{
    // A step may run an event loop in which a turn of the same slices comes: that one keeps its
    // own time, and this one takes its own up again after it.
    const QElapsedTimer clock = m_clock;
    const bool bTimed = m_bTimed;
    m_clock.start();
    m_bTimed = true;
    Run(nSlice);
    m_clock = clock;
    m_bTimed = bTimed;
}

void CTurnSlices::Run(int nBudget)
{
    // A step that answers no work left leaves the timer alone: a reload inside it plans its own.
    if (m_step(nBudget)) {
        m_timer.start();
    }
}

void CTurnSlices::Finish()
{
    m_timer.stop();
    const bool bTimed = m_bTimed;
    m_bTimed = false;
    Run(std::numeric_limits<int>::max());
    m_bTimed = bTimed;
}
