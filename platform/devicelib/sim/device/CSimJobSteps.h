#pragma once

class CSimJob;

// The pace of the one-key jobs: one step per item, each a slice of the job's time, with the
// faults that strike at the step's progress.
class CSimJobSteps
{
public:
    // Waits one step at nPercent; false once the job has been stopped (a fault or an unplug),
    // after the stop notification was sent.
    static bool Advance(CSimJob& job, int nPercent, int nStepMs);

    // The time of one of nCount steps of a job that takes nTotalMs.
    static int StepMs(int nTotalMs, int nCount);

    // Waits between two notifications of a poll: the scaled time, and never less than a
    // moment, so a poll at time scale 0 does not flood its callback.
    static bool PollPause(CSimJob& job, int nMs);
};
