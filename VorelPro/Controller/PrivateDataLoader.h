#pragma once

#include <functional>

#include "ControllerTypes.h"
#include "ProcessTask.h"

class IPhoneWipecore;
class IPrivateDataManager;
class ITask;

// The course every private-data loader follows: the cancel and device tests, clearing its
// lists, the private-data manager, the source's load job and the completion call. Built on the
// posting (GUI) thread, run on the controller worker.
class CPrivateDataLoader : public CProcessTask
{
protected:
    // Every loader but the cookie and cache loaders clears the loader cancel flag.
    CPrivateDataLoader(VOID_TASK_CALLBACK fn, bool bClearsCancel);

    // Logs the loader, tests cancel and device, clears the kind's lists and asks for the
    // manager. Null when the run ends here; without a manager completion is reported first.
    IPrivateDataManager* Begin(const char* name, const std::function<void()>& clearLists);
    // Runs the source's load job; without one the kind is complete and empty.
    bool RunLoadJob(ITask* job);
    // The completion call, unless a cancel came.
    void Complete() const;

    static bool IsCancelled() { return s_bCancel; }
    static IPhoneWipecore* FirstDevice();
    template <typename T> static quint64 KeyOf(const T* record)
    {
        return static_cast<quint64>(reinterpret_cast<quintptr>(record));
    }

    VOID_TASK_CALLBACK m_pfnCallback;
};
