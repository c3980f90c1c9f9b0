#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include <QString>

#include "IPrivateDataManager.h"

#include "CDeviceRecordGate.h"
#include "ControllerTypes.h"
#include "ProcessTask.h"

class ITask;

// How a loader meets a device that lists no source of its kind, or a source without a load job:
// the texts it logs, and whether a missing source still completes the kind empty. Kept outside
// the loader class so its member defaults are complete where RunCourse takes it as a default.
struct CMissingSteps
{
    bool bNoSourceCompletes = true;
    const char* szNoSource = nullptr;
    const char* szNoLoadJob = nullptr;
};

// The course every private-data loader follows: the cancel and device tests, clearing its
// lists, the private-data manager, the source and its load job, the item loops with their
// cancel points and the completion call. Built on the posting (GUI) thread, run on the
// controller worker.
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
    // Writes the text, when there is one, to the debug stream.
    static void LogIfAny(const char* text);

    static bool IsCancelled() { return s_bCancel; }
    template <typename T> static quint64 KeyOf(const T* record)
    {
        return static_cast<quint64>(reinterpret_cast<quintptr>(record));
    }

    // Whether an item loop tests the cancel flag before each item; a loop without the test runs
    // through and the run only skips its completion.
    enum ECancelPoint
    {
        eCancelAtEachItem,
        eNoCancelPoint
    };

    // The course of a loader: Begin, the kind's source, its load job, then read(source), which
    // runs the item loops with their cancel points and returns false once a cancel came;
    // completion follows a read to the end.
    template <typename Source, typename Read>
    void RunCourse(const char* name, const std::function<void()>& clearLists,
                   int (IPrivateDataManager::*getSource)(Source**), Read read,
                   const CMissingSteps& missing = CMissingSteps())
    {
        IPrivateDataManager* manager = Begin(name, clearLists);
        if (!manager) {
            return;
        }
        Source* source = nullptr;
        (manager->*getSource)(&source);
        if (!source) {
            LogIfAny(missing.szNoSource);
            if (!missing.bNoSourceCompletes) {
                return;
            }
        }
        ITask* job = source ? LoadJobOf(source, &Source::CreateLoadTask) : nullptr;
        if (source && !job) {
            LogIfAny(missing.szNoLoadJob);
        }
        if (!RunLoadJob(job)) {
            return;
        }
        // The records are read inside the gate, which a removal report closes before the library
        // frees them.
        const CDeviceRecordGate::Reader reader;
        if (reader && read(source)) {
            Complete();
        }
    }

    // The load job of a source, whichever of the two forms its slot takes.
    template <typename Source> static ITask* LoadJobOf(Source* source, ITask* (Source::*create)())
    {
        return (source->*create)();
    }
    template <typename Source> static ITask* LoadJobOf(Source* source, ITask* (Source::*create)(void*))
    {
        return (source->*create)(nullptr);
    }

    // Hands the items get(0) .. get(count - 1) that are there to the handler; with a cancel
    // point, false as soon as a cancel came, and the run ends without completion. Every loop
    // ends so as soon as the device whose records it reads has left.
    template <typename Get, typename Handle>
    static bool ForEachIndex(int count, Get get, Handle handle, ECancelPoint cancel = eCancelAtEachItem)
    {
        for (int i = 0; i < count; ++i) {
            if ((cancel == eCancelAtEachItem && IsCancelled()) || CDeviceRecordGate::IsClosing()) {
                return false;
            }
            if (auto* item = get(i)) {
                handle(item);
            }
        }
        return true;
    }
    // The same over the items of a loaded source.
    template <typename Source, typename Handle>
    static bool ForEachItem(Source* source, Handle handle, ECancelPoint cancel = eCancelAtEachItem)
    {
        return ForEachIndex(
            source->GetCount(), [source](int index) { return source->GetItem(index); }, handle, cancel);
    }
    // The same over a list the source may not have.
    template <typename Item, typename Handle>
    static bool ForEachInList(const std::vector<Item*>* items, Handle handle,
                              ECancelPoint cancel = eCancelAtEachItem)
    {
        if (!items) {
            return true;
        }
        return ForEachIndex(
            static_cast<int>(items->size()), [items](int index) { return items->at(index); }, handle, cancel);
    }
    // Hands the thread's messages of the asked deleted state to the handler; no cancel test.
    template <typename Thread, typename Handle>
    static void ForEachMessage(Thread* thread, bool bDeleted, Handle handle)
    {
        const int count = thread->GetCount();
        for (int k = 0; k < count; ++k) {
            const auto* message = thread->GetItem(k);
            if (message && (message->nDeleted != 0) == bDeleted) {
                handle(*message);
            }
        }
    }
    // The fields of a conversation whose record numbers its values and texts (Kik, LINE).
    template <typename Chat, typename Thread> static Chat NumberedChatOf(const Thread* thread)
    {
        Chat chat;
        chat.nID = KeyOf(thread);
        chat.nValue1 = thread->nValue1;
        chat.strName = QString::fromStdString(thread->strName);
        chat.nValue2 = thread->nValue2;
        chat.strDisplayName = QString::fromStdString(thread->strDisplayName);
        chat.strText2 = QString::fromStdString(thread->strText2);
        chat.strText3 = QString::fromStdString(thread->strText3);
        chat.strText4 = QString::fromStdString(thread->strText4);
        chat.nValue3 = thread->nValue3;
        return chat;
    }
    // Keeps a conversation only when it holds messages, those put in the given order.
    template <typename List, typename Chat, typename Messages, typename Less>
    static void AppendIfAny(List& list, Chat& chat, Messages Chat::*messages, Less less)
    {
        Messages& held = chat.*messages;
        if (!held.isEmpty()) {
            StableSort(held, less);
            list.append(chat);
        }
    }
    // Sorts as std::stable_sort does. Devices list messages oldest first: a list in the opposite order
    // throughout, with no two equal, only needs reversing, and a sorted one nothing.
    template <typename Messages, typename Less> static void StableSort(Messages& held, Less less)
    {
        using Message = typename Messages::value_type;
        const auto notAfter = [&less](const Message& earlier, const Message& later) {
            return !less(later, earlier);
        };
        if (std::is_sorted(held.begin(), held.end(), less)) {
            return;
        }
        if (std::adjacent_find(held.begin(), held.end(), notAfter) == held.end()) {
            std::reverse(held.begin(), held.end());
            return;
        }
        std::stable_sort(held.begin(), held.end(), less);
    }

    VOID_TASK_CALLBACK m_pfnCallback;
};
