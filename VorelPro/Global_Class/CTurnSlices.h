#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QTimer>

// Work done a slice per event-loop turn, so a long build never holds the window. The step does
// up to its budget and answers whether work remains; while some does, the next turn runs a
// step of the slice. A turn's step also ends once its time is up (InTime), so a slice keeps
// short on a busy machine too; a step the owner runs itself keeps to its budget alone. GUI
// thread, one owner.
class CTurnSlices
{
public:
    using Step = std::function<bool(int nBudget)>;

    // How long a turn's step may work on.
    static constexpr int kTurnMs = 8;

    CTurnSlices(int nSlice, Step step);

    // A step of nBudget now; the next turn is planned while work remains.
    void Run(int nBudget);
    // The rest of the work now.
    void Finish();
    // Plans no further turn; a step under way still answers for itself.
    void Stop() { m_timer.stop(); }
    // Whether the step under way may do more: always in a step the owner runs, until kTurnMs
    // in a turn's step.
    bool InTime() const { return !m_bTimed || m_clock.elapsed() < kTurnMs; }
    // Whether the step under way is a turn's, which may leave work to the next turn.
    bool Timed() const { return m_bTimed; }

private:
    void RunTurn(int nSlice);

    QTimer m_timer;
    Step m_step;
    QElapsedTimer m_clock;
    bool m_bTimed = false;
};
