#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

// The live records of one type that a device hands out, keyed by the device's own record
// number. A record object is made the first time its number is read and then kept for the life
// of the device (which is the life of the process), so a pointer the application holds never
// dangles; a rebuild only changes which objects are live. Guarded by the owner's mutex.
template <typename T> class CSimRecordCache
{
public:
    // nExpected, when known, is how many records the build makes live: the maps then grow once
    // instead of rehashing all along the first build.
    void BeginBuild(size_t nExpected = 0)
    {
        // Objects of earlier builds are no longer live; nothing is freed.
        ++m_nBuild;
        m_obLOrder.clear();
        m_obLOrder.reserve(nExpected);
        if (nExpected > m_mapAll.size()) {
            m_mapAll.reserve(nExpected);
            m_mapRids.reserve(nExpected);
        }
    }

    // The object for the record number, made live and appended to the build order; pNew tells
    // whether it was made just now.
    T* Live(int64_t nRid, bool* pNew = nullptr)
    {
        Entry& entry = m_mapAll[nRid];
        if (pNew)
            *pNew = !entry.pObject;
        if (!entry.pObject) {
            entry.pObject.reset(new T);
            m_mapRids[entry.pObject.get()] = nRid;
        }
        entry.nBuild = m_nBuild;
        m_obLOrder.push_back(entry.pObject.get());
        return entry.pObject.get();
    }

    // Compares the pointer with the live objects only; an unknown pointer is never read.
    bool RidOf(const void* pObject, int64_t* pRid) const
    {
        const auto it = m_mapRids.find(pObject);
        if (it == m_mapRids.end() || m_mapAll.at(it->second).nBuild != m_nBuild)
            return false;
        *pRid = it->second;
        return true;
    }

    // The record numbers of those of `objects` that are live; the others are left out unread.
    std::set<int64_t> RidsOf(const std::vector<const void*>& objects) const
    {
        std::set<int64_t> rids;
        int64_t nRid = 0;
        for (const void* pObject : objects)
            if (RidOf(pObject, &nRid))
                rids.insert(nRid);
        return rids;
    }

    bool IsLive(const void* pObject) const
    {
        int64_t nRid = 0;
        return RidOf(pObject, &nRid);
    }
    const std::vector<T*>& Items() const { return m_obLOrder; }

private:
    struct Entry
    {
        std::unique_ptr<T> pObject;
        uint64_t nBuild = 0; // the build that last made the object live
    };

    std::unordered_map<int64_t, Entry> m_mapAll;
    std::unordered_map<const void*, int64_t> m_mapRids; // every object made, for the process
    std::vector<T*> m_obLOrder;
    uint64_t m_nBuild = 1; // objects start out not live
};

// The item at the index, or null outside the list.
template <typename T> T* SimItemAt(const std::vector<T*>& obLItems, int nIndex)
{
    return nIndex >= 0 && nIndex < static_cast<int>(obLItems.size()) ? obLItems[static_cast<size_t>(nIndex)]
                                                                     : nullptr;
}
