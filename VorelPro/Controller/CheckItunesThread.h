#pragma once

#include <atomic>
#include <functional>

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include "ThreadEndWatch.h"

// Ends a running iTunes once a second and reports it, at most once within each window of 20
// rounds. Owned by the controller on the GUI thread; run() is its own thread. Where the process
// listing comes from and how a process is ended are replaceable, so tests neither list nor end
// real processes; replace them before the thread starts.
class CheckItunesThread : public QThread
{
    Q_OBJECT

public:
    // Appends the lines of the running processes that mention iTunes ("pid tty time path ...")
    // to the file; the default lists the current user's processes whose program file mentions it.
    typedef std::function<void(const QString& listingPath)> ListingSource;
    // Ends the process with this id; the default ends it only when it is the current user's
    // and runs the watched program.
    typedef std::function<void(qint64 pid)> SignalSender;

    CheckItunesThread(void (*callback)(), QObject* parent);
    ~CheckItunesThread() override;

    void SetListingSource(ListingSource source);
    void SetSignalSender(SignalSender sender);
    // The program file watched for; tests watch a program of their own. Before the thread starts.
    void SetWatchedExecutable(const QString& executable);

    // The default listing: one line per process of the current user whose program file's name
    // contains that of `executable`, naming the program file, never the arguments.
    static void AppendProcessListing(const QString& listingPath, const QString& executable);
    // The default signal: SIGKILL, only to a process of the current user running `executable`.
    static bool EndOwnProcess(qint64 pid, const QString& executable);

    // One round of the loop: count it, wait a second, run a cycle.
    void RunRound();
    // One cycle: list, end a running iTunes, report it unless already reported in this window.
    void CheckItunesSoftIsRunning();
    void closeThread(bool stop);
    void CloseProcess(unsigned long pid);
    // Ends the loop, waking its wait, and joins the thread.
    void Stop();

    static QString ListingFilePath();
    // Tests shorten the one-second wait with this factor (0 = no waiting).
    static void SetTimeScale(double scale);

    // Rounds of every watcher, wrapping at 20.
    static std::atomic<int> s_nCycle;

protected:
    void run() override;

private:
    bool FindAndEndItunes(const QString& listingPath);

    void (*m_pfnCallback)();
    QString m_strWatchedExecutable;
    std::atomic<bool> m_bRunning{true};
    bool m_bReported = false; // watcher thread
    ListingSource m_fnListingSource;
    SignalSender m_fnSignalSender;
    QMutex m_mtxWait;
    QWaitCondition m_waitCondition;
    CThreadEndWatch m_endWatch{this};

    static std::atomic<double> s_dTimeScale;
};
