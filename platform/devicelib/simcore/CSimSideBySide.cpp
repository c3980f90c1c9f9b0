#include "CSimSideBySide.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace
{
// Large blocks are mapped of their own and freed memory at the top of an arena goes back past
// this size.
constexpr int kReturnBytes = 128 * 1024;
// However many cores there are, a fixed few: each helper allocates in an arena of its own, so
// they do not wait on each other's heap; with four, the plug and the message loader took half
// as long again, loaded machine or quiet.
constexpr int kMostThreads = 8;

// Below the mmap threshold, so each step comes from the thread's own heap.
constexpr size_t kArenaStep = kReturnBytes - 8 * 1024;

std::atomic<double> s_dRunScale{1.0};
} // namespace

// Every helper thread allocates in an arena of its own, and only the main arena is ever
// trimmed of what is free at its top unless a free reaches it there. With the allocator's
// adaptive thresholds and its small blocks kept aside until the next large request, each
// arena kept tens of megabytes for the life of the process once a parse had come and gone;
// with fixed thresholds and small blocks merged as they are freed, memory goes back as it is
// freed, so a device that left leaves nothing behind in them. No spare is kept past the top
// of a heap either: each of the arenas would keep one for good.
void CSimSideBySide::ReturnFreedMemory()
{
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        mallopt(M_MMAP_THRESHOLD, kReturnBytes);
        mallopt(M_TRIM_THRESHOLD, kReturnBytes);
        mallopt(M_MXFAST, 0);
        mallopt(M_TOP_PAD, 0);
    });
}

int CSimSideBySide::Threads(int nWanted, int nMost)
{
    const int nCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(nWanted, 1, std::max(1, std::min({nMost, nCores, kMostThreads})));
}

int64_t CSimSideBySide::SmallestRun(int64_t nAmount)
{
    return std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(nAmount) * s_dRunScale));
}

void CSimSideBySide::SetRunScale(double dScale)
{
    s_dRunScale = std::clamp(dScale, 0.0, 1.0);
}

void CSimSideBySide::Run(int nPieces, const std::function<void(int nPiece)>& piece)
{
    if (nPieces > 1)
        ReturnFreedMemory();
    std::vector<std::thread> helpers;
    std::vector<int> leftOver;
    for (int i = 1; i < nPieces; ++i) {
        try {
            helpers.emplace_back(piece, i);
        } catch (const std::system_error&) {
            leftOver.push_back(i);
        }
    }
    if (nPieces > 0)
        piece(0);
    for (int i : leftOver)
        piece(i);
    for (std::thread& helper : helpers)
        helper.join();
}

void CSimSideBySide::RunShared(int nThreads, int nItems, const std::function<void(int nItem)>& item)
{
    std::atomic<int> next{0};
    Run(std::min(nThreads, nItems), [&](int) {
        for (int i = next++; i < nItems; i = next++)
            item(i);
    });
}

int CSimSideBySide::SharedRuns(int nThreads)
{
    constexpr int kRunsPerThread = 4;
    return nThreads > 1 ? nThreads * kRunsPerThread : 1;
}

void CSimSideBySide::PrepareArena(size_t nBytes)
{
    std::vector<void*> steps;
    steps.reserve(nBytes / kArenaStep + 1);
    for (size_t nMade = 0; nMade < nBytes; nMade += kArenaStep) {
        void* pStep = std::malloc(kArenaStep);
        if (!pStep)
            break;
        steps.push_back(pStep);
    }
    // Freed in the order made, each joins the one before it, and the last all of them to the
    // heap's free top: given back to the system in one step, while the heap keeps its size.
    for (void* pStep : steps)
        std::free(pStep);
}

std::vector<int> CSimSideBySide::EvenRuns(const std::vector<int64_t>& weightBefore, int nRuns)
{
    const int64_t nWeight = weightBefore.back();
    std::vector<int> bounds{0};
    for (int run = 1; run < nRuns; ++run)
        bounds.push_back(
            int(std::lower_bound(weightBefore.begin(), weightBefore.end() - 1, nWeight * run / nRuns) -
                weightBefore.begin()));
    bounds.push_back(int(weightBefore.size()) - 1);
    return bounds;
}
