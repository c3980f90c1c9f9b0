#include "CTurnSlices.h"

#include <limits>

CTurnSlices::CTurnSlices(int nSlice, Step step) : m_step(std::move(step))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, nSlice] { Run(nSlice); });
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
    Run(std::numeric_limits<int>::max());
}
