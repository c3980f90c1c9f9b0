#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Record numbers to pointers, in one array probed in order: a build of a hundred thousand
// records makes no allocation per record. A number once entered stays; a null pointer marks a
// free cell, so every number entered must be given a pointer before the next one is entered.
template <typename T> class CSimRidTable
{
public:
    size_t Size() const { return m_nUsed; }

    // Room for n numbers without growing again.
    void Reserve(size_t n)
    {
        size_t nCells = kFirstCells;
        while (nCells < 2 * n)
            nCells *= 2;
        if (nCells > m_cells.size())
            Rehash(nCells);
    }

    // The pointer kept for the number; a null one, to be set at once, when it is new.
    T*& operator[](int64_t nRid)
    {
        if (2 * (m_nUsed + 1) > m_cells.size())
            Rehash(m_cells.empty() ? kFirstCells : 2 * m_cells.size());
        Cell& cell = m_cells[Find(nRid)];
        if (!cell.second) {
            cell.first = nRid;
            ++m_nUsed;
        }
        return cell.second;
    }

private:
    using Cell = std::pair<int64_t, T*>;
    static constexpr size_t kFirstCells = 64;
    static constexpr int kRunBits = 3;

    // Numbers made by hand can follow any pattern: mixed, so that none crowds one stretch. A
    // device numbers its records in runs, though, and a build reads them in that order: eight
    // numbers in a row keep neighbouring cells, so a build reads the table a stretch at a time
    // instead of missing the cache at every record.
    static uint64_t Home(int64_t nRid)
    {
        const uint64_t n = static_cast<uint64_t>(nRid);
        uint64_t h = n >> kRunBits;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return (h << kRunBits) | (n & ((1u << kRunBits) - 1));
    }

    // The cell holding the number, or the free cell where it belongs.
    size_t Find(int64_t nRid) const
    {
        const size_t nMask = m_cells.size() - 1;
        size_t i = static_cast<size_t>(Home(nRid)) & nMask;
        while (m_cells[i].second && m_cells[i].first != nRid)
            i = (i + 1) & nMask;
        return i;
    }

    void Rehash(size_t nCells)
    {
        std::vector<Cell> old(nCells, Cell(0, nullptr));
        old.swap(m_cells);
        for (const Cell& cell : old)
            if (cell.second)
                m_cells[Find(cell.first)] = cell;
    }

    std::vector<Cell> m_cells;
    size_t m_nUsed = 0;
};
