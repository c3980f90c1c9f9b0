#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "CSimRidTable.h"

// The live records of one type that a device hands out, keyed by the device's own record
// number. A record object is made the first time its number is read and then kept for the life
// of the device (which is the life of the process), so a pointer the application holds never
// dangles; a rebuild only changes which objects are live. Guarded by the owner's mutex.
template <typename T> class CSimRecordCache
{
public:
    // nExpected, when known, is how many records the build makes live: the map then grows once
    // instead of rehashing all along the first build.
    void BeginBuild(size_t nExpected = 0)
    {
        // Objects of earlier builds are no longer live; nothing is freed.
        ++m_nBuild;
        m_obLOrder.clear();
        m_obLOrder.reserve(nExpected);
        m_mapAll.Reserve(nExpected);
    }

    // The object for the record number, made live and appended to the build order; pNew tells
    // whether it was made just now.
    T* Live(int64_t nRid, bool* pNew = nullptr)
    {
        Slot*& pSlot = m_mapAll[nRid];
        if (pNew)
            *pNew = !pSlot;
        if (!pSlot)
            pSlot = NewSlot(nRid);
        pSlot->nBuild = m_nBuild;
        m_obLOrder.push_back(&pSlot->object);
        return &pSlot->object;
    }

    // Compares the pointer with the objects made only; an unknown pointer is never read.
    bool RidOf(const void* pObject, int64_t* pRid) const
    {
        const Slot* pSlot = SlotOf(pObject);
        if (!pSlot || pSlot->nBuild != m_nBuild)
            return false;
        *pRid = pSlot->nRid;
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
    struct Slot
    {
        T object;
        int64_t nRid = 0;
        uint64_t nBuild = 0; // the build that last made the object live
    };
    // Objects are made in blocks that are never moved or freed: a build touches memory in the
    // order it makes records, and one allocation serves many of them.
    struct Block
    {
        std::unique_ptr<Slot[]> pSlots;
        size_t nSize = 0;
        size_t nUsed = 0;
    };
    static constexpr size_t kFirstBlock = 16;
    static constexpr size_t kLargestBlock = 1024;

    Slot* NewSlot(int64_t nRid)
    {
        if (m_obLBlocks.empty() || m_obLBlocks.back().nUsed == m_obLBlocks.back().nSize) {
            const size_t nSize =
                m_obLBlocks.empty() ? kFirstBlock : std::min(kLargestBlock, 2 * m_obLBlocks.back().nSize);
            m_obLBlocks.push_back(Block{std::unique_ptr<Slot[]>(new Slot[nSize]), nSize, 0});
            m_mapBlocks[reinterpret_cast<uintptr_t>(m_obLBlocks.back().pSlots.get())] =
                m_obLBlocks.size() - 1;
        }
        Block& block = m_obLBlocks.back();
        Slot* pSlot = &block.pSlots[block.nUsed++];
        pSlot->nRid = nRid;
        return pSlot;
    }

    // The slot whose object is at the address, found by address arithmetic alone.
    const Slot* SlotOf(const void* pObject) const
    {
        const uintptr_t nAddress = reinterpret_cast<uintptr_t>(pObject);
        auto it = m_mapBlocks.upper_bound(nAddress);
        if (it == m_mapBlocks.begin())
            return nullptr;
        --it;
        const Block& block = m_obLBlocks[it->second];
        const size_t nIndex = (nAddress - it->first) / sizeof(Slot);
        if (nIndex >= block.nUsed || &block.pSlots[nIndex].object != pObject)
            return nullptr;
        return &block.pSlots[nIndex];
    }

    CSimRidTable<Slot> m_mapAll; // every object made, for the process
    std::vector<Block> m_obLBlocks;
    std::map<uintptr_t, size_t> m_mapBlocks; // a block's first slot -> the block
    std::vector<T*> m_obLOrder;
    uint64_t m_nBuild = 1; // objects start out not live
};

// The item at the index, or null outside the list.
template <typename T> T* SimItemAt(const std::vector<T*>& obLItems, int nIndex)
{
    return nIndex >= 0 && nIndex < static_cast<int>(obLItems.size()) ? obLItems[static_cast<size_t>(nIndex)]
                                                                     : nullptr;
}
