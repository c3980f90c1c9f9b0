/*
 * Each tick measures the distance from the one before and keeps the largest, so an idle event loop
 * reads about 5 ms, not 0; Stop() ticks once more.
 */
#include "StallMeter.h"

#include <algorithm>

namespace
{
constexpr int kTickMs = 5;
} // namespace

StallMeter::StallMeter()
{
    m_timer.setInterval(kTickMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
}

void StallMeter::Start()
{
    m_nLongestNs = 0;
    m_clock.start();
    m_nLastNs = 0;
    m_timer.start();
}

void StallMeter::Stop()
{
    Tick();
    m_timer.stop();
}

void StallMeter::Tick()
{
    const qint64 nNow = m_clock.nsecsElapsed();
    m_nLongestNs = std::max(m_nLongestNs, nNow - m_nLastNs);
    m_nLastNs = nNow;
}
