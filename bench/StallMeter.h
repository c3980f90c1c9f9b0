#pragma once

#include <QElapsedTimer>
#include <QTimer>

// Measures how long the GUI thread goes without running its event loop: a 5 ms timer ticks
// while the meter runs, and the longest gap between two ticks (or from the start to the first,
// or from the last to the stop) is the longest stall. GUI thread.
class StallMeter
{
public:
    StallMeter();

    void Start();
    void Stop();
    // The longest gap so far, in milliseconds.
    double LongestMs() const { return double(m_nLongestNs) / 1e6; }

private:
    void Tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_nLastNs = 0;
    qint64 m_nLongestNs = 0;
};
