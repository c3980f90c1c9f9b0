#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QList>
#include <QMutex>

#include "MessageRecords.h"

#include "LoaderRuns.h"

class CContactNumberIndex;
class ISmsThread;
struct CopiedBatch;

// The message loader's conversations: copied out of the library on the worker as they are read,
// turned into the store's records by runs on the engine's pool meanwhile, and put together in
// the order they were read. The worker thread; the runs call nothing of the library.
class CMessageSessionFill
{
public:
    // sortMessages puts a conversation's messages in the store's order.
    CMessageSessionFill(const CContactNumberIndex& book,
                        std::function<void(QList<SMS_MESSAGE>&)> sortMessages);
    ~CMessageSessionFill();

    CMessageSessionFill(const CMessageSessionFill&) = delete;
    CMessageSessionFill& operator=(const CMessageSessionFill&) = delete;

    // Copies the conversation out; a run takes the copies once they hold enough messages.
    void Add(ISmsThread* thread, quint64 nID);
    // Waits for the runs, then appends the conversations that hold messages, in the order added.
    void AppendTo(QList<SMS_SESSION>& sessions);

private:
    // The conversations of one run, and the storage of their copies while the run has it.
    struct Run
    {
        std::unique_ptr<CopiedBatch> pCopied;
        std::vector<SMS_SESSION> sessions;
    };

    void HandOver();
    void Convert(Run& run);
    // Storage for copies, handed from the worker to a run and back, so the copies of a whole
    // load never sit in memory at once and the worker's heap does not grow for them.
    std::unique_ptr<CopiedBatch> TakeStorage();
    void GiveBack(std::unique_ptr<CopiedBatch> storage);

    const CContactNumberIndex& m_book;
    const std::function<void(QList<SMS_MESSAGE>&)> m_sortMessages;
    std::vector<std::unique_ptr<Run>> m_runs;
    QMutex m_spareMutex;
    std::vector<std::unique_ptr<CopiedBatch>> m_spare;
    CLoaderRuns m_loaderRuns;
};
