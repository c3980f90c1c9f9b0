#include "CSimSideBySide.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace
{
std::atomic<double> s_dRunScale{1.0};
}

int CSimSideBySide::Threads(int nWanted, int nMost)
{
    const int nCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(nWanted, 1, std::max(1, std::min(nMost, nCores)));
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
