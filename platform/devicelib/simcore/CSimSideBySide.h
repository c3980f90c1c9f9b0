#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Runs numbered pieces of one job side by side: piece 0 on the calling thread, the others each
// on a thread of its own, or on the calling thread when no thread can be started. Returns when
// every piece has run.
class CSimSideBySide
{
public:
    // How many threads a job of `nWanted` pieces should use on this machine: at least one, at
    // most a small fixed number.
    static int Threads(int nWanted, int nMost);
    // The least work (records, messages) worth a run of its own: nAmount times the run scale, at
    // least 1. The scale is 1 unless a test lowers it to have small devices worked on side by side.
    static int64_t SmallestRun(int64_t nAmount);
    static void SetRunScale(double dScale);
    static void Run(int nPieces, const std::function<void(int nPiece)>& piece);
    // Runs numbered items on up to nThreads threads (the calling one among them), each thread
    // taking the next item as it finishes one, so a thread the machine holds up or starts late
    // takes fewer. Returns when every item has run.
    static void RunShared(int nThreads, int nItems, const std::function<void(int nItem)>& item);
    // How many runs to cut a piece of work into for RunShared on nThreads threads: a few for each,
    // so a thread the machine holds up leaves its later runs to the others; one for one thread.
    static int SharedRuns(int nThreads);
    // Sets the allocator so freed memory goes back as it is freed (fixed thresholds, small
    // blocks merged at once, no spare past a heap's top), process-wide and once; every run of
    // more than one piece does it first. A program that measures what the library's users see
    // calls it too.
    static void ReturnFreedMemory();
    // Readies the calling thread's heap for about nBytes of allocations, in large steps, and
    // frees them again at once. A fresh heap of a helper thread otherwise grows by the page,
    // each step a system call that holds the process's memory map, which the other helpers'
    // first touches of their pages wait for.
    static void PrepareArena(size_t nBytes);
    // Where nRuns runs of items of about equal weight begin, and the count of items last;
    // weightBefore[i] is the weight of the items before item i, the whole weight last.
    static std::vector<int> EvenRuns(const std::vector<int64_t>& weightBefore, int nRuns);
};
