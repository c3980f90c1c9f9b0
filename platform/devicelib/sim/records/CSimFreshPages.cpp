/*
 * Cuts memory ranges into bounded pieces and asks the kernel to fault in the whole pages under a
 * range before anything is written there.
 */
#include "CSimFreshPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

// nBytesEach must not be 0, or the inner loop never advances. Ten bytes cut by 4 give 4, 4 and 2.
std::vector<CSimFreshPages::Range> CSimFreshPages::Pieces(const std::vector<Range>& ranges, size_t nBytesEach)
{
    std::vector<Range> pieces;
    for (const Range& range : ranges)
        for (size_t nDone = 0; nDone < range.nBytes; nDone += nBytesEach)
            pieces.push_back(Range{range.pBegin + nDone, std::min(nBytesEach, range.nBytes - nDone)});
    return pieces;
}

void CSimFreshPages::Map(const Range& range)
{
#if defined(MADV_POPULATE_WRITE)
    if (range.nBytes == 0)
        return;
    static const uintptr_t nPage = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    // Rounded outwards because madvise needs a page-aligned start: with 4096-byte pages, 100 bytes
    // at 4090 become 0 to 8192.
    const uintptr_t nBegin = reinterpret_cast<uintptr_t>(range.pBegin) & ~(nPage - 1);
    const uintptr_t nEnd =
        (reinterpret_cast<uintptr_t>(range.pBegin) + range.nBytes + nPage - 1) & ~(nPage - 1);
    // Fails on systems that do not know it, which changes nothing.
    ::madvise(reinterpret_cast<void*>(nBegin), nEnd - nBegin, MADV_POPULATE_WRITE);
#else
    (void)range;
#endif
}
