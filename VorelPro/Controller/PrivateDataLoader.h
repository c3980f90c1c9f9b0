#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include <QString>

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
    template <typename T> static quint64 KeyOf(const T* record)
    {
        return static_cast<quint64>(reinterpret_cast<quintptr>(record));
    }

    // Hands the items get(0) .. get(count - 1) that are there to the handler; false as soon as a
    // cancel came, and the run ends without completion.
    template <typename Get, typename Handle> static bool ForEachIndex(int count, Get get, Handle handle)
    {
        for (int i = 0; i < count; ++i) {
            if (IsCancelled()) {
                return false;
            }
            if (auto* item = get(i)) {
                handle(item);
            }
        }
        return true;
    }
    // The same over the items of a loaded source.
    template <typename Source, typename Handle> static bool ForEachItem(Source* source, Handle handle)
    {
        return ForEachIndex(
            source->GetCount(), [source](int index) { return source->GetItem(index); }, handle);
    }
    // The same over a list the source may not have.
    template <typename Item, typename Handle>
    static bool ForEachInList(const std::vector<Item*>* items, Handle handle)
    {
        if (!items) {
            return true;
        }
        return ForEachIndex(
            static_cast<int>(items->size()), [items](int index) { return items->at(index); }, handle);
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
            std::stable_sort(held.begin(), held.end(), less);
            list.append(chat);
        }
    }

    VOID_TASK_CALLBACK m_pfnCallback;
};
