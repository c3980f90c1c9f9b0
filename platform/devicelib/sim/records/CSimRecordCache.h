#pragma once

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <new>
#include <set>
#include <vector>

#include "CSimFreshPages.h"
#include "CSimRidTable.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// The live records of one type that a device hands out, keyed by the device's own record
// number. A record object is made the first time its number is read and kept while the device
// stays plugged, so a pointer the application holds does not dangle while it may use it; a
// rebuild only changes which objects are live. Release frees every object once the device has
// left and its removal report has returned, and gives their memory back; the addresses stay the
// cache's, so the next plug makes the records it reads in the same order at the same places
// (its records keep their ids) and no other object ever takes an address an old id names.
// Guarded by the owner's mutex.
template <typename T> class CSimRecordCache
{
public:
    CSimRecordCache() = default;
    CSimRecordCache(const CSimRecordCache&) = delete;
    CSimRecordCache& operator=(const CSimRecordCache&) = delete;
    ~CSimRecordCache()
    {
        for (Block& block : m_obLBlocks) {
            DestroySlots(block);
#if defined(__SANITIZE_ADDRESS__)
            __lsan_unregister_root_region(block.pSlots, BlockBytes(block.nSize));
#endif
            ::munmap(block.pSlots, BlockBytes(block.nSize));
        }
    }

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

    // The memory the next nNew objects made will take, when none is made since the last release
    // (each record a build reads is then made anew), their blocks added now; otherwise none. A
    // build that knows how many it makes can have these pages mapped beside its other work.
    std::vector<CSimFreshPages::Range> FreshMemory(size_t nNew)
    {
        std::vector<CSimFreshPages::Range> ranges;
        if (m_mapAll.Size() != 0)
            return ranges;
        for (size_t nBlock = m_nCurrentBlock; nNew > 0; ++nBlock) {
            if (nBlock == m_obLBlocks.size())
                AddBlock();
            const Block& block = m_obLBlocks[nBlock];
            const size_t nTake = std::min(nNew, block.nSize - block.nUsed);
            if (nTake > 0)
                ranges.push_back({reinterpret_cast<char*>(block.pSlots + block.nUsed), nTake * sizeof(Slot)});
            nNew -= nTake;
        }
        return ranges;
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

    // Frees every object made and gives its memory back: none is live after, and the next
    // build makes its objects anew, in the places of the first ones.
    void Release()
    {
        ++m_nBuild;
        std::vector<T*>().swap(m_obLOrder);
        m_mapAll = CSimRidTable<Slot>();
        for (Block& block : m_obLBlocks) {
            DestroySlots(block);
            ::madvise(block.pSlots, BlockBytes(block.nSize), MADV_DONTNEED);
        }
        m_nCurrentBlock = 0;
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
    const std::vector<T*>& Items() const
    {
        return m_obLOrder;
    }

private:
    struct Slot
    {
        T object;
        int64_t nRid = 0;
        uint64_t nBuild = 0; // the build that last made the object live
    };
    // Objects are made in blocks of pages of their own, which are never moved: a build touches
    // memory in the order it makes records, one mapping serves many of them, and a release
    // hands the pages back while the addresses stay.
    struct Block
    {
        Slot* pSlots = nullptr;
        size_t nSize = 0;
        size_t nUsed = 0; // slots holding an object
    };
    static constexpr size_t kFirstBlock = 16;
    static constexpr size_t kLargestBlock = 8192;

    static size_t BlockBytes(size_t nSlots)
    {
        return nSlots * sizeof(Slot);
    }

    static void DestroySlots(Block& block)
    {
        for (size_t i = 0; i < block.nUsed; ++i)
            block.pSlots[i].~Slot();
        block.nUsed = 0;
    }

    Slot* NewSlot(int64_t nRid)
    {
        while (m_nCurrentBlock < m_obLBlocks.size() &&
               m_obLBlocks[m_nCurrentBlock].nUsed == m_obLBlocks[m_nCurrentBlock].nSize)
            ++m_nCurrentBlock;
        if (m_nCurrentBlock == m_obLBlocks.size())
            AddBlock();
        Block& block = m_obLBlocks[m_nCurrentBlock];
        Slot* pSlot = new (&block.pSlots[block.nUsed++]) Slot;
        pSlot->nRid = nRid;
        return pSlot;
    }

    void AddBlock()
    {
        const size_t nSize =
            m_obLBlocks.empty() ? kFirstBlock : std::min(kLargestBlock, 2 * m_obLBlocks.back().nSize);
        void* pMemory =
            ::mmap(nullptr, BlockBytes(nSize), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pMemory == MAP_FAILED)
            throw std::bad_alloc();
#if defined(__SANITIZE_ADDRESS__)
        // The leak checker looks for what the records hold in these pages too.
        __lsan_register_root_region(pMemory, BlockBytes(nSize));
#endif
        m_obLBlocks.push_back(Block{static_cast<Slot*>(pMemory), nSize, 0});
        m_mapBlocks[reinterpret_cast<uintptr_t>(pMemory)] = m_obLBlocks.size() - 1;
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

    CSimRidTable<Slot> m_mapAll; // every object made since the last release
    std::vector<Block> m_obLBlocks;
    std::map<uintptr_t, size_t> m_mapBlocks; // a block's first slot -> the block
    size_t m_nCurrentBlock = 0;              // the block new objects are made in
    std::vector<T*> m_obLOrder;
    uint64_t m_nBuild = 1; // objects start out not live
};

// The item at the index, or null outside the list.
template <typename T> T* SimItemAt(const std::vector<T*>& obLItems, int nIndex)
{
    return nIndex >= 0 && nIndex < static_cast<int>(obLItems.size()) ? obLItems[static_cast<size_t>(nIndex)]
                                                                     : nullptr;
}
