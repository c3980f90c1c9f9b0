#pragma once

#include <functional>

#include <QTimer>

// Work done a slice per event-loop turn, so a long build never holds the window. The step does
// up to its budget and answers whether work remains; while some does, the next turn runs a
// step of the slice. GUI thread, one owner.
class CTurnSlices
{
public:
    using Step = std::function<bool(int nBudget)>;

    CTurnSlices(int nSlice, Step step);

    // A step of nBudget now; the next turn is planned while work remains.
    void Run(int nBudget);
    // The rest of the work now.
    void Finish();
    // Plans no further turn; a step under way still answers for itself.
    void Stop() { m_timer.stop(); }

private:
    QTimer m_timer;
    Step m_step;
};
