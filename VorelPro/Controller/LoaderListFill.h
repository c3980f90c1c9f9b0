#pragma once

#include <functional>
#include <vector>

#include <QList>

#include "LoaderRuns.h"

// A loader's flat list filled side by side: the worker appends an empty record per item, in the
// order it reads them, and hands runs of them to the engine's pool, which fill them from the
// library's items. An item is a plain record of the library, read while the loader holds the
// device's records (no load or erase of the kind runs); the runs call nothing of the library.
// The worker thread.
template <typename Item, typename Record> class CLoaderListFill
{
    // Each record then has a node of its own, which appending more does not move.
    static_assert(QTypeInfo<Record>::isLarge || QTypeInfo<Record>::isStatic,
                  "records must stay where they are while the list grows");

public:
    using Fill = std::function<void(const Item& item, Record& record)>;

    CLoaderListFill(QList<Record>& list, Fill fill) : m_list(list), m_fill(std::move(fill)) {}
    // Finishes the runs, so none is left writing to the list.
    ~CLoaderListFill() { Finish(); }

    CLoaderListFill(const CLoaderListFill&) = delete;
    CLoaderListFill& operator=(const CLoaderListFill&) = delete;

    void Add(const Item* item)
    {
        m_list.append(Record());
        m_pending.push_back({item, &m_list.last()});
        if (int(m_pending.size()) >= CLoaderRuns::RecordsPerRun()) {
            HandOver();
        }
    }
    // Fills what is left and waits for the runs: every record added is filled.
    void Finish()
    {
        HandOver();
        m_runs.Finish();
        m_handed.clear();
    }

private:
    struct Pair
    {
        const Item* pItem;
        Record* pRecord;
    };

    void HandOver()
    {
        if (m_pending.empty()) {
            return;
        }
        m_handed.push_back(std::move(m_pending));
        m_pending = std::vector<Pair>();
        const std::vector<Pair>& pairs = m_handed.back();
        // The pairs' storage stays where it is when m_handed grows; it goes at Finish.
        const Pair* first = pairs.data();
        const Pair* end = first + pairs.size();
        m_runs.Add([this, first, end] {
            for (const Pair* pair = first; pair != end; ++pair) {
                m_fill(*pair->pItem, *pair->pRecord);
            }
        });
    }

    QList<Record>& m_list;
    const Fill m_fill;
    std::vector<Pair> m_pending;
    std::vector<std::vector<Pair>> m_handed;
    CLoaderRuns m_runs;
};
