#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include <QMutex>
#include <QWaitCondition>

class QThreadPool;

// A loader's own conversions done side by side: runs handed to the engine's pool as the loader
// makes them. A pool thread takes a run when it is free; once the loader waits, it takes every
// run not taken yet itself, so a load never waits for a thread the machine holds up. A run
// writes only what it alone owns, and calls nothing of the device library. The engine worker.
class CLoaderRuns
{
public:
    CLoaderRuns() = default;
    // Finishes the runs, so nothing is left running on what the caller owns.
    ~CLoaderRuns();

    CLoaderRuns(const CLoaderRuns&) = delete;
    CLoaderRuns& operator=(const CLoaderRuns&) = delete;

    void Add(std::function<void()> run);
    // Takes the runs not taken yet, in order, then waits for the others.
    void Finish();

    // About how many records a run converts.
    static int RecordsPerRun();

    // The engine's pool, offered by the first worker made and withdrawn by it before it goes
    // (GUI thread); without one the loaders convert everything themselves.
    static void OfferPool(QThreadPool* pool);
    static void WithdrawPool(QThreadPool* pool);
    // Ends the pool's threads once the runs in hand are done (a device left): what their caches
    // hold goes back with them, and the next loads start threads again. Any thread.
    static void EndPoolThreads();
    static QThreadPool* Pool();
    // The pool threads the engine keeps; tests set fewer (0: loaders convert on their own thread)
    // and smaller runs.
    static int HelperCount();
    static void SetHelperCount(int count);
    static void SetRecordsPerRun(int records);

private:
    struct Shared
    {
        QMutex mutex;
        QWaitCondition done;
        int nFinished = 0;
    };
    struct Run
    {
        std::atomic<bool> bTaken{false};
        std::function<void()> work;
    };
    static void Take(Run& run, Shared& shared);

    std::shared_ptr<Shared> m_pShared = std::make_shared<Shared>();
    std::vector<std::shared_ptr<Run>> m_runs;
};
